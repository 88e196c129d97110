/*
 * Paints masks and content on two layers as large as the window, multiplies the content by the
 * masks' alpha, and lays the result on the earlier target. As the layers share the window's
 * coordinates, callers paint on them just as they would on the window. The cut is made by blending
 * where the renderer can do so, and otherwise by reading both layers back.
 */
#include "host/render/mask_layers.h"

namespace pipkin::host {

void MaskLayers::beginMasks(PixelSize window, const Rect& box) {
    if (size_ != window) {
        // Waiting quads may still name the old layers, which are about to be destroyed.
        batch_.flush();
        size_ = window;
        for (sdl::Texture* layer : {&masks_, &content_}) {
            *layer = batch_.createTexture(window, SDL_TEXTUREACCESS_TARGET);
            // Layers are shown pixel for pixel, so smoothing could only blur them.
            SDL_SetTextureScaleMode(layer->get(), SDL_ScaleModeNearest);
        }
    }
    // Has to be noted before `begin` changes the target.
    destination_ = batch_.target();
    box_ = box;
    begin(masks_.get());
}

void MaskLayers::beginContent() {
    begin(content_.get());
}

void MaskLayers::finish(Masking mode) {
    if (batch_.premultiplies()) {
        // The content layer is still the target here, so painting the masks on it scales what it
        // holds.
        paintLayer(masks_.get(), mode == Masking::Inside ? Blend::KeepInside : Blend::KeepOutside);
    } else {
        cutByHand(mode);
    }
    batch_.setTarget(destination_);
    paintLayer(content_.get(), Blend::Over);
}

void MaskLayers::release() {
    masks_.reset();
    content_.reset();
    size_ = {};
}

void MaskLayers::begin(SDL_Texture* layer) {
    batch_.setTarget(layer);
    // Replacing with transparent black clears the box alone and leaves the rest of the layer
    // stale, which is why later steps keep to the box.
    batch_.paint({nullptr, Blend::Replace, box_}, cornersOf(box_), {}, {0, 0, 0, 0});
}

void MaskLayers::paintLayer(SDL_Texture* layer, Blend blend) {
    const Vec2 size{size_.width, size_.height};
    batch_.paint({layer, blend, box_}, cornersOf(box_), cornersOf({box_.min / size, box_.max / size}), {});
}

// SDL's software renderer lacks the blend modes that cut, but its pixels are close at hand.
void MaskLayers::cutByHand(Masking mode) {
    readBox(masks_.get(), maskPixels_);
    readBox(content_.get(), contentPixels_);
    for (std::size_t i = 0; i < contentPixels_.pixels.size(); ++i) {
        const std::uint32_t cover = maskPixels_.pixels[i] >> 24;
        std::uint32_t& pixel = contentPixels_.pixels[i];
        // The top byte is the mask's alpha. A cover of 64 keeps 64/255 of a pixel inside, and
        // 191/255 outside.
        pixel = scalePixel(pixel, mode == Masking::Inside ? cover : 255 - cover);
    }
    // Painting on a clear layer has left its colours premultiplied.
    contentPixels_.unpremultiply();
    const SDL_Rect area{int(box_.min.x), int(box_.min.y), contentPixels_.width, contentPixels_.height};
    SDL_UpdateTexture(content_.get(), &area, contentPixels_.pixels.data(), contentPixels_.pitch());
}

void MaskLayers::readBox(SDL_Texture* layer, Bitmap& image) {
    image.width = int(box_.size().x);
    image.height = int(box_.size().y);
    image.pixels.resize(std::size_t(image.width) * image.height);
    batch_.setTarget(layer);
    // Reads from the current target, hence the switch just before, which also draws the quads
    // still waiting.
    batch_.read(int(box_.min.x), int(box_.min.y), image);
}

}  // namespace pipkin::host

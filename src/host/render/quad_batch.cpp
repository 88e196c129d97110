/*
 * Gathers quads as triangles and hands them to SDL in one call for as long as their brush stays
 * the same. A new brush, a change of target, a clear or a read flushes first, so that things land
 * in the order they were painted. What is painted last stays in memory until someone calls
 * `flush`. Whether the renderer accepts a premultiplied blend mode is found out once, and decides
 * how colours and blending are set up from then on.
 */
#include "host/render/quad_batch.h"

namespace pipkin::host {
namespace {

constexpr std::size_t kUsualVertices = 4096;

// Colour and alpha share the same factors, so a layer's alpha is cut and built up just as its
// colours are.
SDL_BlendMode blendMode(SDL_BlendFactor source, SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode premultipliedOver() {
    return blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

SDL_Color toBytes(Color color, bool premultiplied) {
    const auto unit = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    // Half-transparent red becomes 128, 0, 0, 128 when premultiplied, and 255, 0, 0, 128
    // otherwise.
    const float weight = premultiplied ? unit(color.a) : 1;
    const auto byte = [&](float value, float times) { return Uint8(std::lround(unit(value) * times * 255)); };
    return {byte(color.r, weight), byte(color.g, weight), byte(color.b, weight), byte(color.a, 1)};
}

SDL_Rect toPixels(const Rect& rect) {
    const auto nearest = [](float value) { return int(std::lround(value)); };
    const int left = nearest(rect.min.x);
    const int top = nearest(rect.min.y);
    // Rounds the edges rather than the size, so that clips sharing an edge neither overlap nor
    // leave a gap. From 0.4 to 10.6 is 11 pixels wide, starting at 0.
    return {left, top, nearest(rect.max.x) - left, nearest(rect.max.y) - top};
}

}  // namespace

// Setting the mode is the test: SDL returns an error when the renderer does not support it. The
// mode left behind does not matter, as `flush` sets the one it needs.
QuadBatch::QuadBatch(SDL_Renderer* renderer)
    : renderer_(renderer), premultiplies_(SDL_SetRenderDrawBlendMode(renderer, premultipliedOver()) == 0) {
    vertices_.reserve(kUsualVertices);
}

sdl::Texture QuadBatch::createTexture(PixelSize size, SDL_TextureAccess access) const {
    sdl::Texture texture{SDL_CreateTexture(renderer_, sdl::kPixelFormat, access, size.width, size.height)};
    if (!texture) sdl::fail("Cannot make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

void QuadBatch::setTarget(SDL_Texture* target) {
    // The waiting quads were meant for the old target.
    flush();
    SDL_SetRenderTarget(renderer_, target);
}

void QuadBatch::clear(Color colour) {
    flush();
    const auto channel = [](float value) { return Uint8(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    SDL_SetRenderDrawColor(renderer_, channel(colour.r), channel(colour.g), channel(colour.b), SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
    // Reset after the flush, so that quads left from before are not counted.
    drawCalls_ = 0;
}

void QuadBatch::paint(const Brush& brush, const Corners& corners, const Corners& uvs, Color color) {
    if (brush != brush_) {
        flush();
        brush_ = brush;
    }
    const SDL_Color bytes = toBytes(color, premultiplies_);
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (const int i : {0, 1, 2, 0, 2, 3}) {
        // SDL drops the whole call for one coordinate that rounding has pushed off the texture.
        const SDL_FPoint uv{std::clamp(uvs[i].x, 0.0f, 1.0f), std::clamp(uvs[i].y, 0.0f, 1.0f)};
        vertices_.push_back({{corners[i].x, corners[i].y}, bytes, uv});
    }
}

void QuadBatch::flush() {
    const SDL_Rect clip = toPixels(brush_.clip);
    // Quads under an empty clip are dropped without a call, but still cleared below.
    if (!vertices_.empty() && !SDL_RectEmpty(&clip)) {
        SDL_RenderSetClipRect(renderer_, &clip);
        // SDL takes the blend mode from the texture when there is one, and from the renderer for
        // plain geometry.
        if (brush_.texture) {
            SDL_SetTextureBlendMode(brush_.texture, modeFor(brush_.blend));
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, modeFor(brush_.blend));
        }
        SDL_RenderGeometry(renderer_, brush_.texture, vertices_.data(), int(vertices_.size()), nullptr, 0);
        ++drawCalls_;
    }
    vertices_.clear();
}

// The caller sets the image's size and makes room for its pixels beforehand.
void QuadBatch::read(int left, int top, Bitmap& image) {
    flush();
    const SDL_Rect area{left, top, image.width, image.height};
    SDL_RenderReadPixels(renderer_, &area, sdl::kPixelFormat, image.pixels.data(), image.pitch());
}

SDL_BlendMode QuadBatch::modeFor(Blend blend) const {
    switch (blend) {
        case Blend::Over: return premultiplies_ ? premultipliedOver() : SDL_BLENDMODE_BLEND;
        // Nothing of the painted colour is added; what is there is multiplied by the painted
        // alpha. An alpha of 200 under a mask of 51 becomes 40.
        case Blend::KeepInside: return blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
        case Blend::KeepOutside: return blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
        case Blend::Replace: break;
    }
    return SDL_BLENDMODE_NONE;
}

}  // namespace pipkin::host

#pragma once

#include "host/render/quad_batch.h"
#include "platform/draw_list.h"

namespace pipkin::host {

/// Cuts things by masks. Each is painted on a clear layer of its own, and only within one box of the window:
/// `beginMasks`, paint the masks, `beginContent`, paint the things, `finish`.
class MaskLayers {
public:
    explicit MaskLayers(QuadBatch& batch) : batch_(batch) {}

    /// `box` is in whole window pixels.
    void beginMasks(PixelSize window, const Rect& box);
    void beginContent();
    /// Paints what is left of the things on the target that was in use before.
    void finish(Masking mode);

    /// Gives the layers' memory back until they are next needed.
    void release();
    int liveTextures() const { return content_ ? 2 : 0; }

private:
    void begin(SDL_Texture* layer);
    void paintLayer(SDL_Texture* layer, Blend blend);
    void cutByHand(Masking mode);
    void readBox(SDL_Texture* layer, Bitmap& image);

    QuadBatch& batch_;
    sdl::Texture masks_;
    sdl::Texture content_;
    PixelSize size_;
    SDL_Texture* destination_ = nullptr;
    Rect box_;
    /// Kept between frames for their memory.
    Bitmap maskPixels_;
    Bitmap contentPixels_;
};

}  // namespace pipkin::host

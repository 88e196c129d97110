#pragma once

#include "host/letterbox.h"
#include "host/render/art_cache.h"
#include "host/render/mask_layers.h"
#include "host/render/text_painter.h"

namespace pipkin::host {

/// Turns draw lists into pixels on an SDL renderer's current target.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer) : batch_(renderer) {}

    /// Rasterises a scene's drawings for a target of `size`, and lets go of what the last scene needed.
    void prepare(std::span<const ArtUse> art, Vec2 viewSize, PixelSize size);
    void draw(const DrawList& list, PixelSize size);

    QuadBatch& batch() { return batch_; }
    const ArtCache& art() const { return art_; }
    int liveTextures() const { return art_.liveTextures() + text_.liveTextures() + layers_.liveTextures(); }

private:
    std::span<const DrawItem> withoutCovered(const DrawList& list);
    bool isOpaque(const Quad& quad, Color color);
    void drawMasked(std::span<const DrawItem> items, std::span<const MaskShape> masks);
    /// `limit` and `clip` are in window pixels.
    void drawItems(std::span<const DrawItem> items, const Rect& limit);
    void drawQuad(const Quad& quad, Color color, const Rect& clip);

    QuadBatch batch_;
    ArtCache art_{batch_};
    TextPainter text_{batch_};
    MaskLayers layers_{batch_};
    /// Of the frame being drawn.
    PixelSize size_;
    Letterbox view_{kLandscapeFrame, size_};
};

}  // namespace pipkin::host

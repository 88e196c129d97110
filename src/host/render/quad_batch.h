#pragma once

#include <array>
#include <vector>

#include "host/bitmap.h"
#include "host/sdl.h"
#include "platform/math.h"

namespace pipkin::host {

using Corners = std::array<Vec2, 4>;

/// Clockwise from the top left.
inline Corners cornersOf(const Rect& rect) {
    return {rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}};
}

/// How what is painted meets what is there.
enum class Blend {
    Over,
    Replace,
    /// Keeps what is there only as far as the painted thing is opaque. Needs `QuadBatch::premultiplies`.
    KeepInside,
    /// The reverse.
    KeepOutside,
};

/// What the quads of one draw call have in common.
struct Brush {
    /// Null for a plain colour.
    SDL_Texture* texture = nullptr;
    Blend blend = Blend::Over;
    /// In the target's pixels.
    Rect clip;
    bool operator==(const Brush&) const = default;
};

/// Paints quads with an SDL renderer, in as few calls as their order allows.
class QuadBatch {
public:
    explicit QuadBatch(SDL_Renderer* renderer);

    /// Whether textures hold premultiplied colours. SDL's software renderer has no blend mode for those.
    bool premultiplies() const { return premultiplies_; }
    /// Smoothly scaled, with undefined pixels. Throws when there is no memory for it.
    sdl::Texture createTexture(PixelSize size, SDL_TextureAccess access = SDL_TEXTUREACCESS_STATIC) const;

    SDL_Texture* target() const { return SDL_GetRenderTarget(renderer_); }
    /// Null is the window.
    void setTarget(SDL_Texture* target);
    /// Fills the whole target with an opaque colour.
    void clear(Color colour = {0, 0, 0, 1});
    void paint(const Brush& brush, const Corners& corners, const Corners& uvs, Color color);
    /// Hands the waiting quads to SDL.
    void flush();
    /// Fills `image` from the target, starting at a corner.
    void read(int left, int top, Bitmap& image);

    /// Since the last `clear`.
    int drawCalls() const { return drawCalls_; }

private:
    SDL_BlendMode modeFor(Blend blend) const;

    SDL_Renderer* renderer_;
    bool premultiplies_;
    Brush brush_;
    std::vector<SDL_Vertex> vertices_;
    int drawCalls_ = 0;
};

}  // namespace pipkin::host

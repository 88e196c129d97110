#pragma once

#include <memory>
#include <span>

#include "host/bitmap.h"
#include "platform/draw_list.h"

namespace pipkin {

class Engine;

/// What drawing has cost.
struct RenderStats {
    /// Of the last frame.
    int drawCalls = 0;
    int liveTextures = 0;
    /// Held by the scene's drawings.
    std::size_t textureBytes = 0;
    /// How long the last scene's drawings took to become textures.
    double loadSeconds = 0;
    /// Every drawing so far that was shown without being listed by its scene, and so was rasterised during play.
    std::vector<Art> lateArt;
};

/// The game's own renderer without a window or a display, for the play-tester and the tests.
class Snapshotter {
public:
    enum class Backend { OpenGl, Software };

    /// Throws when the backend cannot be started.
    explicit Snapshotter(PixelSize size = {1280, 720}, Backend backend = Backend::OpenGl);
    ~Snapshotter();

    /// Any shape will do: the view is letterboxed, as in a window.
    void resize(PixelSize size);
    PixelSize size() const;

    /// Rasterises the art of the engine's scene, unless that is done already.
    void prepare(Engine& engine);
    /// Prepares, then draws the engine's frame as it stands.
    void render(Engine& engine);

    /// The same two steps for a frame made by hand.
    void prepare(std::span<const ArtUse> art, Vec2 viewSize = kLandscapeFrame);
    void render(const DrawList& list);

    /// The pixels last rendered.
    Bitmap image();
    RenderStats stats() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace pipkin

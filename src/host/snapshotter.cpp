/*
 * Draws frames into a texture instead of a window and reads them back as bitmaps. Rendering an
 * engine first makes sure that the art of its scene is rasterised, then draws its current frame.
 * The list of prepared art is remembered, so repeated frames of one scene skip that work until the
 * scene's art or the picture's size changes.
 */
#include "host/snapshotter.h"

#include <chrono>
#include <optional>

#include "host/render/renderer.h"
#include "platform/engine.h"

namespace pipkin {
namespace {

sdl::Subsystem startOffscreenVideo() {
    // Override priority, so that a driver named in the environment does not win over this one.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads events here, so Ctrl-C must not be turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return sdl::Subsystem(SDL_INIT_VIDEO);
}

sdl::Renderer createRenderer(SDL_Window* window, Snapshotter::Backend backend) {
    const Uint32 kind = backend == Snapshotter::Backend::Software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    // A missing window gives a null renderer, so both failures end in the one check below.
    sdl::Renderer renderer{window ? SDL_CreateRenderer(window, -1, kind | SDL_RENDERER_TARGETTEXTURE) : nullptr};
    if (!renderer) sdl::fail("Cannot draw without a display");
    return renderer;
}

bool sameUse(const ArtUse& a, const ArtUse& b) {
    return a.art == b.art && a.zoom == b.zoom;
}

}  // namespace

// The order of the members matters: each is built from those above it, from video to window to
// device to renderer. They are destroyed in reverse, so the picture goes before the device it
// belongs to.
struct Snapshotter::State {
    explicit State(Backend backend) : device(createRenderer(window.get(), backend)) {}

    sdl::Subsystem video = startOffscreenVideo();
    /// Only there to own the renderer: frames go to `picture`.
    sdl::Window window{video ? SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN) : nullptr};
    sdl::Renderer device;
    host::Renderer renderer{device.get()};
    sdl::Texture picture;
    PixelSize size;
    /// Compared by content, as one snapshotter may see several launches.
    std::optional<std::vector<ArtUse>> prepared;
    double loadSeconds = 0;
};

Snapshotter::Snapshotter(PixelSize size, Backend backend) : state_(std::make_unique<State>(backend)) {
    resize(size);
}

Snapshotter::~Snapshotter() = default;

void Snapshotter::resize(PixelSize size) {
    host::QuadBatch& batch = state_->renderer.batch();
    state_->picture = batch.createTexture(size, SDL_TEXTUREACCESS_TARGET);
    batch.setTarget(state_->picture.get());
    state_->size = size;
    // Art is rasterised for a given picture size, so the next engine render must prepare it again.
    state_->prepared.reset();
}

PixelSize Snapshotter::size() const {
    return state_->size;
}

void Snapshotter::prepare(Engine& engine) {
    // No value means that nothing is prepared, while an empty list is a prepared scene without
    // art.
    if (state_->prepared && std::ranges::equal(*state_->prepared, engine.sceneArt(), sameUse)) return;
    prepare(engine.sceneArt(), engine.draw().viewSize);
}

void Snapshotter::render(Engine& engine) {
    prepare(engine);
    render(engine.draw());
}

void Snapshotter::prepare(std::span<const ArtUse> art, Vec2 viewSize) {
    const auto start = std::chrono::steady_clock::now();
    state_->renderer.prepare(art, viewSize, state_->size);
    state_->loadSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A copy, since the span only borrows the caller's list. It is set last, so a preparation that
    // throws is not taken for done.
    state_->prepared.emplace(art.begin(), art.end());
}

// Prepares nothing itself: for a frame made by hand, call prepare first.
void Snapshotter::render(const DrawList& list) {
    state_->renderer.draw(list, state_->size);
    // SDL may queue draw calls, and nothing is presented here that would send them off.
    SDL_RenderFlush(state_->device.get());
}

Bitmap Snapshotter::image() {
    Bitmap image(state_->size);
    state_->renderer.batch().read(0, 0, image);
    return image;
}

RenderStats Snapshotter::stats() const {
    host::Renderer& renderer = state_->renderer;
    const std::span late = renderer.art().lateArt();
    return {.drawCalls = renderer.batch().drawCalls(),
            .liveTextures = renderer.liveTextures(),
            .textureBytes = renderer.art().textureBytes(),
            .loadSeconds = state_->loadSeconds,
            .lateArt = {late.begin(), late.end()}};
}

}  // namespace pipkin

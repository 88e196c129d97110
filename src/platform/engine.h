#pragma once

#include <memory>
#include <span>

#include "platform/draw_list.h"
#include "platform/events.h"
#include "platform/scene.h"

namespace pipkin {

class Overlay;
class Prefs;
struct Services;
namespace detail {
struct Systems;
}

/// What a launch is given. Everything pointed to must outlive the engine.
struct EngineSetup {
    std::vector<SceneInfo> scenes;
    /// Without one the engine keeps a store of its own, in memory.
    Prefs* prefs = nullptr;
    Services* services = nullptr;
    std::uint64_t seed = 1;
    /// What every button answers a press with.
    Sound buttonSound;
    /// The threads that run `runTask`'s tasks. With none, a task runs at once where it is started.
    int taskWorkers = 0;
};

/// One run of the app, as a deterministic simulation: input events in, a draw list and sound commands out.
/// Only one exists at a time, and the free functions of this layer (`prefs()`, `loadScene()`, ...) reach it.
class Engine {
public:
    explicit Engine(EngineSetup setup);
    ~Engine();

    /// Adds objects to the running scene, or to none yet. They wake when `builder` returns. The drawings that it
    /// names stay ready for the whole run.
    void build(const SceneBuilder& builder);
    /// Later overlays lie on top.
    void addOverlay(Overlay& overlay);

    /// Queues an event for the next tick.
    void post(const InputEvent& event);
    /// One tick of 1/60 s.
    void tick();
    /// Runs the ticks that are due after `seconds` more, at most five, and returns their number.
    int step(double seconds);

    /// The frame as it stands.
    const DrawList& draw();
    /// What the last `tick` or `step` asks of the mixer.
    std::span<const SoundCommand> soundCommands() const;

    /// Grows with every scene load and `build`. When it does, `sceneArt` and `sceneSounds` have changed.
    int sceneLoads() const;
    /// Everything the scene, the persistent objects and the overlays can show.
    std::span<const ArtUse> sceneArt() const;
    std::span<const Sound> sceneSounds() const;

    /// What the game is shown on: its size or shape, in any unit. The view takes the nearest shape that its scene
    /// allows. A screen that turns with the scene, as a phone's does, may be given either way up.
    void setScreen(Vec2 size, bool turnsWithScene = false);
    /// The loaded scene's, which a window may turn to.
    Orientation orientation() const;

    /// Out of sight, or under a modal overlay.
    bool paused() const;
    bool quitRequested() const;

private:
    std::unique_ptr<detail::Systems> systems_;
};

}  // namespace pipkin

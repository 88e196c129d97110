#pragma once

#include "app/scene_list.h"
#include "platform/engine.h"

namespace pipkin {

class StandIns;

struct GameOptions {
    /// Must outlive the game. Without one, nothing is remembered.
    Prefs* prefs = nullptr;
    /// Holds the services' files. Without one they use their defaults and write nothing.
    std::string dataDir;
    /// Opened in place of the splash, with the services already running.
    std::string firstScene;
    std::uint64_t seed = 1;
    /// Service callbacks arrive from another thread, not at fixed ticks, and tasks run on worker threads.
    bool threadedServices = false;
    /// Without the facade no ad is ever asked for, and scenes switch directly.
    bool adFacade = true;
    std::function<void(std::string_view)> openLink;
    /// Runs after the services have read their files and before anything uses them.
    std::function<void(StandIns&)> prepareServices;
    std::vector<SceneInfo> scenes = allScenes();
    /// The shape of the screen, which turns with the scene as a phone's does, until a window says otherwise.
    Vec2 screen{16, 9};
};

/// One launch of Pipkin: the engine, the scenes and the services, wired together. The window, the play-tester and
/// the tests all run this.
class Game {
public:
    explicit Game(GameOptions options);
    ~Game();

    Engine& engine() { return engine_; }
    StandIns& standIns() { return *standIns_; }

private:
    std::unique_ptr<StandIns> standIns_;
    Engine engine_;
};

}  // namespace pipkin

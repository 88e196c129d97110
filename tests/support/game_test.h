#pragma once

#include "app/game.h"
#include "support/engine_test.h"

namespace pipkin {

/// The whole game, with its scenes and services.
class GameTest : public SimulationTest {
protected:
    Engine& engine() override { return game->engine(); }

    /// Starts the app, or restarts it with the preferences it had, and runs the first frame. With no scene named
    /// it is a cold launch.
    void launch(std::string_view scene = {});

    /// Both may be set before `launch`.
    Prefs saved;
    GameOptions options;

    std::unique_ptr<Game> game;
};

}  // namespace pipkin

#pragma once

#include "app/game.h"
#include "host/services/sent_event.h"
#include "support/engine_test.h"

namespace pipkin {

/// The whole game, with its scenes and services.
class GameTest : public SimulationTest {
protected:
    Engine& engine() override { return game->engine(); }

    /// Starts the app, or restarts it with the preferences it had, and runs the first frame. With no scene named
    /// it is a cold launch.
    void launch(std::string_view scene = {});

    /// Runs until a rewarded video has loaded, some 8 s after launch. Call it before tapping a locked item.
    void waitForVideo();
    /// Watches the video that was just asked for to its end, and runs on until its item has been selected.
    void earnVideo();
    /// Closes it before it has earned anything.
    void abandonVideo();
    /// Whether a full-screen ad is up.
    bool adIsShowing();

    /// The scenes' custom events so far, each as its words joined by '/': "Donut_Mode/Cashier_Scene/Start".
    std::vector<std::string> customEvents() const;
    /// The design events so far by name, and the progression events as "Start/Name" or "Complete/Name".
    std::vector<std::string> gameEvents() const;
    /// The parameters of every event of that name.
    std::vector<std::string> paramsOf(std::string_view name) const;

    /// Everything that the analytics services were sent since the last launch.
    std::vector<SentEvent> sent;

    /// Both may be set before `launch`.
    Prefs saved;
    GameOptions options;

    std::unique_ptr<Game> game;
};

}  // namespace pipkin

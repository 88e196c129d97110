#pragma once

#include <algorithm>

#include "modes/cake/controller/game_controller.h"
#include "modes/cake/controller/step_scene.h"
#include "modes/cake/loading/holding_card.h"
#include "platform/stage.h"
#include "support/game_test.h"

namespace pipkin {

/// Counts how often the controller hands control back to it.
class FakeStep : public Behaviour {
public:
    int resumed = 0;
    void resume() { ++resumed; }
};

/// The cake mode's entry, home and holding scenes, and two step scenes, built bare around the real controller.
class CakeTest : public GameTest {
protected:
    CakeTest() {
        options.adFacade = false;
        const auto portrait = Orientation::Portrait;
        useScene({300, std::string(kCakeEntryScene),
                  [this](Stage&) {
                      Object& holder = createObject("GameController");
                      GameController& controller = holder.add<GameController>();
                      if (configure) configure(controller);
                  },
                  portrait});
        useScene({301, std::string(kCakeHomeScene),
                  [this](Stage& stage) {
                      if (home) home(stage);
                  },
                  portrait});
        useScene({302, "Step",
                  [](Stage&) {
                      Object& step = createObject("Step");
                      step.add<StepScene>();
                      step.add<FakeStep>();
                  },
                  portrait});
        useScene({303, "Oven", [](Stage&) {}, portrait});
        useScene({304, std::string(kCakeHoldingScene), buildCakeHoldingScene, portrait});
    }

    /// Puts a bare scene in place of the game's own of that name.
    void useScene(SceneInfo scene) {
        std::erase_if(options.scenes, [&](const SceneInfo& listed) { return listed.name == scene.name; });
        options.scenes.push_back(std::move(scene));
    }

    /// Opens the mode as the hub does, and runs on to its home screen.
    void enterMode() {
        if (!game) {
            launch(kCakeEntryScene);
        } else {
            loadScene(kCakeEntryScene);
        }
        ASSERT_TRUE(runUntilScene(kCakeHomeScene, 2));
    }
    void goTo(std::string_view scene) {
        loadScene(scene);
        tick();
        ASSERT_EQ(activeScene().name, scene);
    }

    static GameController& controller() { return *GameController::Instance; }
    /// How many of the steps' reports end with these words.
    long reports(std::string_view action, std::string_view phase) const {
        const std::string words = fmt::format("/{}/{}", action, phase);
        return std::ranges::count_if(customEvents(), [&](const std::string& event) { return event.ends_with(words); });
    }
    FakeStep& step() { return *object("Step").get<FakeStep>(); }

    /// Sets the new controller's scene values before it wakes.
    std::function<void(GameController&)> configure;
    SceneBuilder home;
};

}  // namespace pipkin

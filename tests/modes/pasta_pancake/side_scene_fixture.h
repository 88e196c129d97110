#pragma once

#include <algorithm>

#include <fmt/format.h>

#include "modes/pasta_pancake/pancake/pancake_state.h"
#include "support/game_test.h"

namespace pipkin {

/// A side scene of the pancake meal, with a bare meal scene to come back to, and no ads in the way.
class PancakeSideTest : public GameTest {
protected:
    static constexpr std::string_view kMeal = "14 Decorating";

    PancakeSideTest() {
        options.adFacade = false;
        std::erase_if(options.scenes, [](const SceneInfo& listed) { return listed.name == kMeal; });
        options.scenes.push_back({69, std::string(kMeal), [](Stage&) {}});
    }

    /// Opens the scene afresh in the running game, or launches the game on it.
    void open(std::string_view scene) {
        if (game) {
            loadScene(scene);
        } else {
            launch(scene);
        }
        ASSERT_TRUE(runUntilScene(scene, 2));
    }

    static PanCakeGameManager& meal() { return *PanCakeGameManager::instance; }

    /// How many of the pancake reports are these words.
    long reports(std::string_view scene, std::string_view action) const {
        const std::string words = fmt::format("Pan_Cake_Mode/{}/{}", scene, action);
        return std::ranges::count(customEvents(), words);
    }
};

}  // namespace pipkin

#pragma once

#include "core/kit/lists.h"
#include "modes/numbered_donut/shop/shop_scenes.h"
#include "support/game_test.h"

namespace pipkin::Donuts {

/// The shop and the cash desk as the game builds them, beside bare scenes for where they lead.
class ShopScenes : public GameTest {
protected:
    void open(std::string_view scene) {
        options.adFacade = false;
        const auto bare = [](Stage&) {};
        options.scenes = {{1, "GameSelection", bare},
                          {70, "2 Scene_Shopping", buildNumberedShoppingScene, Orientation::Portrait},
                          {71, "3 Scene_Cash", buildNumberedCashScene, Orientation::Portrait},
                          {72, "4 Scene_Making", bare}};
        launch(scene);
        tick();
    }
};

}  // namespace pipkin::Donuts

#pragma once

#include "core/kit/lists.h"
#include "modes/numbered_donut/shop/shop_scenes.h"
#include "road_fixture.h"
#include "support/game_test.h"

namespace pipkin::Donuts {

/// The shop and the cash desk as the game builds them, beside bare scenes for where they lead.
class ShopScenes : public GameTest {
protected:
    void open(std::string_view scene) {
        options.adFacade = false;
        options.scenes = roadBuilding(
            {{70, "2 Scene_Shopping", buildNumberedShoppingScene}, {71, "3 Scene_Cash", buildNumberedCashScene}});
        launch(scene);
        tick();
    }
};

}  // namespace pipkin::Donuts

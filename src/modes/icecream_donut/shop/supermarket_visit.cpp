/*
 * Picks the shop's layout at the start and closes the stage once the shopping list is empty.
 * `Scene1` polls the shop's `itemsToPick` and then starts `complete`, which saves progress, swaps
 * the two closing objects and switches scene, with waits between.
 */
#include "modes/icecream_donut/shop/supermarket_visit.h"

#include "core/hub/scene_order.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/kit/reports.h"
#include "modes/icecream_donut/kit/trigger_script.h"
#include "modes/icecream_donut/stages/stage_carousel.h"

namespace pipkin {

void shoppingSceneTest::onStarted() {
    const bool isAllInOne = !icecreamShopping_OBJ->isDonutShoppingScene && prefs().getInt("shopping_scene_test") == 2;
    (isAllInOne ? variant_2_AllInOne : variant_A_Def)->setActive(true);
    if (icecreamShopping::instance) icecreamShopping::instance->report("Start");
}

void Scene1::onStarted() {
    loadedSceneName = activeScene().name;
}

void Scene1::onUpdate() {
    const Ref<icecreamShopping> shop = icecreamShopping::instance;
    // The flag is set before the claim, so the ending is tried once, even if `claimCompletion`
    // refuses it.
    if (!shop || isAllItemsPicked || !shop->itemsToPick.empty()) return;
    isAllItemsPicked = true;
    if (claimCompletion()) start(complete(shop));
}

Routine Scene1::complete(Ref<icecreamShopping> shop) {
    shop->disableForthRackItems();
    TriggerScript::val = 0;
    log::info("i m in Scene1");
    // `IcecreamSubSelction::isOpen(1)` reads this key. It is written before the waits, so leaving
    // during the closing does not lose the unlock.
    prefs().setInt("icecreamMaking", 1);
    AppMetricaReportEvent::ReportCustomEvent("IceCreamFunnel", "Shopping", "Complete");
    reportIceCreamFunnel(Events::IcecreamShopping, Events::Complete);
    co_await seconds(1);

    shop->removeHighlighLayer();
    listofthings.at(0)->setActive(false);
    listofthings.at(1)->setActive(true);
    prefs().setInt("scene2", 1);
    co_await seconds(kClosingSeconds);

    log::info("AdCall : {}", name());
    // Replaces the 1 that `sel_btn` writes when it starts Scene1.
    SelectionScene::count = 2;
    reportIceCreamFunnel(Events::IcecreamMaking, Events::Select);
    shop->recordCompletion();
    switchScene(nextScene());
}

void Scene1::goToBackScene() {
    goBack("back_btn_" + loadedSceneName, backScene());
}

void Scene1::CLICK_SOUND_FUN() {
    playClick();
}

}  // namespace pipkin

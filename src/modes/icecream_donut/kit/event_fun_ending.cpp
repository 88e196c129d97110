// How `EventFun` ends a scene: what it reports and stores, and where it goes next.

#include "core/hub/game_selection.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/kit/event_fun.h"
#include "modes/icecream_donut/kit/reports.h"
#include "modes/icecream_donut/kit/trigger_script.h"
#include "modes/icecream_donut/mixture/mixture.h"
#include "modes/icecream_donut/stages/stage_carousel.h"
#include "monetization/analytics_manager.h"

namespace pipkin {
namespace {

constexpr std::string_view kFactoryScene = "Scene5";
constexpr int kBurgerSelected = 2;

/// The funnel's word for a finished scene.
struct FunnelStep {
    bool burger;
    std::string_view scene;
    std::string_view word;
};

constexpr FunnelStep kFunnel[] = {
    {true, "BurgerMixtureMakingScene", Events::BurgerMaking},
    {true, "Scene1", Events::BurgerFriesMaking},
    {true, "Scene3", Events::BurgerColdDrink},
    {false, "Scene1", Events::IcecreamShopping},
    {false, "Scene2", Events::IcecreamMaking},
    {false, "Scene3", Events::IcecreamDecoration},
    {false, kFactoryScene, Events::IcecreamFactory},
};

void reportFunnel(std::string_view scene) {
    const bool burger = *GameSelection::SelectedGame == kBurgerSelected;
    if (!burger && scene == "Scene2") {
        prefs().setInt("icecreamDecoration", 1);
        AppMetricaReportEvent::ReportCustomEvent("IceCreamFunnel", "Mixing", "MixingComplete");
    } else if (!burger && scene == kFactoryScene) {
        AppMetricaReportEvent::ReportCustomEvent("IceCreamFunnel", "FactoryScene", "FactorySceneComplete");
    }
    for (const FunnelStep& step : kFunnel) {
        if (step.burger != burger || step.scene != scene) continue;
        AppMetricaReportEvent::ReportCustomEvent1(Events::NewUsers, burger ? Events::Burger : Events::Icecream,
                                                  step.word, Events::Complete);
    }
}

void leaveMixture() {
    SelectionScene::count = SelectionScene::kLastCard;
    reportIceCreamFunnel(Events::IcecreamDecoration, Events::Select);
    if (Scene2::instance) Scene2::instance->completeAndLeave();
}

}  // namespace

void EventFun::nxt_fun() {
    if (!claimCompletion()) return;
    each::setEnabled(listofsp_nxtfalse, false);
    log::info("AdCall : {}", name());
    reportFunnel(activeScene().name);
    TriggerScript::val = 0;
    start(wait_fun());
}

Routine EventFun::wait_fun() {
    const std::string scene = activeScene().name;
    if (scene == kFactoryScene) recordSceneComplete("IcecreamFactoryScene", "Icecream_Mode", "Factory_Scene");
    co_await seconds(1.5f);
    if (closeEffect) closeEffect->setActive(true);
    co_await seconds(3);
    if (factoryIceCream) handOnIceCream();

    if (scene == "Scene2" || scene == "DonutMixtureMakingScene") {
        leaveMixture();
    } else if (scene == kFactoryScene) {
        switchScene(scene_name);
    } else {
        loadScene(scene_name);
    }
}

/// Keeps the ice cream for the eating scene, where bites are masks that cut holes in it.
void EventFun::handOnIceCream() {
    Readyicecream = GlobalScript::factoryCone = factoryIceCream;
    for (const Ref<Object>& part : factoryIceCream->children()) {
        if (part->get<SpriteRenderer>()) part->mask = MaskRule{Masking::Outside};
    }
    // Out of sight until then, so that it never shows on the loading screen.
    factoryIceCream->setActive(false);
    factoryIceCream->keepAcrossScenes();
    factoryIceCream->local.position = {-0.36f, -0.39f, -10};
    factoryIceCream->local.scale = Vec3(5);
}

void EventFun::oven_flag(int i) {
    each::setActive(listofovenhand_false, false);
    if (i == 1) invoke(&EventFun::oven_nxt, 2);
}

void EventFun::oven_nxt() {
    loadScene(scene_name);
}

}  // namespace pipkin

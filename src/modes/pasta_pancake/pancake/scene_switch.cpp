/*
 * Carries the pancake mode from scene to scene and reports on the way. Next shows the loading
 * panel, waits and then loads, while the splash switches scenes at once through the shared helper.
 * The reporter sends its key and value, preceded by a scene's completion when asked.
 */
#include "modes/pasta_pancake/pancake/scene_switch.h"

#include "core/kit/scene_switch.h"
#include "core/props/scene_controller.h"
#include "modes/pasta_pancake/pancake/pancake_scene.h"
#include "monetization/funnel.h"
#include "monetization/surface_ads.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace pipkin {

void PanCakeloadescene::LoadeScene(int id) {
    // Nothing here resets `pending_`, so one object starts at most one load.
    if (std::exchange(pending_, true)) return;
    if (Loading) Loading->setActive(true);
    start(load(id));
}

Routine PanCakeloadescene::load(int id) {
    // The wait comes before the load, so the panel's 4 seconds are added to the loading time.
    co_await seconds(kPanelSeconds);
    loadScene(id);
}

void PanCakesplash::SetLevel(int Level) {
    switchScene(Level);
}

void PanCakesplash::goSelectionScene() {
    switchScene(kHubScene);
}

void PanCakesplash::ShowAd() {
    log::info("AdCall : {}", object().name);
}

void PublicEventReport::onStarted() {
    if (myCamera && GadsmeInit::instance) GadsmeInit::instance->OnGamePhaseChange(myCamera);
    scene = activeScene().name;
    if (Allow) ReportEvent();
}

void PublicEventReport::ReportEvent() {
    AppMetricaReportEvent::ReportCustomEvent1(Events::NewUsers, Events::Pancake, key, value);
}

void PublicEventReport::ReportCustomEvent() {
    // Only making and boiling report a completion here; other scenes send just their key and
    // value.
    if (const auto controller = PanCakemakingScene::instance) {
        if (controller->is_panCake_making) reportStep(kPancakeModeWord, "Making_Scene", "Complete");
        if (controller->is_panCake_boiling) reportStep(kPancakeModeWord, "Boiling_Scene", "Complete");
    }
    ReportEvent();
}

void animatitionEventsPancake::enableNextBtn() {
    if (nextBtn) nextBtn->interactable = true;
}

void animatitionEventsPancake::disableNextBtn() {
    if (nextBtn) nextBtn->interactable = false;
}

void PanCakeEvent::onStarted() {
    log::info("Oil : {}", object().name);
}

}  // namespace pipkin

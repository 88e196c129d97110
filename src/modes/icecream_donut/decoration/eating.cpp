/*
 * Counts the bites and closes the eating part of the decoration, donut and final scenes. Each
 * accepted press raises a shared count, and the last bite claims completion, records progress,
 * plays the finale and leaves by a route that depends on the active scene's name. The final scene
 * also takes over the ice cream carried from earlier, or shows a dummy when there is none.
 */
#include "modes/icecream_donut/decoration/eating.h"

#include "core/dialogs/static_ref.h"
#include "core/hub/scene_order.h"
#include "core/props/bite_holes.h"
#include "core/props/closing_effect.h"
#include "core/props/sparkles.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/decoration/decoration.h"
#include "modes/icecream_donut/decoration/decoration_bar.h"
#include "modes/icecream_donut/kit/reports.h"
#include "modes/icecream_donut/stages/stage_carousel.h"

namespace pipkin {
namespace {

// These are compared with the active scene's name, so renaming a scene means changing them too.
constexpr std::string_view kDecorationScene = "Scene4", kDonutScene = "DonutDecorationScene",
                           kFinalScene = "FinalSceneEating";

void recordLastBite(std::string_view scene) {
    if (scene == kDecorationScene) {
        prefs().setInt("icecreamFactory", 1);
        AppMetricaReportEvent::ReportCustomEvent("IceCreamFunnel", "Decoration", "DecorationComplete");
        reportIceCreamFunnel(Events::IcecreamDecoration, Events::Complete);
    } else if (scene == kFinalScene) {
        prefs().setInt("icecreamComplete", 1);
        AppMetricaReportEvent::ReportCustomEvent("IceCreamFunnel", "FinalScene", "FinalSceneComplete");
        reportIceCreamFunnel(Events::IcecreamEating, Events::Complete);
    }
    prefs().setInt("scene4", 1);
}

// A name that matches none of the three leaves the child in the scene.
void leaveEatingScene(std::string_view scene) {
    if (scene == kDecorationScene) {
        SelectionScene::count = SelectionScene::kLastCard;
        reportIceCreamFunnel(Events::IcecreamFactory, Events::Select);
        prefs().setInt("IcecreamDecorationScene", 1);
        log::info("IcecreamDecorationScene_COMPLETED");
        switchScene(nextScene());
    } else if (scene == kDonutScene) {
        prefs().setInt("DonutDecorationScene", 1);
        log::info("DonutScene_COMPLETED");
        switchScene(nextScene());
    } else if (scene == kFinalScene) {
        completeIceCreamMode();
        loadScene(nextScene());
    }
}

}  // namespace

void EatingMotion::suitChosenCone() const {
    const int cone = GlobalScript::selectedConeInMaking;
    // Cones 2 and 3 use the large animation and keep the ending particles; other indices get the
    // small one.
    const bool large = cone == 2 || cone == 3;
    if (!large) disableEndingParticles();
    biteObj->play(large ? large_cones_anim : small_cones_anim);
}

void BiteScript::onPress() {
    // Presses do not count while the exit panel or the closing effect is shown.
    if (object().tag != "bite" || StaticRef::isExitPanelOpen() || ClosingEffect::isShown()) return;
    if (Scene4::instance) Scene4::instance->letsStopTheSound();
    takeBite(*this);
    findObject("eatsnd")->get<AudioSource>()->play();
    // The bite is counted inside this log call, so removing the line would stop the eating from
    // ever finishing.
    log::info("count={}", ++*count);
    if (*count >= kBites) finishEating();
}

void BiteScript::finishEating() {
    // Reset before completion is claimed, so the count starts afresh either way.
    count = 0;
    if (!claimCompletion()) return;
    log::info("AdCall : {}", name());
    // Progress is saved before the three-second finale, so leaving during it loses nothing
    // recorded here.
    recordLastBite(activeScene().name);
    // The chosen slot is static too, and goes back to the first for the next decoration.
    S4bar::value = 0;
    start(wait_fun());
}

Routine BiteScript::wait_fun() {
    finishBites(*this);
    const Ref<Object> finale = findObject("finalpart");
    burst(finale);
    each::part<ParticleSystem>(finale->children(), [](ParticleSystem& extra) { extra.play(); });
    co_await seconds(3);
    if (endScene) removeCarriedIceCream();
    leaveEatingScene(activeScene().name);
}

void finalEatingScene::onCreated() {
    modeWord = "Icecream_Mode";
    sceneWord = "Eating_Scene";
    BiteScript::count = 0;
    showNextIfPlayed("isIcecreamModeComplete");

    if (const Ref<Object> carried = GlobalScript::factoryCone) {
        // As a part of this scene it sways with the bites, and cannot outlive them whichever way the scene is left.
        carried->local.position.z = 0;
        // Being a child of the bitten object, it moves with that object's animation and is
        // destroyed along with it.
        carried->setParent(eating.biteObj->object());
        carried->setActive(true);
    } else {
        dummyCone->setActive(true);
    }
}

void finalEatingScene::onStarted() {
    report("Start");
    log::info("SELECTED_CONE_{}", *GlobalScript::selectedConeInMaking);
    eating.suitChosenCone();
}

void finalEatingScene::goToBackScene() {
    // The static reference is emptied as the object is destroyed, so the next visit does not find
    // a dead cone and falls back to the dummy.
    if (const Ref<Object> carried = std::exchange(GlobalScript::factoryCone, nullptr)) carried->destroy();
    goBack("back_btn_click_IcecreamEatingScene", backScene());
}

void removeCarriedIceCream() {
    if (const Ref<Object> carried = findObject("coneObj")) carried->destroy();
}

void completeIceCreamMode() {
    reportStep("Icecream_Mode", "Eating_Scene", "Complete");
    // Undoes the jump to the last card that leaveEatingScene made after the decoration.
    SelectionScene::count = 0;
    prefs().setInt("isIcecreamModeComplete", 1);
}

}  // namespace pipkin

/*
 * Brings in the chosen mixing tool, closes the coating and picks the scene that follows. It works
 * through the shared controller and sound manager where they exist.
 */
#include "modes/cake/steps/mix_controller.h"

#include "core/kit/single_instance.h"
#include "modes/cake/controller/game_controller.h"
#include "modes/cake/events/step_report.h"
#include "modes/cake/sound/sound_manager.h"
#include "platform/animator.h"
#include "platform/scene.h"

namespace pipkin {

void MixLvl1Controller::onCreated() {
    becomeSceneInstance(Instance, *this);
}

void MixLvl1Controller::LoadNextSceneFromCommenLvl() {
    constexpr int kLoadScene = 2;
    if (!GameController::Instance) {
        // Without a controller there is no order to serve or ad to ask for, so `ScaneName` loads
        // directly, whatever the design.
        loadScene(ScaneName);
        return;
    }
    GameController& run = *GameController::Instance;
    const bool goesOn = run.CurrentLvlNo == 2 || IsTestForPreviuseScene;
    // Runs only on the way to `ScaneName`; level 2 skips it and passes `ScaneName2`.
    if (!goesOn) run.SetPrefes();
    run.ShowInterStatialAds(true, kLoadScene, true, goesOn ? ScaneName2 : ScaneName);
}

void MixLvl1Controller::SelectToolsFun(int index) {
    // The buttons go with the first choice, so a second tap cannot bring in a second tool.
    if (std::ranges::none_of(MixToolBtn, [](const Ref<Button>& button) { return button && button->enabled(); })) {
        return;
    }
    CakeStep::playClick();
    switch (index) {
        case 1: CakeStep::activate(HandMixTool); break;
        case 2: CakeStep::activate(MachineMixToo); break;
        case 3: CakeStep::activate(MachineMixToo2); break;
        default: break;
    }
    each::of(MixToolBtn, [](Button& button) { button.setEnabled(false); });
    if (Anim) Anim->setTrigger("out");
}

void MixLvl1Controller::CheckIfEyesMaskComplete() {
    if (coated_) return;
    // Set before the ending starts, so a repeated call stops at the test above.
    coated_ = true;
    endCoat(*this, "Decorating");
    if (GameController::Instance) GameController::Instance->StopHeptic();
    if (SoundManager::Instance) SoundManager::Instance->StopSoundWithClipAndLoop();
    reportCakePhase(cakeSteps::kCoating.action, "Complete", {});
}

}  // namespace pipkin

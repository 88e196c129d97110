/*
 * Moves the fountain level on to the scene named on its controller, directly or by way of the game
 * controller's ad request.
 */
#include "modes/cake/levels/fountain/lvl2_controller.h"

#include "core/kit/single_instance.h"
#include "modes/cake/controller/game_controller.h"
#include "modes/cake/sound/sound_manager.h"
#include "platform/scene.h"

namespace pipkin {

namespace {

/// The protocol's call-back that loads the fountain level's next scene.
constexpr int kFountainLevelCallBack = 19;

}  // namespace

void Lvl2Controller::onCreated() {
    becomeSceneInstance(Instance, *this);
}

void Lvl2Controller::LoadNextScene() {
    loadScene(ScaneName);
}

void Lvl2Controller::LoadNextSceneAfterAd() {
    // Without a game controller there is nothing to take the ad request, so the level goes
    // straight on.
    if (!GameController::Instance) {
        LoadNextScene();
        return;
    }
    GameController::Instance->ShowInterStatialAds(true, kFountainLevelCallBack, true, ScaneName);
}

void Lvl2Controller::PlayMoveObjctSound() {
    if (SoundManager::Instance) SoundManager::Instance->PlaypopupClose();
}

}  // namespace pipkin

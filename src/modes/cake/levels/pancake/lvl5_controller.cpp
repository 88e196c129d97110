/*
 * Leaves a scene through the game controller's ad protocol, or directly when there is no
 * controller, and shows the fruit according to that controller's flag.
 */
#include "modes/cake/levels/pancake/lvl5_controller.h"

#include "core/kit/single_instance.h"
#include "modes/cake/controller/game_controller.h"
#include "modes/cake/sound/sound_manager.h"
#include "platform/scene.h"

namespace pipkin {

namespace {

/// The protocol's call-back that loads the scene it is given.
constexpr int kNewLevelCallBack = 2;

}  // namespace

void Lvl5Controller::onCreated() {
    becomeSceneInstance(Instance, *this);
}

void Lvl5Controller::LoadNextScene() {
    LoadInter(ScaneName);
}

void Lvl5Controller::LoadInter(std::string_view scene) {
    // With no controller to run the protocol, the scene loads at once and the level can still go
    // on.
    if (!GameController::Instance) {
        loadScene(scene);
        return;
    }
    GameController::Instance->ShowInterStatialAds(true, kNewLevelCallBack, true, scene);
}

void Lvl5Controller::PlayMoveObjctSound() {
    if (SoundManager::Instance) SoundManager::Instance->PlaypopUpOpen2();
}

void HasFruitdroplvl5::onCreated() {
    // Nothing here hides the fruit: if the flag is unset, it keeps the state its scene gave it.
    if (DropedFruit && GameController::Instance && GameController::Instance->YesFruitHaseLvl5Droped) {
        DropedFruit->setActive(true);
    }
}

}  // namespace pipkin

#include "modes/cake/controller/game_controller.h"

#include <algorithm>

#include "core/dialogs/cake_mode_link.h"
#include "core/kit/scene_switch.h"
#include "core/kit/single_instance.h"
#include "modes/cake/sound/sound_manager.h"
#include "monetization/ads_manager.h"
#include "platform/input.h"
#include "platform/prefs.h"
#include "platform/scene.h"

namespace pipkin {

void GameController::onCreated() {
    if (becomeSingleInstance(Instance, *this)) CakeModeLink::controller = object();
}

void GameController::onStarted() {
    // A later copy is already doomed and must not take the mode over.
    if (Instance.get() != this) return;
    // Children drag one thing at a time here; a second finger would grab a second tool.
    input().multiTouch = false;
    sceneListener_ = activeSceneChanged().connect(call(this, &GameController::OnSceneLoaded));
    rewardListener_ = CakeModeLink::onReward->connect(call(this, &GameController::ClaiRewardCallerFun));
    subscribed_ = true;
    GetPrefes();
    if (opensHome) loadScene(kCakeHomeScene);
}

void GameController::onDestroyed() {
    if (!subscribed_) return;
    activeSceneChanged().disconnect(sceneListener_);
    CakeModeLink::onReward->disconnect(rewardListener_);
    input().multiTouch = true;
}

void GameController::OnSceneLoaded() {
    BuildIndux = activeScene().index;
}

void GameController::GetPrefes() {
    // The count starts at order 1; a store damaged to 0 or less would ask for an order that does not exist.
    LvlEncounterd = std::max(1, prefs().getInt(cakeKeys::kOrder, 1));
    chr_index = prefs().getInt(cakeKeys::kCustomer, 0);
}

void GameController::SetPrefes() {
    ++chr_index;
    ++LvlEncounterd;
    storeOrder();
}

void GameController::storeOrder() const {
    prefs().setInt(cakeKeys::kOrder, LvlEncounterd);
    prefs().setInt(cakeKeys::kCustomer, chr_index);
}

void GameController::ShowRewarded(std::string_view /*Placemnt*/, StepHook rewardedVideoAd) {
    RewardedVideoAdCaller = std::move(rewardedVideoAd);
    if (!AdsManager::Instance) return;
    AdsManager::Instance->ShowRewarded(call(this, &GameController::ClaiRewardCallerFun), "");
}

void GameController::ClaiRewardCallerFun() {
    // The button may have gone with its scene while the video played; then there is nothing to give.
    RewardedVideoAdCaller();
}

void leaveCakeMode() {
    if (GameController::Instance) GameController::Instance->object().destroy();
    if (SoundManager::Instance) SoundManager::Instance->object().destroy();
    switchScene(kHubScene);
}

}  // namespace pipkin

/*
 * Ties an item's lock to a rewarded video. WatchRewardedVideo leaves its object in the static
 * callBackObject and opens the confirmation panel; CheckAndPlay takes the lock from there and asks
 * AdsManager for the video. Once the reward comes, VideoWatches saves the unlock under the
 * parent's name, enables the parent and removes the lock.
 */
#include "monetization/video_lock.h"

#include "core/dialogs/static_ref.h"
#include "core/kit/global_script.h"
#include "monetization/ab_tests.h"
#include "monetization/ad_constants.h"
#include "monetization/ads_manager.h"
#include "platform/collider.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace pipkin {

void RewadedAdCaller::onStarted() {
    const Ref<Object> item = object().parent();
    // Set ahead of the early return, because VideoWatches needs the key in the donutSceneOnly case
    // too.
    prefName = item->name;
    if (donutSceneOnly || CustomEventTest::IceCreamVideo != 1) return;
    // A saved 1 means the video was earned before, so the lock opens without another.
    if (prefs().getInt(prefName) == 1) {
        log::info("Unlock..");
        return VideoWatches();
    }
    if (const auto box = item->get<BoxCollider3D>()) box->setEnabled(false);
    log::info("Make Parent button Disable Or draging etc..");
}

void RewadedAdCaller::WatchRewardedVideo() {
    if (!AdConstants::InternetAvailable()) return;
    InilizationRewardedVideo::callBackObject = object();
    if (StaticRef::instnace) StaticRef::instnace->ShowConformationVideo();
}

void RewadedAdCaller::VideoWatches() {
    prefs().setInt(prefName, 1);
    const Ref<Object> item = object().parent();
    if (donutSceneOnly) {
        item->get<Button>()->interactable = true;
        item->get<Button>()->setEnabled(true);
    } else if (const auto box = item->get<BoxCollider3D>()) {
        box->setEnabled(true);
    }
    log::info("Make Parent button Enable Or draging etc..");
    object().destroy();
}

void InilizationRewardedVideo::CheckAndPlay() {
    if (!AdConstants::InternetAvailable()) return;
    if (!AdsManager::Instance || !callBackObject) return log::info("No video: there is no ad facade or no lock");
    // The lock is picked out now, so a change of callBackObject during the video cannot send the
    // reward to another item.
    const auto reward = [lock = callBackObject->get<RewadedAdCaller>()] {
        // A key left over from a video that was closed early must not unlock its item now.
        GlobalScript::rewardedVideoStr = "";
        AdsManager::Instance->rewardedVideoCallBack();
        if (lock) lock->VideoWatches();
    };
    AdsManager::Instance->ShowRewarded(reward, activeScene().name + callBackObject->name);
}

}  // namespace pipkin

/*
 * The marker component itself is the lock: a stored 1 under `unlockKey()` makes it remove itself
 * on start, and `askedForVideo` notes what the reward is for before it asks.
 */
#include "core/props/rewarded_lock.h"

#include "core/kit/global_script.h"
#include "monetization/ads_manager.h"
#include "platform/prefs.h"

namespace pipkin {

void newRewardedVideoScript::onStarted() {
    if (prefs().getInt(unlockKey()) != 1) return;
    hideBadge();
    destroy();
}

void newRewardedVideoScript::saveThePlayerPrefValue() {
    prefs().setInt(unlockKey(), 1);
}

void newRewardedVideoScript::hideBadge() {
    if (videoIcon) videoIcon->setActive(false);
}

bool isLocked(Target item) {
    return bool(item->get<newRewardedVideoScript>());
}

bool askedForVideo(Target item, std::string_view rewardKey, std::string_view placement) {
    const auto marker = item->get<newRewardedVideoScript>();
    if (!marker) return false;
    if (AdsManager::Instance) {
        GlobalScript::rewardedVideoStr = std::string(rewardKey);
        GlobalScript::rewardedVideoBtn = *item;
        newRewardedVideoScript::awaitedKey = marker->unlockKey();
        AdsManager::Instance->ShowRewardedVideo(placement);
    }
    // True even when no video could be asked for, so the caller's handler stops and the item stays
    // locked.
    return true;
}

}  // namespace pipkin

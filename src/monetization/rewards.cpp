#include "monetization/rewards.h"

#include <map>

#include "core/dialogs/cake_mode_link.h"
#include "core/kit/global_script.h"
#include "core/kit/sound_switch.h"
#include "monetization/ads_manager.h"
#include "monetization/analytics_manager.h"
#include "platform/prefs.h"

namespace pipkin {
namespace {

// Late enough for the lock marker to be gone, so that the scene's handler finds the item free.
constexpr float kRecallDelay = 0.1f;

std::map<std::string, RewardRow>& rewardTable() {
    static std::map<std::string, RewardRow> table;
    return table;
}

// True when the item is still there to be selected.
bool unlockPendingItem(const std::string& key) {
    AnalyticsManager::ReportDesignEvent("reward_" + key);
    const Ref<Object> item = GlobalScript::rewardedVideoBtn;
    if (!item) {
        // A scene switch that was under way has taken the item; the video still counts for the next visit.
        prefs().setInt(*newRewardedVideoScript::awaitedKey, 1);
        GlobalScript::rewardedVideoStr = "";
        return false;
    }
    const auto marker = item->get<newRewardedVideoScript>();
    if (!marker) return false;
    marker->saveThePlayerPrefValue();
    GlobalScript::rewardedVideoStr = "";
    marker->destroy();
    return true;
}

}  // namespace

void addReward(std::string key, RewardRow row) {
    rewardTable().insert_or_assign(std::move(key), std::move(row));
}

void AdsManager::rewardedVideoCallBack() {
    applySoundSwitch();
    resume_banner_fun();
    if (CakeModeLink::isRunning()) (*CakeModeLink::onReward)();

    const auto entry = rewardTable().find(GlobalScript::rewardedVideoStr);
    if (entry == rewardTable().end() || !unlockPendingItem(entry->first)) return;
    const RewardRow& row = entry->second;
    if (!row.isAlive()) return;
    if (!row.recall) {
        GlobalScript::rewardedVideoBtn = nullptr;
        return;
    }
    after(kRecallDelay, [row, item = Ref<Object>(GlobalScript::rewardedVideoBtn)] {
        if (item && row.isAlive()) row.recall(*item);
        // Another locked item may have been tapped meanwhile.
        if (GlobalScript::rewardedVideoBtn == item) GlobalScript::rewardedVideoBtn = nullptr;
    });
}

void RewardedAdAdapter::CallRewardedAd() {
    if (!AdsManager::Instance) return;
    AdsManager::Instance->ShowRewarded(call(this, &RewardedAdAdapter::onRewarded), PlacementName);
}

}  // namespace pipkin

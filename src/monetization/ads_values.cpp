/*
 * Publishes the link fields of the single instance as run-wide values at creation, and copies a
 * remote test setting into the preferences when AdsManager signals a remote fetch.
 */
#include "monetization/ads_values.h"

#include "core/kit/single_instance.h"
#include "monetization/ads_manager.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/services/app_config.h"
#include "platform/services/device.h"

namespace pipkin {

void AdsValues::onCreated() {
    // Returning here leaves the published links untouched and connects no second handler.
    if (!becomeSingleInstance(_instance, *this)) return;
    const AppConfig& config = services().config;
    more_games = moreGames;
    privacy_policy = privacypolicy;
    if (!config.links.storePrefix.empty()) rates_us = config.links.storePrefix + config.identifier;
    application().keepScreenAwake = true;
    AdsManager::callBack_remoteValueFetch->connect(GetRemoteConfig_ShoppingSceneTest);
}

bool AdsValues::IsDeviceValid() {
    constexpr int kTooFewMegabytes = 1024;
    return device().memoryMegabytes() > kTooFewMegabytes;
}

void AdsValues::GetRemoteConfig_ShoppingSceneTest() {
    log::info("VALUE_FETECHED-----------");
    const int remote = AdsManager::RemoteSettings().shopping_scene_test;
    // Remote 0 and 1 are both stored as 1, and 2 as 2; other values leave the stored one alone.
    if (remote >= 0 && remote <= 2) prefs().setInt("shopping_scene_test", remote == 2 ? 2 : 1);
}

}  // namespace pipkin

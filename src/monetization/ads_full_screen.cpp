/*
 * Handles interstitial, rewarded and app-open requests: it paces them on the game clock, looks for
 * a network with an ad ready and keeps the callback until it is due. Interstitials and rewarded
 * videos share the one slot `OnRewardComplete`, so a stored request replaces the callback of the
 * one before. The timers move only after a network has been found for these two kinds, so a miss
 * costs no waiting time.
 */
#include "monetization/ad_constants.h"
#include "monetization/ads_manager.h"
#include "monetization/analytics_manager.h"
#include "monetization/first_network.h"
#include "monetization/messages.h"
#include "monetization/second_network.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scene.h"

namespace pipkin {
namespace {

// For this long after a show, another request of the same kind is dropped.
constexpr float kInFlightSeconds = 1;

}  // namespace

void offerInterstitial(std::string_view placementName) {
    if (!AdsManager::Instance) return;
    AdsManager::Instance->SHOW_INTERSTITIAL_1_5_2_Build(placementName.empty() ? activeScene().name : placementName,
                                                        AdsManager::call_back_fun_after_interstitial);
}

// The second network is always asked first.
Ref<AdNetworkBase> AdsManager::readyNetwork(Readiness has, bool doRequest) {
    // With `doRequest`, asking has a side effect: if the second network has nothing ready, it
    // starts a load even when the first can then serve the request.
    if (((*Applovin).*has)(doRequest)) return Applovin;
    if (((*Admob).*has)(doRequest)) return Admob;
    return {};
}

void AdsManager::SHOW_INTERSTITIAL_1_5_2_Build(std::string_view placementName, Action onReward) {
    AnalyticsManager::PlacementName = std::string(placementName);
    OnRewardComplete = std::move(onReward);
    ShowInterstitial();
}

void AdsManager::SHOW_INTERSTITIAL_1_5_2_Build_FIXED(Action onReward, std::string_view placementName) {
    SHOW_INTERSTITIAL_1_5_2_Build(placementName, std::move(onReward));
}

void AdsManager::ShowInterstitial() {
    if (isInterstitialCalled || !ReadyForNextInterstitial()) return;
    const Ref<AdNetworkBase> network = readyNetwork(&AdNetworkBase::HasInterstitial, true);
    if (!network) return;
    prefs().setInt("IsFirstAdShown", 1);
    ExtendAdsTime();
    // Cleared by the timer below, not by the closing of the ad.
    isInterstitialCalled = true;
    HideMREC();
    network->ShowInterstitial();
    invoke(&AdsManager::Reset_inter_bool, kInFlightSeconds);
}

void AdsManager::ShowRewardedVideo(std::string_view Placemnt, const Action&) {
    ShowRewarded(call(this, &AdsManager::rewardedVideoCallBack), Placemnt);
}

void AdsManager::ShowRewarded(Action UserReward, std::string_view placementName) {
    if (!AdConstants::InternetAvailable()) return MobileToast::Show("Sorry, No Internet Connection!", true);
    OnRewardComplete = std::move(UserReward);
    AnalyticsManager::PlacementName = std::string(placementName);
    if (isRewardedCalled) return;
    const Ref<AdNetworkBase> network = readyNetwork(&AdNetworkBase::HasRewarded, true);
    if (!network) return;
    ExtendAdsTime();
    isRewardedCalled = true;
    network->ShowRewardedAd();
    invoke(&AdsManager::Reset_rew_bool, kInFlightSeconds);
}

void AdsManager::InvokeReward() {
    // The slot is emptied before the call, so a reward runs once at most, and a callback that
    // requests another ad can store a new one without losing it.
    if (const Action reward = std::exchange(OnRewardComplete, {})) reward();
}

bool AdsManager::HasInterstitial() {
    return HasInterstitialFixed() && ReadyForNextInterstitial();
}

bool AdsManager::HasInterstitialFixed() {
    return bool(readyNetwork(&AdNetworkBase::HasInterstitial, false));
}

bool AdsManager::ReadyForNextInterstitial() const {
    // Strictly later: with a delay of 30 set at time 100 the timer is 130, and 130 itself is still
    // too early.
    return gameClock().time > InterstitialTimer;
}

bool AdsManager::HasRewarded() {
    return bool(readyNetwork(&AdNetworkBase::HasRewarded, false));
}

bool AdsManager::HasAnyRewarded() {
    return Applovin->HasRewarded(false) || Applovin->HasInterstitial(false) || Admob->HasRewarded(false);
}

// Unlike `HasRewarded`, a miss here starts a load.
bool AdsManager::IsRewardedVideoAvailbale() {
    return bool(readyNetwork(&AdNetworkBase::HasRewarded, true));
}

void AdsManager::ExtendInterstitialTime() {
    InterstitialTimer = gameClock().time + RemoteSettings().NextInterstitialDelay;
}

void AdsManager::ExtendAppOpenTime() {
    AppOpenTimer = gameClock().time + NextAppOpenDelay;
}

// Both timers move together, so a return to the foreground soon after a full-screen ad does not
// bring an app-open ad at once.
void AdsManager::ExtendAdsTime() {
    ExtendAppOpenTime();
    ExtendInterstitialTime();
}

// Asking changes the answer: the first call stores the key, so each later one returns false.
bool AdsManager::isFirstLaunch() {
    if (prefs().has("FirstLaunch")) return false;
    prefs().setInt("FirstLaunch", 1);
    return true;
}

void AdsManager::SetAppOpenAutoShow(bool value) {
    // The left test guards the right one: without `SkipFirstAppopen` the first-launch key is
    // neither read nor written.
    if (SkipFirstAppopen && isFirstLaunch()) return;
    Admob->ShowAppOpenOnLoad = value;
}

void AdsManager::ShowAppOpen() {
    if (IsForFamily) return;
    log::info("_APPOPEN_Appopen=PAUSED");
    // With the default delay of 2, an ad asked for at time 10 blocks further ones up to and
    // including 12.
    if (gameClock().time <= AppOpenTimer) return;
    log::info("_APPOPEN_Appopen=PAUSED_1");
    ExtendAppOpenTime();
    Admob->ShowAppOpen();
}

}  // namespace pipkin

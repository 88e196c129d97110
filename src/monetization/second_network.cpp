/*
 * Adapts the mediated ad network to the ad facade. Initialize copies the unit ids and starts the
 * network; its answer leads to onNetworkStarted, which registers the listeners and begins loading.
 * From then on, interstitials and rewarded videos go round in a circle: load, show, hidden, load
 * again. The banner has its own life, tracked by bannerCreated and bannerLoaded. Callbacks are
 * wrapped in posted before they are handed to the network.
 */
#include "monetization/second_network.h"

#include "monetization/ad_constants.h"
#include "monetization/ads_manager.h"
#include "monetization/analytics_manager.h"
#include "monetization/messages.h"
#include "monetization/thread_dispatcher.h"
#include "platform/application.h"
#include "platform/services/services.h"

namespace pipkin {
namespace {

using Self = AdNetworkAppLovin;

// The first rewarded load waits, while the interstitial is requested as soon as the network has
// started, so the two do not load at the same moment.
constexpr float kFirstRewardedLoadDelay = 5;
constexpr float kRetryDelay = 2;

MediatedAds& network() {
    return services().mediatedAds;
}

// The format is captured here because the callback itself receives only the ad's info.
auto revenueReporter(AdFormat format) {
    return posted([format](const MediatedAdInfo& info) { AnalyticsManager::ReportRevenue_Applovin(info, format); });
}

}  // namespace

void AdNetworkAppLovin::Initialize() {
    MonetizationLogger::Log("Initializing Applovin...");
    // AdsManager must exist and have its ids by now. The ids are copied, so changing them in the
    // manager later has no effect on the interstitial, rewarded and banner units used here.
    const AdsManager& ads = *AdsManager::Instance;
    interstitial.unit = ads.MaxInterstitial;
    rewarded.unit = ads.MaxRewarded;
    BannerID = ads.MaxBanner;

    MediatedAds::Setup setup{.key = ads.MaxSDKKey,
                             .adUnits = {interstitial.unit, rewarded.unit, BannerID, ads.MaxAppopen},
                             .verboseLogging = AdConstants::UseLogs(),
                             .ageRestricted = ads.IsForFamily};
    if (ads.TestAds) {
        // The advertising id may be unavailable. The network then starts without a test device,
        // even though test ads are asked for.
        if (const auto id = AdsManager::GetAdvertisingID()) setup.testDevices = {*id};
    }
    network().initialize(setup, posted(this, &Self::onNetworkStarted));
}

void AdNetworkAppLovin::onNetworkStarted() {
    // Set first, because has, HideBanner and DestroyBanner do nothing until it is true.
    isInitialized = true;
    // The rewarded listeners are registered before the delayed request, so that a failure of the
    // first load reaches onLoadFailed.
    InitializeRewardedAds();
    invoke(&Self::RequestRewardedAd, kFirstRewardedLoadDelay);
    InitializeBannerAds();
    InitializeInterstitialAds();
}

void AdNetworkAppLovin::InitializeBannerAds() {
    // A second call while the banner exists does nothing. DestroyBanner clears the flag, after
    // which this method can build a new one.
    if (std::exchange(bannerCreated, true)) return;
    const AdsManager& ads = *AdsManager::Instance;
    // Listening starts before the banner is created, so its first result is not missed. One
    // handler serves both outcomes, with the bound flag telling it which one came.
    network().listen(AdFormat::Banner, {.loaded = posted(this, &Self::onBannerResult, true),
                                        .loadFailed = posted(this, &Self::onBannerResult, false),
                                        .paid = revenueReporter(AdFormat::Banner)});
    network().createBanner({.unit = BannerID,
                            .position = ads.MaxBannerPos(),
                            .size = ads.bannerAdSize(),
                            .background = ads.BannerBgColor,
                            .extras = {{"adaptive_banner", "true"}}});
    network().startBannerRefresh();
}

void AdNetworkAppLovin::onBannerResult(bool loaded) {
    // The answer may have been on its way when the banner was destroyed.
    if (!bannerCreated) return;
    // The flag is updated before the hook runs, so a hook that looks at it sees the new state.
    // Either hook may be unset.
    bannerLoaded = loaded;
    const Action& hook = loaded ? AdsManager::Instance->OnMaxBannerLoaded : AdsManager::Instance->OnMaxBannerFailed;
    if (hook) hook();
}

void AdNetworkAppLovin::ShowBanner() {
    network().showBanner();
}

void AdNetworkAppLovin::HideBanner() {
    if (isInitialized && bannerCreated) network().hideBanner();
}

void AdNetworkAppLovin::DestroyBanner() {
    if (!isInitialized) return;
    // This is cleared even when there is no banner to destroy, so bannerLoaded cannot stay true
    // without one.
    bannerLoaded = false;
    if (!std::exchange(bannerCreated, false)) return;
    // The handlers are replaced with an empty set before the banner goes. A result already posted
    // is stopped by the bannerCreated test in onBannerResult.
    network().listen(AdFormat::Banner, {});
    network().destroyBanner();
}

void AdNetworkAppLovin::resume_banner_fun() {
    network().startBannerRefresh();
}

void AdNetworkAppLovin::InitializeInterstitialAds() {
    network().listen(AdFormat::Interstitial, {.loadFailed = posted(this, &Self::onLoadFailed, AdFormat::Interstitial),
                                              .hidden = posted(this, &Self::onInterstitialHidden),
                                              .paid = revenueReporter(AdFormat::Interstitial)});
    RequestInterstitial();
}

void AdNetworkAppLovin::InitializeRewardedAds() {
    network().listen(AdFormat::Rewarded, {.loadFailed = posted(this, &Self::onLoadFailed, AdFormat::Rewarded),
                                          .rewarded = posted(&*AdsManager::Instance, &AdsManager::InvokeReward),
                                          .hidden = posted(this, &Self::onRewardedHidden),
                                          .paid = revenueReporter(AdFormat::Rewarded)});
}

// Answers whether an ad of this kind is ready and, if asked to, requests one when it is not. A
// request made here does not help the current call, which still returns false; a later call sees
// the result.
bool AdNetworkAppLovin::has(Slot& slot, bool doRequest) {
    if (!isInitialized) return false;
    const bool ready = network().isReady(slot.format);
    // A ready ad proves that loading works, so the next failure may be retried again.
    if (ready) slot.retryOnFail = true;
    if (!ready && doRequest) (this->*slot.request)();
    return ready;
}

void AdNetworkAppLovin::onLoadFailed(AdFormat format) {
    Slot& slot = format == AdFormat::Rewarded ? rewarded : interstitial;
    // The flag allows one automatic retry. If a load fails, it is repeated after 2 seconds; if
    // that fails too, nothing more is scheduled until has finds a ready ad and sets the flag
    // again. Without this, a device that is offline would request an ad every 2 seconds.
    if (std::exchange(slot.retryOnFail, false)) invoke(slot.request, kRetryDelay);
}

void AdNetworkAppLovin::RequestInterstitial() {
    network().load(AdFormat::Interstitial, interstitial.unit);
}

void AdNetworkAppLovin::RequestRewardedAd() {
    network().load(AdFormat::Rewarded, rewarded.unit);
}

// Readiness is not checked here; has is the method that tells whether there is an ad to show.
void AdNetworkAppLovin::ShowInterstitial() {
    network().show(AdFormat::Interstitial);
}

void AdNetworkAppLovin::ShowRewardedAd() {
    network().show(AdFormat::Rewarded);
}

void AdNetworkAppLovin::onInterstitialHidden() {
    AnalyticsManager::ReportPlacementEvent(AdNetwork::Applovin, AdFormat::Interstitial);
    AdsManager::Instance->InvokeReward();
    resume_banner_fun();
    // The ad just shown is used up, so the next one is requested at once to be ready in time.
    RequestInterstitial();
}

// No reward is given here. It comes from the network's own rewarded event, registered in
// InitializeRewardedAds, so merely closing a video does not earn it.
void AdNetworkAppLovin::onRewardedHidden() {
    AnalyticsManager::ReportPlacementEvent(AdNetwork::Applovin, AdFormat::Rewarded);
    RequestRewardedAd();
}

}  // namespace pipkin

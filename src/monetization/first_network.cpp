/*
 * Drives one network's SDK for banners, medium rectangles, interstitials, rewarded and app-open
 * ads, turning its callbacks into state here, calls on AdsManager and revenue reports. Nothing
 * loads before onNetworkStarted fills in the unit IDs, because a blank ID stops a request. A
 * full-screen ad is shown once, and its closing requests the next. AdsManager::Instance has to
 * exist throughout, since `facade` dereferences it.
 */
#include "monetization/first_network.h"

#include "monetization/ad_constants.h"
#include "monetization/ads_manager.h"
#include "monetization/analytics_manager.h"
#include "monetization/consent_controller.h"
#include "monetization/messages.h"
#include "monetization/thread_dispatcher.h"
#include "platform/application.h"
#include "platform/log.h"
#include "platform/services/services.h"

namespace pipkin {
namespace {

using Self = AdNetworkAdmob;

constexpr float kFirstRewardedLoadDelay = 6;
constexpr AdSize kMrecSize{300, 250};
constexpr int kMostAppOpenRequests = 2;

AdsManager& facade() {
    return *AdsManager::Instance;
}

}  // namespace

void AdNetworkAdmob::Initialize() {
    MonetizationLogger::Log("Initializing Admob...");
    services().directAds.initialize(facade().AppID, facade().IsForFamily, posted(this, &Self::onNetworkStarted));
}

void AdNetworkAdmob::onNetworkStarted() {
    const AdsManager& ads = facade();
    isInitialized = true;
    adUnits = {{AdFormat::Banner, ads.BannerID},
               {AdFormat::MREC, ads.MrecID},
               {AdFormat::Interstitial, ads.InterstitialID},
               {AdFormat::Rewarded, ads.RewardedID},
               {AdFormat::AppOpen, ads.AppOpenID}};
    if (ads.TestAds) {
        // Overwrites each entry in place, so in test mode even a format with a blank ID of its own
        // gets a unit.
        for (auto& [format, unit] : adUnits) unit = AdConstants::GetAdmobTestID(format);
    } else {
        log::info("_APPOPEN_AssignIDs_{}", ads.AppOpenID);
    }

    if (!ads.IsForFamily) RequestAppOpenAd();
    if (BannerStatus) RequestBanner();
    RequestInterstitial();
    invoke(&Self::RequestRewardedAd, kFirstRewardedLoadDelay);
}

AdRequest AdNetworkAdmob::CreateAdRequest() {
    // "npa" set to "1" asks for non-personalized ads. The flag is read for each request, so a
    // changed consent affects the next load and not an ad already held.
    return {.extras = {{"npa", AdmobConsentController::isPersonalized() ? "0" : "1"}}};
}

void AdNetworkAdmob::onPaid(AdFormat format, const PaidValue& value) {
    AnalyticsManager::ReportRevenue_Admob(value, format, adUnits[format]);
}

void AdNetworkAdmob::ShowBanner() {
    if (!isInitialized) return;
    if (!bannerView) return RequestBanner();
    BannerStatus = true;
    bannerView->show();
}

void AdNetworkAdmob::HideBanner() {
    if (bannerView) bannerView->hide();
    BannerStatus = false;
}

void AdNetworkAdmob::DestroyBanner() {
    bannerView.reset();
    BannerStatus = false;
}

void AdNetworkAdmob::RequestBanner() {
    const std::string& unit = adUnits[AdFormat::Banner];
    if (unit.empty()) return;
    // The assignment releases any earlier view, so there is never more than one banner.
    bannerView = services().directAds.createView(AdFormat::Banner, unit, facade().bannerAdSize(), facade().BannerPos);
    bannerView->load(CreateAdRequest(), {.loaded = posted(this, &Self::onBannerLoaded),
                                         .loadFailed = posted(this, &Self::onBannerFailed),
                                         .paid = posted(this, &Self::onPaid, AdFormat::Banner)});
}

void AdNetworkAdmob::onBannerLoaded() {
    BannerStatusAdombIsloaded = true;
    // BannerStatus turns true only when ShowBanner finds an existing view. The first call merely
    // creates one, so its load ends hidden here; a second call before the load finishes keeps the
    // banner visible.
    if (!BannerStatus) HideBanner();
}

void AdNetworkAdmob::onBannerFailed() {
    BannerStatusAdombIsloaded = false;
    // Dropping the failed view makes the next ShowBanner request a new one instead of showing an
    // empty one.
    DestroyBanner();
}

void AdNetworkAdmob::ShowMREC() {
    if (!isInitialized) return;
    // Set before the branch because RequestMREC reads it when creating the view; a view that
    // already exists has to be moved.
    facade().MrecPos = AdPosition::TopRight;
    if (!mrecView) return RequestMREC();
    mrecView->moveTo(facade().MrecPos);
    mrecView->show();
}

void AdNetworkAdmob::HideMREC() {
    if (mrecView) mrecView->hide();
}

void AdNetworkAdmob::RequestMREC() {
    const std::string& unit = adUnits[AdFormat::MREC];
    if (unit.empty()) return;
    mrecView = services().directAds.createView(AdFormat::MREC, unit, kMrecSize, facade().MrecPos);
    mrecView->load(CreateAdRequest(), {.loaded = posted(this, &Self::onMrecLoaded),
                                       .loadFailed = posted(&facade(), &AdsManager::DestroyMREC),
                                       .paid = posted(this, &Self::onPaid, AdFormat::MREC)});
}

void AdNetworkAdmob::onMrecLoaded() {
    // Whether the rectangle is wanted is recorded in AdsManager and may have changed while it was
    // loading.
    if (!facade().MrecStatus) HideMREC();
}

bool AdNetworkAdmob::has(AdFormat format, bool doRequest) {
    if (!isInitialized) return false;
    if (held(format) && held(format)->canShow()) return true;
    // The load ends later, so the answer is still false and the caller has to ask again. A held ad
    // that cannot be shown is replaced this way too.
    if (doRequest) request(format);
    return false;
}

// Meant for interstitial and rewarded ads only: `held` maps anything that is not Rewarded to the
// interstitial slot, and app-open ads have their own path.
void AdNetworkAdmob::request(AdFormat format) {
    if (adUnits[format].empty()) return;
    // The old ad goes before the new one arrives, so `has` is false for this format in the
    // meantime.
    held(format).reset();
    services().directAds.load(format, adUnits[format], CreateAdRequest(), posted(this, &Self::hold, format));
}

void AdNetworkAdmob::hold(AdFormat format, Ad ad) {
    // A failed load arrives as null and leaves the slot empty with no retry; the next `has` call
    // with doRequest set starts one.
    if (ad) held(format) = std::move(ad);
}

FullScreenAd::Listener AdNetworkAdmob::listenerFor(AdFormat format) {
    return {.impression = posted([format] { AnalyticsManager::ReportPlacementEvent(AdNetwork::Admob, format); }),
            .paid = posted(this, &Self::onPaid, format)};
}

void AdNetworkAdmob::ShowInterstitial() {
    auto listener = listenerFor(AdFormat::Interstitial);
    listener.closed = posted(this, &Self::onInterstitialClosed);
    // With no ad held nothing happens, not even `closed`, so callers should check HasInterstitial
    // first.
    if (interstitialAd) interstitialAd->show(std::move(listener));
}

void AdNetworkAdmob::onInterstitialClosed() {
    facade().resume_banner_fun();
    // Closing an interstitial is enough to invoke the reward, whereas a rewarded ad leaves that to
    // `earned`.
    facade().InvokeReward();
    RequestInterstitial();
}

void AdNetworkAdmob::ShowRewardedAd() {
    auto listener = listenerFor(AdFormat::Rewarded);
    listener.earned = posted(&facade(), &AdsManager::InvokeReward);
    listener.closed = posted(this, &Self::RequestRewardedAd);
    if (rewardedAd) rewardedAd->show(std::move(listener));
}

void AdNetworkAdmob::RequestAppOpenAd() {
    const std::string& unit = adUnits[AdFormat::AppOpen];
    if (unit.empty()) return log::info("_APPOPEN_ID_NULL_");
    // Keeps ShowAppOpen from starting a second load; onAppOpenLoaded clears it on success and
    // failure alike.
    LoadingAppOpen = true;
    appOpenAd.reset();
    services().directAds.load(AdFormat::AppOpen, unit, CreateAdRequest(), posted(this, &Self::onAppOpenLoaded));
}

void AdNetworkAdmob::onAppOpenLoaded(Ad ad) {
    log::info("_APPOPEN_RETURN!!!ThreadDispatcher_{}", adUnits[AdFormat::AppOpen]);
    LoadingAppOpen = false;
    if (!ad) {
        log::info("_APPOPEN_RETURN!!!ThreadDispatcher_destroy");
        // ShowAppOpenOnLoad is left as it was, so a pending wish to show carries over to the next
        // load that succeeds.
        return DestroyAppOpen();
    }
    log::info("_APPOPEN_RETURN!!!+SHOWED_requested_AD_VAR");
    appOpenAd = std::move(ad);
    // Reading and clearing in one step lets a single load show itself; the reload after closing is
    // then just held.
    if (!std::exchange(ShowAppOpenOnLoad, false)) return;
    log::info("_APPOPEN_RETURN!!!+SHOWED_requested");
    ShowAppOpen();
}

void AdNetworkAdmob::ShowAppOpen() {
    if (!isInitialized || m_IsShowingAppOpenAd) return log::info("_APPOPEN_RETURN!!!NotInit");
    if (appOpenAd) {
        log::info("_APPOPEN_RETURN!!!+SHOWED");
        return appOpenAd->show({.opened = posted(this, &Self::onAppOpenOpened),
                                .closed = posted(this, &Self::onAppOpenClosed),
                                .failedToShow = posted(this, &Self::onAppOpenFailedToShow),
                                .paid = posted(this, &Self::onPaid, AdFormat::AppOpen)});
    }
    if (LoadingAppOpen) return;
    log::info("_APPOPEN_RETURN!!!+SHOWED_ELSE_PART");
    // Counts only loads wanted here, not those from start-up or after a close, and nothing resets
    // it. The first two calls to get this far start a load; from the third on, they return.
    if (++RequestCount > kMostAppOpenRequests) return;
    log::info("_APPOPEN_RETURN!!!+SHOWED_ELSE_PART_request");
    RequestAppOpenAd();
}

void AdNetworkAdmob::onAppOpenOpened() {
    log::info("_APPOPEN_SHOED+APPOPEN__");
    facade().HideAllBanners();
    m_IsShowingAppOpenAd = true;
}

void AdNetworkAdmob::onAppOpenClosed() {
    // Clears the showing flag, without which ShowAppOpen would refuse every later ad.
    DestroyAppOpen();
    RequestAppOpenAd();
    facade().OnAppOpenComplete();
    facade().ResumeAllBanners();
}

void AdNetworkAdmob::onAppOpenFailedToShow() {
    log::info("_APPOPEN_RETURN!!!+SHOWED_failed");
    // No reload starts here; the next ShowAppOpen asks for one, which counts towards the limit.
    // Banners need no resuming, as only onAppOpenOpened hides them.
    DestroyAppOpen();
}

void AdNetworkAdmob::DestroyAppOpen() {
    m_IsShowingAppOpenAd = false;
    // Empties the slot and logs only if an ad was there, so calling this with none held merely
    // clears the flag.
    if (std::exchange(appOpenAd, nullptr)) log::info("_APPOPEN_RETURN!!!ThreadDispatcher_destroy_fun");
}

}  // namespace pipkin

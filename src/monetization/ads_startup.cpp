/*
 * Brings up the ad, consent and analytics services in a fixed order, as a routine with pauses so
 * that the game keeps running meanwhile. `Initialize_AdNetworks` starts it once; it waits for a
 * connection, begins the remote settings, gathers and applies consent, and only then starts the
 * networks, reports and shows the banner. Each network must start after the consent has been
 * passed on. A return to the foreground takes a separate path, through the dispatcher to
 * `ShowAppOpen`.
 */
#include <array>

#include "core/kit/single_instance.h"
#include "monetization/ad_constants.h"
#include "monetization/ads_manager.h"
#include "monetization/analytics_manager.h"
#include "monetization/consent_controller.h"
#include "monetization/event_analytics.h"
#include "monetization/first_network.h"
#include "monetization/internet_panel.h"
#include "monetization/messages.h"
#include "monetization/remote_settings.h"
#include "monetization/second_network.h"
#include "monetization/thread_dispatcher.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/services/app_config.h"
#include "platform/services/consent.h"
#include "platform/services/device.h"

namespace pipkin {
namespace {

// On the real clock, so that a paused game does not stall the start-up.
constexpr Wait kStep{.seconds = 1, .realTime = true};
constexpr int kSmallDeviceMegabytes = 2048;

const char* consentStatusName() {
    constexpr std::array names{"Unknown", "Required", "NotRequired", "Obtained"};
    // The names must stand in the order of the status values; `at` throws on a value beyond them
    // instead of reading past the array.
    return names.at(std::size_t(services().consent.status()));
}

void logConsentResult(const ServiceError& error) {
    // An error's own text wins over the status line, which is built in either case.
    MonetizationLogger::Log(error.value_or(fmt::format("Consent is gathered with status : {}", consentStatusName())));
}

}  // namespace

void AdsManager::onCreated() {
    if (becomeSingleInstance(Instance, *this)) log::setEnabled(AdConstants::UseLogs());
}

void AdsManager::onStarted() {
    application().keepScreenAwake = true;
    ThreadDispatcher::Initialize();
}

void AdsManager::onAppPause(bool paused) {
    if (paused) return;
    log::info("The app is back in the foreground");
    ThreadDispatcher::Enqueue(call(this, &AdsManager::ShowAppOpen));
}

void AdsManager::Initialize_AdNetworks() {
    // The flag is set before any work, so a second call during the routine's waits starts nothing.
    // It means that start-up has begun, not that it has finished.
    if (std::exchange(Initialized, true)) {
        MonetizationLogger::LogError(fmt::format("Ads v{} already Initialized", Version));
        return;
    }
    InternetPanel->Initialize();
    services().gameAnalytics.initialize();
    services().gameAnalytics.followMediatedImpressions();
    start(Initialize_Routine());
    MonetizationLogger::Log(fmt::format("Initializing Ads v{}", Version));
}

Routine AdsManager::Initialize_Routine() {
    if (!AdConstants::InternetAvailable()) co_await WaitForInternet(kStep);
    // Comes before the networks because the choices below read `RemoteSettings`. The fetch need
    // not be over by then, as a stored or default record stands in.
    RemoteConfig->Initialize();
    FirebaseManager::Initialize();
    co_await Gather_Consent();
    ApplyConsentSettings();
    co_await kStep;
    Admob->Initialize();
    co_await kStep;
    if (MaxShouldInitialize()) Applovin->Initialize();
    co_await kStep;
    ReportAnalytics();
    // Makes the first interstitial wait a full delay too; the timer starts at 0, which would let
    // one through at once.
    ExtendInterstitialTime();
    co_await kStep;
    ShowBanner();
}

// Repeats only the network starts, without gathering or applying consent again.
Routine AdsManager::again_initialize_networks() {
    co_await kStep;
    Admob->Initialize();
    co_await kStep;
    if (MaxShouldInitialize()) Applovin->Initialize();
}

Routine AdsManager::WaitForInternet(Wait wait) {
    // Waits before it tests, so the caller checks the connection first to spare an online start
    // the extra second.
    do {
        co_await wait;
    } while (!AdConstants::InternetAvailable());
}

Routine AdsManager::Gather_Consent() {
    ConsentSettings->GatherConsent(TestAds, IsForFamily, posted(logConsentResult));
    // If ads may already start, the routine goes on without waiting for the form.
    if (!AdmobConsentController::CanInitializeAds()) co_await ConsentSettings->WaitForConsentForm();
}

void AdsManager::ApplyConsentSettings() {
    const bool personalized = AdmobConsentController::isPersonalized();
    const auto digit = [](bool flag) { return flag ? "1" : "0"; };
    // Both ad fields follow the one personalization answer: a player in the area who declined
    // gives "1", "0", "0".
    services().attribution.trackPartnerSharing("google_dma", {{"eea", digit(AdmobConsentController::isEurArea())},
                                                              {"ad_personalization", digit(personalized)},
                                                              {"ad_user_data", digit(personalized)}});
    FirebaseManager::UpdateConsentStatus();
    services().mediatedAds.setUserConsent(personalized);
    MonetizationLogger::Log("Applying Consent Settings.");
}

bool AdsManager::MaxShouldInitialize() {
    // The limit is inclusive: 2048 MB counts as small, 2049 does not. A refusal leaves both banner
    // callbacks unset.
    if (device().memoryMegabytes() <= kSmallDeviceMegabytes && !RemoteSettings().ShowMediationOn2GB) return false;
    // Set before the caller starts the network, so that its first banner result already finds
    // them.
    OnMaxBannerLoaded = call(this, &AdsManager::handOverToSecondBanner);
    OnMaxBannerFailed = call(this, &AdsManager::fallBackOnFirstBanner);
    return true;
}

void AdsManager::ReportAnalytics() {
    const char* personalized = trueOrFalse(AdmobConsentController::isPersonalized());
    MonetizationLogger::Log(fmt::format("isPersonalized = {}, isEurArea = {}", personalized,
                                        trueOrFalse(AdmobConsentController::isEurArea())));
    AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras,
                                        {"Monetization", "PersonalizedAds", personalized, consentStatusName()});

    const std::string& appVersion = services().config.version;
    // Sends the event once per change of the app's version, though the value it carries is the
    // version of the ad layer.
    if (prefs().getString("AppVersion") == appVersion) return;
    prefs().setString("AppVersion", appVersion);
    AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras, {"Monetization", "Version", Version});
}

void AdsManager::VisitPrivacyPolicy() {
    if (PrivacyPolicy.empty()) {
        MobileToast::Show("PrivacyPolicy is missing!", false);
    } else {
        device().openLink(PrivacyPolicy);
    }
}

std::optional<std::string> AdsManager::GetAdvertisingID() {
    return device().advertisingId();
}

float AdsManager::Ram() {
    // Scaling by 10 before rounding up keeps one decimal: 3000 MB gives 29.3, then 30, then 3.0.
    // The cast avoids a whole-number division.
    return std::ceil(float(device().memoryMegabytes()) * 10 / 1024) / 10;
}

}  // namespace pipkin

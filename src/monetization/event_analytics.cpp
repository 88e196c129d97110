/*
 * Starts event analytics through a dependency check, then loads its remote values through a chain
 * of callbacks: clear defaults, fetch, activate, read. Before the check succeeds, event codes and
 * remote fetches are dropped, whereas a consent update is remembered and delivered later. A failed
 * check leaves the service marked as not ready.
 */
#include "monetization/event_analytics.h"

#include "core/kit/single_instance.h"
#include "monetization/consent_controller.h"
#include "monetization/invariant_number.h"
#include "monetization/messages.h"
#include "monetization/thread_dispatcher.h"
#include "platform/application.h"
#include "platform/log.h"
#include "platform/services/analytics.h"
#include "platform/services/services.h"

namespace pipkin {
namespace {

PerRun<bool> consentIsWaiting{false};

void onDependenciesChecked(bool available) {
    if (!available) return;
    log::info("Enabling firebase Analytics");
    // Must be set before UpdateConsentStatus, which would otherwise only note the consent as
    // waiting again. A waiting consent is in turn handed over before collection is enabled, so
    // collection starts under the user's choice.
    FirebaseManager::hasInitialized = true;
    if (consentIsWaiting) FirebaseManager::UpdateConsentStatus();
    services().eventAnalytics.enableCollection();
    if (FirebaseInitialize::Instance) FirebaseInitialize::Instance->GetFireBaseRemortValue();
}

}  // namespace

void FirebaseManager::Initialize() {
    hasInitialized = false;
    services().eventAnalytics.checkDependencies(posted(onDependenciesChecked));
}

void FirebaseManager::UpdateConsentStatus() {
    // One assignment both records a call that came too early and clears the mark once the service
    // is ready.
    consentIsWaiting = !hasInitialized;
    if (consentIsWaiting) return;
    // The one stored answer decides all four consent settings.
    const bool granted = AdmobConsentController::isPersonalized();
    services().eventAnalytics.setConsent({granted, granted, granted, granted});
}

void FirebaseInitialize::onCreated() {
    becomeSingleInstance(Instance, *this);
}

void FirebaseInitialize::onStarted() {
    services().gameAnalytics.initialize();
}

void FirebaseInitialize::LogEventGame(std::string_view evt) {
    if (FirebaseManager::hasInitialized) services().eventAnalytics.logEvent(evt, {});
}

void FirebaseInitialize::GetFireBaseRemortValue() {
    if (!FirebaseManager::hasInitialized) return;
    services().analyticsConfig.clearDefaults(posted(this, &FirebaseInitialize::FetchDataAsync));
}

void FirebaseInitialize::FetchDataAsync() {
    services().analyticsConfig.fetch(posted(this, &FirebaseInitialize::FetchComplete));
}

void FirebaseInitialize::FetchComplete(const AnalyticsConfig::Fetch& fetch) {
    using Status = AnalyticsConfig::Status;
    // Fetched values take effect only on activation, so success returns here and reads them in
    // onActivated. The cases that break go on to read whatever is already active, and OtherFailure
    // reads nothing.
    switch (fetch.status) {
        case Status::Success:
            return services().analyticsConfig.activate(posted(this, &FirebaseInitialize::onActivated, fetch.time));
        case Status::OtherFailure: return;
        case Status::Throttled: log::info("Fetch throttled until {}", fetch.time); break;
        case Status::Error: log::info("Fetch failed for unknown reason"); break;
        case Status::Pending: log::info("Latest Fetch call still pending."); break;
    }
    GetRemoteData();
}

void FirebaseInitialize::onActivated(const std::string& fetchTime) {
    log::info("Remote data loaded and ready (last fetch time {}).", fetchTime);
    GetRemoteData();
}

void FirebaseInitialize::GetRemoteData() {
    const AnalyticsConfig& config = services().analyticsConfig;
    tortivo_event_panel = config.flag("tortivo_event_panel");
    max_or_admob_banner = config.flag("max_or_admob_banner");
    const auto threshold = parseInvariantNumber(config.text("revenue_maxValue"));
    // Without a valid number the previous threshold stays, 0.14 at first, though both flags above
    // have already been updated.
    if (!threshold) return;
    revenue_maxValue = float(*threshold);
    log::info("tortivo_event_panel: {}", trueOrFalse(tortivo_event_panel));
    log::info("max_or_admob_banner: {}", trueOrFalse(max_or_admob_banner));
}

}  // namespace pipkin

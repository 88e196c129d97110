/*
 * Runs one consent gathering as a race between the consent service's callbacks and a
 * frame-by-frame time-out, both of which end in `complete`. GatherConsent has to come before
 * WaitForConsentForm, whose loop lasts only while a gathering is in progress. The results go into
 * the preferences, where the static getters read them, so they carry over to later runs. The
 * button classes at the end let the user reopen the privacy options or visit the policy.
 */
#include "monetization/consent_controller.h"

#include <algorithm>

#include "core/kit/global_script.h"
#include "monetization/ads_manager.h"
#include "monetization/messages.h"
#include "monetization/thread_dispatcher.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/services/consent.h"
#include "platform/services/services.h"
#include "platform/ui.h"

namespace pipkin {
namespace {

constexpr std::string_view kPersonalizedKey = "UMP_isPersonalized";
constexpr std::string_view kEurAreaKey = "UMP_isEurArea";
constexpr std::string_view kInitializeAdsKey = "UMP_initializeAds";
constexpr float kFormTimeout = 10;
// Counted from 1, as the consent standard does.
constexpr std::array<std::size_t, 7> kPersonalizingPurposes{1, 2, 3, 4, 7, 9, 10};

// The values of `GameManager::ConsentInfo`.
constexpr int kPending = -1;
constexpr int kFinished = 1;

// Only a failed load matters here: it sets the game clock running and marks consent as finished.
// It does not call `complete`, so the gathering itself still ends through the show callback or the
// time-out.
void onFormLoaded(const ServiceError& error) {
    if (!error) return;
    gameClock().timeScale = 1;
    log::info("Load Consent Error Success");
    GameManager::ConsentInfo = kFinished;
}

}  // namespace

bool AdmobConsentController::isPersonalized() {
    // With nothing stored yet, the default of 1 counts as personalized.
    return prefs().getInt(kPersonalizedKey, 1) == 1;
}

bool AdmobConsentController::isEurArea() {
    return prefs().getInt(kEurAreaKey) == 1;
}

bool AdmobConsentController::CanInitializeAds() {
    return prefs().getInt(kInitializeAdsKey) == 1;
}

bool AdmobConsentController::PrivacyOptionsRequired() {
    return services().consent.privacyOptionsRequired();
}

void AdmobConsentController::GatherConsent(bool debugConsent, bool targetUnderAge, ServiceResult onComplete) {
    m_OnComplete = std::move(onComplete);
    isLoading = true;
    ConsentService::Request request{.underAgeOfConsent = targetUnderAge, .forceEea = debugConsent};
    if (debugConsent) request.testDevices = {TestDeviceID};
    services().consent.update(request, posted(this, &AdmobConsentController::onUpdated));
}

void AdmobConsentController::onUpdated(const ServiceError& error) {
    ConsentService& consent = services().consent;
    // No form is shown on either of these paths, and CheckPurposeConsent does not run, so the
    // stored flags keep their earlier values.
    if (error || consent.canRequestAds()) {
        GameManager::ConsentInfo = kFinished;
        return complete(error ? "Consent UpdateError : " + *error : error);
    }
    GameManager::ConsentInfo = kPending;
    // The count starts again with a limit of 10 seconds in place of the initial 5, so time spent
    // on the update is not taken from the form.
    timeout = 0;
    duration = kFormTimeout;
    if (AdsManager::Instance) AdsManager::Instance->SetAppOpenAutoShow(false);
    consent.loadForm(posted(onFormLoaded));
    consent.showFormIfRequired(posted(this, &AdmobConsentController::onFormDismissed));
}

void AdmobConsentController::onFormDismissed(const ServiceError& error) {
    // The flags must be worked out before `complete`, whose callback may read them through
    // isPersonalized.
    if (!error) CheckPurposeConsent();
    complete(error ? "Consent ShowError : " + *error : error);
    GameManager::ConsentInfo = kFinished;
    gameClock().timeScale = 1;
}

void AdmobConsentController::complete(const ServiceError& error) {
    // The callback runs before the preference is written, so during a device's first gathering
    // CanInitializeAds is still false inside it.
    if (m_OnComplete) m_OnComplete(error);
    // This is what lets WaitForConsentForm leave its loop, at its next check.
    isLoading = false;
    prefs().setInt(kInitializeAdsKey, 1);
}

Routine AdmobConsentController::WaitForConsentForm() {
    GameManager::ConsentInfo = kPending;
    while (isLoading) {
        // Adds a fixed tick per frame, so the limit counts frames and not measured time.
        timeout += kTickSeconds;
        if (timeout > duration) {
            // A time-out stores the cautious answer, not personalized, until a later
            // CheckPurposeConsent replaces it.
            prefs().setInt(kEurAreaKey, 0);
            prefs().setInt(kPersonalizedKey, 0);
            complete(fmt::format("Consent Timeout : Failed to get consent info within {:g} seconds.", duration));
            co_return;
        }
        co_await nextFrame();
    }
}

void AdmobConsentController::CheckPurposeConsent() {
    const std::string purposes = prefs().getString(kPurposeConsentsKey);
    const int gdprApplies = prefs().getInt(kGdprAppliesKey);
    MonetizationLogger::Log(fmt::format("PurposeConsents = {}, gdprApplies = {}", purposes, gdprApplies));
    // Character n - 1 holds purpose n, and a purpose beyond the end counts as refused.
    // "1111001011" grants all seven, since 5, 6 and 8 are not looked at, while "1111001" fails at
    // purpose 9.
    const auto granted = [&](std::size_t purpose) {
        return purpose <= purposes.size() && purposes[purpose - 1] == '1';
    };
    prefs().setInt(kEurAreaKey, gdprApplies == 1);
    prefs().setInt(kPersonalizedKey, std::ranges::all_of(kPersonalizingPurposes, granted));
}

void AdmobConsentController::ShowPrivacyOptionsForm(ServiceResult onComplete) {
    // The callback is captured by copy because the form closes after this method has returned. As
    // above, the flags are renewed before it runs.
    services().consent.showPrivacyOptions(posted([onComplete](const ServiceError& error) {
        if (!error) CheckPurposeConsent();
        onComplete(error);
    }));
}

void ConsentPreferences::SetActiveBtn() {
    SettingsBtn->object().setActive(AdmobConsentController::PrivacyOptionsRequired());
}

void ConsentPreferences::OpenSettings() {
    if (!AdsManager::Instance) return;
    if (LoadingPanel) LoadingPanel->setActive(true);
    // `self` is tested because this behaviour may be gone when the form closes;
    // ApplyConsentSettings is static and does not need it.
    AdsManager::Instance->ConsentSettings->ShowPrivacyOptionsForm(posted([self = Ref(this)](const ServiceError& error) {
        if (self) self->onFormClosed();
        // A changed answer counts even if the button's scene has gone meanwhile.
        if (error) {
            MonetizationLogger::LogError("Failed to show privacy options with error : " + *error);
        } else {
            AdsManager::ApplyConsentSettings();
        }
    }));
}

void ConsentPreferences::onFormClosed() {
    if (LoadingPanel) LoadingPanel->setActive(false);
    // Asks the service again, as the answer may have changed whether the button is required.
    SetActiveBtn();
}

void PrivacyPolicyBtn::VisitWebsite() {
    if (AdsManager::Instance) AdsManager::Instance->VisitPrivacyPolicy();
}

}  // namespace pipkin

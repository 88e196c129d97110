#pragma once

#include "platform/behaviour.h"
#include "platform/services/callbacks.h"

namespace pipkin {

class Button;

/// Gathers the user's consent, with a time-out, and condenses it into three stored flags.
class AdmobConsentController : public Behaviour {
public:
    std::string TestDeviceID;

    static bool isPersonalized();
    static bool isEurArea();
    /// Whether a gathering has ever ended on this device.
    static bool CanInitializeAds();
    static bool PrivacyOptionsRequired();

    /// `onComplete` runs a second time if the service answers after the time-out.
    void GatherConsent(bool debugConsent, bool targetUnderAge, ServiceResult onComplete);
    /// Ends when the gathering does, or times it out.
    Routine WaitForConsentForm();
    void ShowPrivacyOptionsForm(ServiceResult onComplete);
    /// Works the stored flags out from the values that the consent service has stored.
    static void CheckPurposeConsent();

private:
    void onUpdated(const ServiceError& error);
    void onFormDismissed(const ServiceError& error);
    void complete(const ServiceError& error);

    float timeout = 0;
    float duration = 5;
    bool isLoading = false;
    ServiceResult m_OnComplete;
};

/// A privacy-options button that shows only where the consent service requires one.
class ConsentPreferences : public Behaviour {
public:
    Ref<Button> SettingsBtn;
    Ref<Object> LoadingPanel;

    void OpenSettings();
    void SetActiveBtn();

private:
    void onStarted() override { SetActiveBtn(); }
    void onFormClosed();
};

/// A button that opens the privacy policy.
class PrivacyPolicyBtn : public Behaviour {
public:
    void VisitWebsite();
};

}  // namespace pipkin

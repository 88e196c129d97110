#pragma once

#include <string_view>
#include <vector>

#include "platform/services/callbacks.h"

namespace pipkin {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

/// Where the consent service leaves the user's answer in the preferences store.
inline constexpr std::string_view kPurposeConsentsKey = "IABTCF_PurposeConsents";
inline constexpr std::string_view kGdprAppliesKey = "IABTCF_gdprApplies";

/// Finds out whether the user has to be asked for consent, and asks.
class ConsentService {
public:
    struct Request {
        bool underAgeOfConsent = false;
        /// For testing: treats the listed devices as being in the EEA.
        bool forceEea = false;
        std::vector<std::string> testDevices;
    };

    virtual ~ConsentService() = default;
    virtual void update(const Request& request, ServiceResult done) = 0;
    virtual ConsentStatus status() const = 0;
    virtual bool privacyOptionsRequired() const = 0;
    virtual void loadForm(ServiceResult done) = 0;
    virtual void showFormIfRequired(ServiceResult dismissed) = 0;
    virtual void showPrivacyOptions(ServiceResult dismissed) = 0;

    bool canRequestAds() const { return status() == ConsentStatus::NotRequired || status() == ConsentStatus::Obtained; }
};

}  // namespace pipkin

#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "platform/services/callbacks.h"

namespace pipkin {

struct EventParameter {
    std::string name;
    std::variant<std::string, double> value;
};
using EventParameters = std::vector<EventParameter>;

/// Takes events with named parameters, once it has reported itself available.
class EventAnalytics {
public:
    static constexpr const char* kValueParameter = "value";
    static constexpr const char* kCurrencyParameter = "currency";

    struct Consent {
        bool adStorage, analyticsStorage, adUserData, adPersonalization;
    };

    virtual ~EventAnalytics() = default;
    virtual void checkDependencies(std::function<void(bool available)> done) = 0;
    virtual void enableCollection() = 0;
    virtual void setConsent(Consent consent) = 0;
    virtual void logEvent(std::string_view name, const EventParameters& parameters) = 0;
};

/// Takes events whose parameters are one JSON text, revenue records and error reports.
class EventService {
public:
    enum class AdType { Banner, MediumRectangle, Interstitial, Rewarded, Native, Other };
    struct AdRevenue {
        double revenue = 0;
        std::string currency;
        AdType type = AdType::Other;
        std::string network;
        std::string adUnit;
        std::optional<std::string> placement;
    };

    virtual ~EventService() = default;
    virtual void reportEvent(std::string_view name, std::string_view json) = 0;
    virtual void reportAdRevenue(const AdRevenue& record) = 0;
    virtual void reportError(std::string_view condition, std::string_view message) = 0;
};

/// Credits ad revenue to installs, and is told what may be shared with its partners.
class Attribution {
public:
    struct AdRevenue {
        std::string source;
        double revenue = 0;
        std::string currency;
        std::optional<std::string> network;
        std::optional<std::string> adUnit;
    };

    virtual ~Attribution() = default;
    virtual void trackAdRevenue(const AdRevenue& record) = 0;
    virtual void trackPartnerSharing(std::string_view partner, const EventParameters& options) = 0;
};

enum class ProgressionStatus { Start, Complete, Fail };

/// Takes design and progression events, and has remote configs of its own.
class PlayAnalytics {
public:
    virtual ~PlayAnalytics() = default;
    /// Calls after the first do nothing.
    virtual void initialize() = 0;
    virtual void followMediatedImpressions() = 0;
    virtual void designEvent(std::string_view name) = 0;
    virtual void progressionEvent(ProgressionStatus status, std::string_view name) = 0;

    virtual void notifyRemoteConfigsUpdated() = 0;
    virtual bool remoteConfigsReady() const = 0;
    virtual std::string remoteConfig(std::string_view key, std::string_view fallback) const = 0;
};

}  // namespace pipkin

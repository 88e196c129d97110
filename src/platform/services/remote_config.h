#pragma once

#include <string_view>

#include "platform/services/callbacks.h"

namespace pipkin {

/// Serves the app's configuration: the ad settings record and a few integers.
class RemoteSettingsService {
public:
    virtual ~RemoteSettingsService() = default;
    virtual void fetch(std::function<void(bool succeeded)> done) = 0;
    virtual std::string json(std::string_view key, std::string_view fallback) const = 0;
    /// Zero when the key is missing.
    virtual int integer(std::string_view key) const = 0;
};

/// The event-analytics service's own remote values. Fetched values are read only once they have been activated.
class AnalyticsConfig {
public:
    enum class Status { Success, Throttled, Error, OtherFailure, Pending };
    struct Fetch {
        Status status = Status::Pending;
        /// When the fetch was made or, if it was throttled, when the throttling ends.
        std::string time;
    };

    virtual ~AnalyticsConfig() = default;
    virtual void clearDefaults(ServiceCallback done) = 0;
    /// Always asks the server, never a cache.
    virtual void fetch(std::function<void(Fetch)> done) = 0;
    virtual void activate(ServiceCallback done) = 0;
    /// A missing key reads as false, or as an empty text.
    virtual bool flag(std::string_view key) const = 0;
    virtual std::string text(std::string_view key) const = 0;
};

}  // namespace pipkin

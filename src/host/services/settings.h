#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/services/ad_types.h"
#include "platform/services/app_config.h"

namespace pipkin {

using Warn = std::function<void(const std::string&)>;

/// What settings.json says. The stand-ins read it at the moment of use, so a test may change it during a run.
struct ServiceSettings {
    /// Whether a network has an ad to give, by format.
    struct Fill {
        bool banner = true, mrec = true, interstitial = true, rewarded = true, appOpen = true;

        bool has(AdFormat format) const;
    };
    enum class Region { Other, Eea };
    /// Ask waits for a tap on the form; Accept and Decline answer it; Error and Silent are a failing service.
    enum class Consent { Ask, Accept, Decline, Error, Silent };

    AppConfig app;
    bool online = true;
    int memoryMegabytes = 4096;
    float battery = 1;
    std::string language = "English";
    Region region = Region::Other;
    Consent consent = Consent::Ask;
    bool analyticsAvailable = true;
    Fill directFill;
    Fill mediatedFill;
};

/// What remote.json says, by service. Every value is kept as text, as a server would send it.
struct RemoteValues {
    using Table = std::map<std::string, std::string, std::less<>>;

    Table settings;
    Table analytics;
    Table gameAnalytics;
};

std::string valueOr(const RemoteValues::Table& table, std::string_view key, std::string_view fallback);

ServiceSettings readServiceSettings(const std::string& path, const Warn& warn);
RemoteValues readRemoteValues(const std::string& path, const Warn& warn);

}  // namespace pipkin

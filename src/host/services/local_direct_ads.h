#pragma once

#include "host/services/ad_screen.h"
#include "host/services/courier.h"
#include "host/services/settings.h"
#include "platform/services/direct_ads.h"

namespace pipkin {

/// Stands in for the first ad network.
class LocalDirectAds final : public DirectAds {
public:
    static constexpr std::string_view kName = "network 1";

    struct Load {
        AdFormat format;
        std::string unit;
        AdRequest request;
    };

    LocalDirectAds(const ServiceSettings& settings, Courier& courier, AdScreen& screen)
        : settings(settings), courier(courier), screen(screen) {}

    void initialize(const std::string& appId, bool underAgeOfConsent, ServiceCallback started) override;
    std::unique_ptr<AdView> createView(AdFormat format, const std::string& unit, AdSize size,
                                       AdPosition position) override;
    void load(AdFormat format, const std::string& unit, const AdRequest& request, LoadResult done) override;

    /// What the network has been told; the first is unset until it is started.
    std::optional<bool> taggedUnderAge;
    std::function<void(const Load&)> onLoad;

private:
    class View;
    class Ad;

    /// Calls `answer` on the main thread, a moment later, with whether the request was filled.
    void request(const Load& load, std::function<void(bool)> answer);

    const ServiceSettings& settings;
    Courier& courier;
    AdScreen& screen;
};

}  // namespace pipkin

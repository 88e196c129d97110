#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/services/ad_types.h"
#include "platform/services/callbacks.h"

namespace pipkin {

/// Who served an impression and what it paid, in US dollars.
struct MediatedAdInfo {
    double revenue = 0;
    std::string networkName;
    std::string adUnit;
};

/// The second ad network: a mediator that keeps one banner, one interstitial and one rewarded ad itself.
class MediatedAds {
public:
    struct Setup {
        std::string key;
        std::vector<std::string> adUnits;
        std::vector<std::string> testDevices;
        bool verboseLogging = false;
        bool ageRestricted = false;
    };
    struct Banner {
        std::string unit;
        AdPosition position = AdPosition::Bottom;
        AdSize size;
        Color background{0, 0, 0, 1};
        std::vector<std::pair<std::string, std::string>> extras;
    };
    struct Listener {
        ServiceCallback loaded, loadFailed, rewarded, hidden;
        std::function<void(MediatedAdInfo)> paid;
    };

    virtual ~MediatedAds() = default;
    virtual void setUserConsent(bool given) = 0;
    virtual void initialize(const Setup& setup, ServiceCallback started) = 0;
    /// Replaces the format's listener.
    virtual void listen(AdFormat format, Listener listener) = 0;

    virtual void load(AdFormat format, const std::string& unit) = 0;
    virtual bool isReady(AdFormat format) const = 0;
    virtual void show(AdFormat format) = 0;

    /// The banner starts to load at once and stays hidden until it is shown.
    virtual void createBanner(const Banner& banner) = 0;
    virtual void startBannerRefresh() = 0;
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    virtual void destroyBanner() = 0;
};

}  // namespace pipkin

#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/services/ad_types.h"
#include "platform/services/callbacks.h"

namespace pipkin {

struct AdRequest {
    std::map<std::string, std::string> extras;
};

/// What one impression paid, in millionths of the currency's unit.
struct PaidValue {
    std::int64_t micros = 0;
    std::string currency;
};

/// A banner or medium rectangle. It shows as soon as it has loaded, unless hidden, and goes when it is destroyed.
class AdView {
public:
    struct Listener {
        ServiceCallback loaded, loadFailed;
        std::function<void(PaidValue)> paid;
    };

    virtual ~AdView() = default;
    virtual void load(const AdRequest& request, Listener listener) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void moveTo(AdPosition position) = 0;
};

/// A loaded interstitial, rewarded or app-open ad, good for one showing.
class FullScreenAd {
public:
    struct Listener {
        ServiceCallback opened, impression, earned, closed, failedToShow;
        std::function<void(PaidValue)> paid;
    };

    virtual ~FullScreenAd() = default;
    virtual bool canShow() const = 0;
    virtual void show(Listener listener) = 0;
};

/// The first ad network: it serves all five formats and hands each ad over as an object.
class DirectAds {
public:
    /// Receives no ad when the load failed.
    using LoadResult = std::function<void(std::shared_ptr<FullScreenAd>)>;

    virtual ~DirectAds() = default;
    virtual void initialize(const std::string& appId, bool underAgeOfConsent, ServiceCallback started) = 0;
    virtual std::unique_ptr<AdView> createView(AdFormat format, const std::string& unit, AdSize size,
                                               AdPosition position) = 0;
    virtual void load(AdFormat format, const std::string& unit, const AdRequest& request, LoadResult done) = 0;
};

}  // namespace pipkin

#pragma once

#include "platform/behaviour.h"

namespace pipkin {

/// What the facade asks of either ad network's adapter.
class AdNetworkBase : public Behaviour {
public:
    /// Whether the network has reported that it has started.
    bool isInitialized = false;

    virtual void Initialize() = 0;
    /// Whether an ad is ready. If none is, `doRequest` starts a load.
    virtual bool HasInterstitial(bool doRequest) = 0;
    virtual bool HasRewarded(bool doRequest) = 0;
    /// Only once the matching `Has...` has answered true.
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewardedAd() = 0;
};

}  // namespace pipkin

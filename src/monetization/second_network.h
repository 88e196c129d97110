#pragma once

#include "monetization/ad_network.h"
#include "platform/services/mediated_ads.h"

namespace pipkin {

/// The second network's adapter, asked first for banners, interstitials and rewarded videos.
class AdNetworkAppLovin : public AdNetworkBase {
public:
    bool bannerCreated = false;
    bool bannerLoaded = false;

    void Initialize() override;

    void InitializeBannerAds();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    /// Restarts the banner's automatic refresh.
    void resume_banner_fun();

    bool HasInterstitial(bool doRequest) override { return has(interstitial, doRequest); }
    bool HasRewarded(bool doRequest) override { return has(rewarded, doRequest); }
    void ShowInterstitial() override;
    void ShowRewardedAd() override;
    void RequestInterstitial();
    void RequestRewardedAd();

private:
    /// A full-screen format. A failed load is retried once, and again only after an ad has been found ready.
    struct Slot {
        AdFormat format;
        void (AdNetworkAppLovin::*request)();
        std::string unit;
        bool retryOnFail = true;
    };

    void onNetworkStarted();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    bool has(Slot& slot, bool doRequest);
    void onLoadFailed(AdFormat format);
    void onBannerResult(bool loaded);
    void onInterstitialHidden();
    void onRewardedHidden();

    std::string BannerID;
    Slot interstitial{AdFormat::Interstitial, &AdNetworkAppLovin::RequestInterstitial};
    Slot rewarded{AdFormat::Rewarded, &AdNetworkAppLovin::RequestRewardedAd};
};

}  // namespace pipkin

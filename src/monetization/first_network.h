#pragma once

#include "monetization/ad_network.h"
#include "platform/services/direct_ads.h"

namespace pipkin {

/// The first network's adapter: the fall-back for banners and full-screen ads, and the only source of medium
/// rectangles and app-open ads. It holds at most one ad of each format.
class AdNetworkAdmob : public AdNetworkBase {
public:
    bool BannerStatusAdombIsloaded = false;
    bool ShowAppOpenOnLoad = false;

    void Initialize() override;
    static AdRequest CreateAdRequest();

    /// With no banner yet this only loads one, which stays hidden until the next call.
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void RequestBanner();

    void ShowMREC();
    void HideMREC();
    void DestroyMREC() { mrecView.reset(); }
    void RequestMREC();

    bool HasInterstitial(bool doRequest) override { return has(AdFormat::Interstitial, doRequest); }
    bool HasRewarded(bool doRequest) override { return has(AdFormat::Rewarded, doRequest); }
    void ShowInterstitial() override;
    void ShowRewardedAd() override;
    void RequestInterstitial() { request(AdFormat::Interstitial); }
    void RequestRewardedAd() { request(AdFormat::Rewarded); }

    void ShowAppOpen();
    void DestroyAppOpen();
    void RequestAppOpenAd();

private:
    using Ad = std::shared_ptr<FullScreenAd>;

    void onNetworkStarted();
    void onPaid(AdFormat format, const PaidValue& value);
    void onBannerLoaded();
    void onBannerFailed();
    void onMrecLoaded();

    bool has(AdFormat format, bool doRequest);
    void request(AdFormat format);
    void hold(AdFormat format, Ad ad);
    Ad& held(AdFormat format) { return format == AdFormat::Rewarded ? rewardedAd : interstitialAd; }
    FullScreenAd::Listener listenerFor(AdFormat format);
    void onInterstitialClosed();

    void onAppOpenLoaded(Ad ad);
    void onAppOpenOpened();
    void onAppOpenClosed();
    void onAppOpenFailedToShow();

    std::map<AdFormat, std::string> adUnits;
    std::unique_ptr<AdView> bannerView, mrecView;
    Ad interstitialAd, rewardedAd, appOpenAd;
    bool BannerStatus = false;
    bool m_IsShowingAppOpenAd = false;
    bool LoadingAppOpen = false;
    /// App-open loads that `ShowAppOpen` has wanted to start.
    int RequestCount = 0;
};

}  // namespace pipkin

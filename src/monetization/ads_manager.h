#pragma once

#include "platform/behaviour.h"
#include "platform/per_run.h"
#include "platform/services/ad_types.h"
#include "platform/services/ads_remote_settings.h"

namespace pipkin {

class AdmobConsentController;
class AdNetworkAdmob;
class AdNetworkAppLovin;
class AdNetworkBase;
class FetchAdsRemoteSettings;
class InternetPanelManager;

/// The one door between the game and its ad and consent services. No request ever blocks a scene: when nothing is
/// ready, nothing shows. The game also runs without it, so test `Instance` first.
class AdsManager : public Behaviour {
public:
    enum class BannerWidth { Full, Half };

    static constexpr std::string_view Version = "3.0.0";
    static constexpr std::string_view Release_Date = "June 07, 2024";
    static constexpr AdFormat InterstitialType = AdFormat::Interstitial;

    static inline Ref<AdsManager> Instance;
    /// Whether the idle countdown is running.
    static inline PerRun<bool> ShowAd_inGame{false};
    /// Raised after a successful fetch of the remote settings.
    static inline PerRun<Signal<>> callBack_remoteValueFetch;

    /// The fetched record, else the one stored by an earlier run, else the defaults. Needs no facade.
    static AdsRemoteSettings& RemoteSettings();
    static void SetRemoteSettings(const AdsRemoteSettings& record);

    // Set by the builder.
    bool SkipFirstAppopen = true;
    bool IsForFamily = false;
    bool TestAds = false;
    Ref<AdNetworkAdmob> Admob;
    Ref<AdNetworkAppLovin> Applovin;
    Ref<AdmobConsentController> ConsentSettings;
    Ref<InternetPanelManager> InternetPanel;
    Ref<FetchAdsRemoteSettings> RemoteConfig;
    std::string AppID, BannerID, MrecID, InterstitialID, RewardedID, AppOpenID;
    std::string MaxSDKKey, MaxBanner, MaxInterstitial, MaxRewarded, MaxAppopen;
    Color BannerBgColor{0, 0, 0, 1};
    BannerWidth BannerSize = BannerWidth::Full;
    AdPosition BannerPos = AdPosition::Bottom;
    AdPosition MrecPos = AdPosition::BottomLeft;
    std::string PrivacyPolicy;
    int NextAppOpenDelay = 2;

    bool Initialized = false;
    /// Whether the game wants the banner, and the medium rectangle, on screen.
    bool BannerStatus = false;
    bool MrecStatus = false;
    Signal<> OnAppOpenComplete;
    /// Set only when the second network is to start.
    Action OnMaxBannerLoaded, OnMaxBannerFailed;

    // Start-up (ads_startup.cpp).
    void Initialize_AdNetworks();
    Routine again_initialize_networks();
    static void ApplyConsentSettings();
    void VisitPrivacyPolicy();
    static std::optional<std::string> GetAdvertisingID();
    /// In gigabytes, rounded up to one decimal.
    static float Ram();

    // Banner and medium rectangle (ads_banners.cpp).
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void RepositionBanner(AdPosition pos, BannerWidth width);
    /// Makes room for an overlay; `ResumeAllBanners` brings the banner back if it was wanted.
    void HideAllBanners();
    void ResumeAllBanners();
    void resume_banner_fun();
    void ShowMREC();
    void HideMREC();
    void DestroyMREC();
    void RepositionMREC(AdPosition newPos);
    AdPosition MaxBannerPos() const;
    AdSize bannerAdSize() const;

    // Full-screen ads (ads_full_screen.cpp).
    /// A paced interstitial. `onReward` runs when it closes.
    void SHOW_INTERSTITIAL_1_5_2_Build(std::string_view placementName, Action onReward);
    void SHOW_INTERSTITIAL_1_5_2_Build_FIXED(Action onReward, std::string_view placementName);
    void ShowInterstitials(const Action& /*onReward*/, std::string_view /*placementName*/) {}
    static void call_back_fun_after_interstitial() {}
    /// A video whose reward is always `rewardedVideoCallBack`.
    void ShowRewardedVideo(std::string_view Placemnt, const Action& ignored = {});
    void ShowRewarded(Action UserReward, std::string_view placementName);
    /// Runs and clears the callback of the last request.
    void InvokeReward();
    /// Unlocks the item that asked for the video (rewards.cpp).
    void rewardedVideoCallBack();

    bool HasInterstitial();
    bool HasInterstitialFixed();
    bool ReadyForNextInterstitial() const;
    bool HasRewarded();
    bool HasAnyRewarded();
    bool IsRewardedVideoAvailbale();

    void ExtendInterstitialTime();
    void ResetInterstitialTime() { InterstitialTimer = 0; }
    void ExtendAppOpenTime();
    void ExtendAdsTime();

    void SetAppOpenAutoShow(bool value);
    void ShowAppOpen();
    /// True the first time it is asked on an installation.
    static bool isFirstLaunch();

private:
    using Readiness = bool (AdNetworkBase::*)(bool);

    void onCreated() override;
    void onStarted() override;
    void onAppPause(bool paused) override;

    Routine Initialize_Routine();
    Routine Gather_Consent();
    static Routine WaitForInternet(Wait wait);
    bool MaxShouldInitialize();
    static void ReportAnalytics();

    void handOverToSecondBanner();
    void fallBackOnFirstBanner();

    void ShowInterstitial();
    Ref<AdNetworkBase> readyNetwork(Readiness has, bool doRequest);
    void Reset_inter_bool() { isInterstitialCalled = false; }
    void Reset_rew_bool() { isRewardedCalled = false; }

    bool BannerWasActive = false;
    Action OnRewardComplete;
    bool isInterstitialCalled = false;
    bool isRewardedCalled = false;
    /// The game times after which the next such ad may show.
    double InterstitialTimer = 0;
    double AppOpenTimer = 0;
};

/// Offers a paced interstitial, placed under the active scene's name unless given another. Nothing without the facade.
void offerInterstitial(std::string_view placementName = {});

}  // namespace pipkin

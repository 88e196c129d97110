#pragma once

namespace pipkin {

/// The record that the remote settings service holds under "AdsSettings".
struct AdsRemoteSettings {
    bool ShowInternetPopup = true;
    bool ShowMediationOn2GB = true;
    int NextInterstitialDelay = 30;
    bool inGameAds = false;
    bool hideBigBannerBool = false;
    /// Zero prefers the second network's banner; anything else uses only the first network's.
    int BannerZeroMeanxMax = 0;
    int tortivoEventTest = 0;
    bool isTargetFPS_60_New = false;
    bool TargetFPS_2GB_New = false;
    int isEnableIdleAds = 1;
    int IdleAdsTimerThreshold = 30;
    int shopping_scene_test = 0;

    /// Calls visit(key, field) for every field, in the order of the record's JSON form.
    template <class Visitor>
    void forEachField(Visitor visit) {
        visit("ShowInternetPopup", ShowInternetPopup);
        visit("ShowMediationOn2GB", ShowMediationOn2GB);
        visit("NextInterstitialDelay", NextInterstitialDelay);
        visit("inGameAds", inGameAds);
        visit("hideBigBannerBool", hideBigBannerBool);
        visit("BannerZeroMeanxMax", BannerZeroMeanxMax);
        visit("tortivoEventTest", tortivoEventTest);
        visit("isTargetFPS_60_New", isTargetFPS_60_New);
        visit("TargetFPS_2GB_New", TargetFPS_2GB_New);
        visit("isEnableIdleAds", isEnableIdleAds);
        visit("IdleAdsTimerThreshold", IdleAdsTimerThreshold);
        visit("shopping_scene_test", shopping_scene_test);
    }
};

}  // namespace pipkin

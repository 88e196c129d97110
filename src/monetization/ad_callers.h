#pragma once

#include "platform/behaviour.h"
#include "platform/per_run.h"

// Small parts that talk to the ad facade at fixed moments of their object's life. None needs the facade to exist.

namespace pipkin {

/// Passes a tap on its object on as a message.
class AdsClick : public Behaviour {
public:
    Ref<Object> TragetObject;
    std::string SendMessageToTraget;

private:
    void onUpdate() override;
};

/// Swaps the banner for the medium rectangle while its panel is up.
class BiggBanner : public Behaviour {
public:
    /// The first two such panels of a run close at once.
    bool oneTime = false;
    /// Waits half a second first.
    bool ispresistant = false;

    void ShowBigBanner();

private:
    void onEnabled() override;
    void onDisabled() override;

    static inline PerRun<int> stTime{0};
};

/// Hides the banner when its panel opens and shows the medium rectangle a second later.
class bannerHideShow : public Behaviour {
public:
    void ShowBigBanner();

private:
    void onEnabled() override;
    void onDisabled() override;
};

/// Marks a place for an interstitial in the log; it asks for none.
class InterstialAdCaller : public Behaviour {
public:
    enum class Adspref { none, ShowAds };

    /// 1 from the first call of the run on.
    static inline PerRun<int> secondtime2{0};
    Adspref preference = Adspref::none;

    void onStarted() override;
};

/// Marks a place for an ad in the log; it asks for none.
class SimpleAdCall : public Behaviour {
    void onEnabled() override;
};

/// Offers a paced interstitial each time it becomes active while the device is online.
class ShowInterstitial : public Behaviour {
    void onEnabled() override;
    void onUpdate() override;
};

/// Offers a paced interstitial when it is first active.
class ShowAdmobStaticAd : public Behaviour {
    void onStarted() override;
};

/// Counts becoming active as a finished task step.
class showInterstitialNadrel : public Behaviour {
    void onEnabled() override;
};

/// Counts becoming inactive as a finished task step.
class showCounterAdOnDisable : public Behaviour {
    void onDisabled() override;
};

/// A loading overlay inside a scene. From the second of the run on, it brings the medium rectangle with it.
class loadingScene : public Behaviour {
public:
    /// Closing switches the overlay's whole tree off.
    bool pastaScene = false;
    bool ShowStaticAd = false;
    /// Each may be empty.
    Ref<Object> Crosspormotion, Logo, Gameplay, Loading;

    void wait_fun();
    void TapToCountinue();

private:
    void onEnabled() override;
    void onDisabled() override;

    static inline PerRun<bool> isFirstTime{true};
};

/// Keeps its object across scenes. A second one takes the first off duty, and is not kept itself.
class ShowBannerQV : public Behaviour {
public:
    static inline Ref<ShowBannerQV> instance;

private:
    void onCreated() override;
};

/// Markers that a scene may carry, without effect.
class BannerHideShow : public Behaviour {};
class HideBand : public Behaviour {
public:
    void HideBannerBand() {}
    void ShowBannerBand() {}
};

}  // namespace pipkin

/*
 * Assembles the long-lived monetization objects and fills them from the app config. The ad facade
 * is built first and wired to its adapters, then come the remote switches, which subscribe to the
 * signal that FetchAdsRemoteSettings raises after a successful fetch. Nothing here starts a
 * network or a fetch; the objects are only created, linked and given their ids.
 */
#include "monetization/persistent_services.h"

#include "core/dialogs/system_dialogs.h"
#include "monetization/ab_tests.h"
#include "monetization/ads_manager.h"
#include "monetization/ads_values.h"
#include "monetization/consent_controller.h"
#include "monetization/event_analytics.h"
#include "monetization/first_network.h"
#include "monetization/internet_panel.h"
#include "monetization/remote_settings.h"
#include "monetization/second_network.h"
#include "monetization/surface_ads.h"
#include "platform/platform.h"
#include "platform/services/app_config.h"
#include "platform/services/services.h"

namespace pipkin {
namespace {

// Needs ads.ConsentSettings to be set already, since it writes the test device through it. That is
// why addFacade calls it last.
void configure(AdsManager& ads, const AppConfig& config) {
    ads.IsForFamily = config.isForFamily;
    ads.TestAds = config.testAds;
    ads.PrivacyPolicy = config.links.privacyPolicy;
    ads.ConsentSettings->TestDeviceID = config.consentTestDevice;
    ads.BannerPos = AdPosition::Top;
    ads.BannerSize = AdsManager::BannerWidth::Half;

    // There are two sets of ids, one for each way of getting ads. These come from the direct
    // units, and the Max fields below come from the mediated units, which have no MREC entry here.
    ads.AppID = config.directUnits.account;
    ads.BannerID = config.directUnits.banner;
    ads.MrecID = config.directUnits.mrec;
    ads.InterstitialID = config.directUnits.interstitial;
    ads.RewardedID = config.directUnits.rewarded;
    ads.AppOpenID = config.directUnits.appOpen;

    // AdNetworkAppLovin::Initialize reads these fields once, so they have to be in place before it
    // runs.
    ads.MaxSDKKey = config.mediatedUnits.account;
    ads.MaxBanner = config.mediatedUnits.banner;
    ads.MaxInterstitial = config.mediatedUnits.interstitial;
    ads.MaxRewarded = config.mediatedUnits.rewarded;
    ads.MaxAppopen = config.mediatedUnits.appOpen;
}

void addFacade(Node holder, const AppConfig& config) {
    auto& ads = holder.add<AdsManager>();
    ads.Admob = holder.add<AdNetworkAdmob>();
    ads.Applovin = holder.add<AdNetworkAppLovin>();
    ads.ConsentSettings = holder.add<AdmobConsentController>();
    ads.RemoteConfig = holder.add<FetchAdsRemoteSettings>();
    ads.InternetPanel = holder.add<InternetPanelManager>();
    // The manager builds its panel through this function on demand, so no panel exists until the
    // connection is first found missing.
    ads.InternetPanel->panelTemplate = noInternetPanelTemplate();
    configure(ads, config);
}

void addRemoteSwitches(Node holder) {
    // The signal connected below calls into the tests component, so its object has to outlive the
    // scene in which it was built.
    holder->keepAcrossScenes();
    holder.add<ABTest_Script>();
    auto& tests = holder.add<CustomEventTest>();
    for (const auto rule : {&CustomEventTest::IceCreamMainLevelSelectTest, &CustomEventTest::IceCreamLevelSelectTest,
                            &CustomEventTest::BurgerSelectionTest, &CustomEventTest::GetIceCreamInAppTestSetting}) {
        // The rules run when a fetch has succeeded, after ParseData has dealt with the downloaded
        // data, so they can read RemoteSettings. After a failed fetch they are not run.
        AdsManager::callBack_remoteValueFetch->connect(call(tests, rule));
    }
}

}  // namespace

void addPersistentServices(Stage& stage) {
    // Makes a repeated call harmless: with a manager in place, nothing is built twice and no rule
    // is connected a second time.
    if (AdsManager::Instance) return;
    const AppConfig& config = services().config;
    addFacade(stage.root("AdsManager"), config);
    addRemoteSwitches(stage.root("RemoteSwitches"));
    stage.root("EventAnalytics").add<FirebaseInitialize>();
    stage.root("SurfaceAds").add<GadsmeInit>();

    // The privacy link is held in two places, here and in AdsManager::PrivacyPolicy. Both are
    // filled from the same config entry, so change it there.
    auto& links = stage.root("AdsValues").add<AdsValues>();
    links.moreGames = config.links.moreGames;
    links.privacypolicy = config.links.privacyPolicy;
}

}  // namespace pipkin

/*
 * Drives the ad formats through ads() and checks which network, if any, ends up on screen. A test
 * decides what each network can fill, moves time forward with run, and then sits through, earns or
 * abandons the ad that shows. The callbacks only raise the counters closings and rewards, so a
 * callback that runs too often or for an ad that never showed is noticed. mediatedFill governs the
 * network called kSecond and directFill the one called kFirst.
 */
#include "monetization/ads_test.h"

namespace pipkin {
namespace {

using testing::ElementsAre;

class Formats : public AdsTest {
protected:
    /// Asks for an interstitial, sits through it, and returns the network that showed it, if one did.
    std::string_view tryInterstitial() {
        ads().SHOW_INTERSTITIAL_1_5_2_Build("Here", [this] { ++closings; });
        // The name has to be read while the card is up, because sitting through the ad closes it.
        const std::string_view network = cardNetwork();
        if (adIsShowing()) sitThroughAd();
        return network;
    }
    // This only asks. Whether the video is earned, abandoned or never appears is left to the test.
    void askForVideo() {
        ads().ShowRewarded([this] { ++rewards; }, "Item");
    }
    void leaveAndReturn() {
        send(InputEvent::Kind::Pause);
        send(InputEvent::Kind::Resume);
        tick(2);
    }

    int closings = 0;
    int rewards = 0;
};

TEST_F(Formats, InterstitialsKeepThirtySecondsFromTheStartFromEachOtherAndFromAVideo) {
    launchRoom();
    // The first wait does not begin at the launch itself: a request after 32 seconds is still
    // refused and one after 34 succeeds. The refused request does not start the wait anew.
    run(32);
    EXPECT_EQ(tryInterstitial(), "");
    run(2);
    EXPECT_EQ(tryInterstitial(), kSecond);
    run(29);
    EXPECT_EQ(tryInterstitial(), "");
    run(2);
    askForVideo();
    earnVideo();
    // The video restarts the wait as an interstitial does: 29 seconds after it is too early, 31 is
    // enough.
    run(29);
    EXPECT_EQ(tryInterstitial(), "");
    run(2);
    EXPECT_EQ(tryInterstitial(), kSecond);
    // Five requests showed two ads. The refused ones neither call back nor, as the next check
    // shows, report a placement.
    EXPECT_EQ(closings, 2);
    EXPECT_THAT(paramsOf("Placements"),
                ElementsAre(R"({"Interstitial":"Here"})", R"({"Rewarded":"Item"})", R"({"Interstitial":"Here"})"));
}

TEST_F(Formats, TheFirstNetworkStepsInWhenTheSecondHasNothing) {
    settings.mediatedFill = {false, false, false, false, false};
    // A delay of one second spares the test the usual thirty between interstitials.
    remote.settings["AdsSettings"] = R"({"NextInterstitialDelay":1})";
    launchAndSettle();
    ads().ShowMREC();
    run(1);
    EXPECT_TRUE(rectangleIsShowing());
    EXPECT_EQ(tryInterstitial(), kFirst);
    EXPECT_EQ(closings, 1);
    // The rectangle was up before the interstitial and is gone after it.
    EXPECT_FALSE(rectangleIsShowing());
    askForVideo();
    EXPECT_EQ(cardNetwork(), kFirst);
    earnVideo();
    EXPECT_EQ(rewards, 1);

    // An empty value restores the default fill, but the second network has nothing loaded yet.
    outside().settings.mediatedFill = {};
    run(2);
    // The result is ignored on purpose: what matters is the load this request starts, which has
    // two seconds to finish before the next one.
    tryInterstitial();
    run(2);
    EXPECT_EQ(tryInterstitial(), kSecond) << "a request that finds nothing starts a load";
}

TEST_F(Formats, AFailedLoadOfTheSecondNetworkIsRetriedOnceAndNothingReadyShowsNothing) {
    settings.mediatedFill = settings.directFill = {false, false, false, false, false};
    launchRoom();
    std::vector<double> loads;
    // Only interstitial loads are timed, since other formats load in the same period.
    outside().mediatedAds.onLoad = [&](AdFormat format) {
        if (format == AdFormat::Interstitial) loads.push_back(gameClock().time);
    };
    run(40);
    // Forty seconds leave ample room for a third attempt, so exactly two loads means a single
    // retry. The 2.3 seconds between them include the time the first load took to fail.
    ASSERT_EQ(loads.size(), 2);
    EXPECT_NEAR(loads[1] - loads[0], 2.3, 0.1);

    EXPECT_EQ(tryInterstitial(), "");
    askForVideo();
    run(1);
    EXPECT_EQ(closings + rewards, 0);
    // A request that showed nothing has not used up the interval, so the next one may try at once.
    EXPECT_TRUE(ads().ReadyForNextInterstitial());
}

TEST_F(Formats, ACardPausesTheAppAndAVideoEarnsOnlyIfWatched) {
    launchAndSettle();
    askForVideo();
    run(0.5f);
    const double pausedAt = gameClock().time;
    // Half a second in, a tap does not close a video, and the game clock has not moved since the
    // card opened.
    tap({0, 0});
    EXPECT_TRUE(adIsShowing());
    EXPECT_EQ(gameClock().time, pausedAt);
    abandonVideo();
    EXPECT_FALSE(engine().paused());
    EXPECT_EQ(rewards, 0);

    askForVideo();
    EXPECT_FALSE(adIsShowing()) << "the last one is still in flight";
    // A request made straight after an abandoned video is dropped, not queued; a second later a
    // new one is accepted.
    run(1);
    askForVideo();
    earnVideo();
    EXPECT_EQ(rewards, 1);

    // Without this the video just watched would hold the interstitial back for its thirty seconds.
    ads().ResetInterstitialTime();
    offerInterstitial();
    run(0.5f);
    ASSERT_TRUE(adIsShowing());
    // The same early tap that left the video open does close an interstitial.
    tap({0, 0});
    EXPECT_FALSE(adIsShowing());
}

TEST_F(Formats, OfflineAVideoGivesAToastAndAnInterstitialNothing) {
    launchAndSettle();
    outside().settings.online = false;
    askForVideo();
    EXPECT_EQ(outside().toast.message(), "Sorry, No Internet Connection!");
    // This rules out the interval as the reason for getting nothing, leaving only the missing
    // connection.
    ads().ResetInterstitialTime();
    EXPECT_EQ(tryInterstitial(), "");
}

TEST_F(Formats, TheBannerIsHandedBetweenTheNetworks) {
    settings.mediatedFill.banner = false;
    launchAndSettle();
    EXPECT_EQ(bannerNetwork(), "") << "the first request only loads the first network's banner";
    ads().ShowBanner();
    EXPECT_EQ(bannerNetwork(), kFirst);

    outside().settings.mediatedFill.banner = true;
    // The second network looks for a banner again after this period, so a change of fill shows on
    // screen only then. Whichever way the fill changes, the other network's banner gives way.
    run(LocalMediatedAds::kBannerRefreshSeconds);
    EXPECT_EQ(bannerNetwork(), kSecond);
    outside().settings.mediatedFill.banner = false;
    run(LocalMediatedAds::kBannerRefreshSeconds);
    EXPECT_EQ(bannerNetwork(), kFirst);

    ads().HideBanner();
    outside().settings.mediatedFill.banner = true;
    run(LocalMediatedAds::kBannerRefreshSeconds);
    EXPECT_EQ(bannerNetwork(), "") << "a banner that loads while none is wanted stays hidden";
}

TEST_F(Formats, ReturningToTheAppShowsAnAppOpenAdUnlessItIsForFamilies) {
    launchAndSettle();
    leaveAndReturn();
    // The app counts as one for families by default, so this first return brings nothing.
    EXPECT_FALSE(adIsShowing());

    settings.app.isForFamily = false;
    launchAndSettle();
    leaveAndReturn();
    ASSERT_TRUE(adIsShowing());
    sitThroughAd();
    EXPECT_EQ(bannerNetwork(), kSecond);

    run(3);
    askForVideo();
    earnVideo();
    EXPECT_FALSE(adIsShowing()) << "coming back from a video is no reason for another ad";
}

TEST_F(Formats, EveryButtonOfTheTestSceneDoesItsJob) {
    // In this region a stored consent string stands for an earlier answer, so no form covers the
    // scene, and the privacy options still have an answer to change.
    settings.region = ServiceSettings::Region::Eea;
    saved.setString(kPurposeConsentsKey, "11111111111");
    launch("AdTestScene");
    run(10);
    const auto push = [this](std::string_view name) {
        tap(object(name));
        run(0.6f);
    };
    // The rows run in order on one scene and each starts from the state the last one left. "Show
    // banner" after "Destroy banner" proves that a destroyed banner can be made again, and the
    // rectangle rows must leave the banner alone.
    for (const auto& [button, banner, rectangle] :
         std::vector<std::tuple<const char*, bool, bool>>{{"Hide banner", false, false},
                                                          {"Show banner", true, false},
                                                          {"Destroy banner", false, false},
                                                          {"Show banner", true, false},
                                                          {"Show MREC", true, true},
                                                          {"Hide MREC", true, false},
                                                          {"Show MREC", true, true},
                                                          {"Destroy MREC", true, false}}) {
        push(button);
        EXPECT_EQ(!bannerNetwork().empty(), banner) << button;
        EXPECT_EQ(rectangleIsShowing(), rectangle) << button;
    }
    push("Rewarded");
    earnVideo();
    EXPECT_EQ(object("RewardCounter").get<Text>()->text, "Reward Count : 1");
    push("Reload scene");
    // The count lives in the scene, so reloading starts it again from zero.
    EXPECT_EQ(object("RewardCounter").get<Text>()->text, "Reward Count : 0");
    push("Privacy policy");
    EXPECT_EQ(outside().toast.message(), "PrivacyPolicy is missing!");

    push("Please wait");
    EXPECT_TRUE(findObject("PleaseWaitText"));
    EXPECT_TRUE(runUntil([] { return bool(findObject("ThankYouText")); }));
    EXPECT_TRUE(runUntil([] { return !findObject("PleaseWaitPanel"); }));

    push("Privacy options");
    tapView(ConsentForm::kDeclineButton);
    tick(2);
    // The decline overrides the stored consent the scene was launched with.
    EXPECT_EQ(outside().mediatedAds.userConsent, false);
}

}  // namespace
}  // namespace pipkin

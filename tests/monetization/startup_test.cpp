/*
 * Follows a launch from the first connection check through consent, both ad networks and analytics
 * to the first banner. Each step shows up as a value in outside() or as a reported event, and the
 * tests time when it appears. They then disturb the sequence with no connection, a silent consent
 * service, an unanswered form, a small device or a splash scene. Several tests launch twice with
 * the same saved, since a stored answer or an earlier launch changes what happens next.
 */
#include "core/hub/scenes/popups.h"
#include "monetization/ads_test.h"
#include "monetization/consent_controller.h"
#include "monetization/event_analytics.h"
#include "monetization/splash_manager.h"

namespace pipkin {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Consent = ServiceSettings::Consent;

class StartUp : public AdsTest {
protected:
    // Real time is returned because the game's own clock can be stopped, as it is under the
    // no-internet panel. If the condition is never met the test fails, but the time reached is
    // still returned.
    double when(const std::function<bool()>& condition) {
        EXPECT_TRUE(runUntil(condition));
        return gameClock().realTime;
    }
    double consentApplied() {
        return when([this] { return outside().mediatedAds.userConsent.has_value(); });
    }
    void launchInEea() {
        settings.region = ServiceSettings::Region::Eea;
        launchRoom();
        // A second gives the consent form time to open; the callers then tap it.
        run(1);
    }
    void launchSplash() {
        options.scenes = {{0, "Splash",
                           [](Stage& stage) {
                               Node bar = stage.canvas("Canvas").colorRect("Bar", {100, 10}, {});
                               bar.add<SplashLoadingDummy>().LoadingBar = bar;
                               // The manager's callback is the loading bar's component, so that
                               // has to be added to the node first.
                               bar.add<SplashManager>().Callback = bar.get<SplashLoadingDummy>();
                               stage.root("Standby").add<AppOpenStandby>();
                           }},
                          {1, "GameSelection", [](Stage&) {}}};
        launch();
    }
};

TEST_F(StartUp, OnlineTheStepsFollowOneSecondApart) {
    launchRoom();
    // The later steps are measured from this moment, so a small shift in start-up does not disturb
    // the one-second spacing.
    const double applied = consentApplied();
    EXPECT_LT(applied, 0.5);
    EXPECT_NEAR(when([&] { return outside().directAds.taggedUnderAge.has_value(); }), applied + 1, 0.1);
    EXPECT_NEAR(when([&] { return outside().mediatedAds.setup.has_value(); }), applied + 2, 0.1);
    EXPECT_NEAR(when([&] { return !paramsOf("Extras").empty(); }), applied + 3, 0.1);
    EXPECT_NEAR(when([&] { return bannerNetwork() == kSecond; }), applied + 4, 0.1);

    EXPECT_TRUE(*outside().directAds.taggedUnderAge);
    EXPECT_TRUE(outside().mediatedAds.setup->ageRestricted);
    EXPECT_THAT(paramsOf("Extras"), ElementsAre(R"({"Monetization":{"PersonalizedAds":{"True":"NotRequired"}}})",
                                                R"({"Monetization":{"Version":"3.0.0"}})"));
    launchAndSettle();
    // The version is reported on a first launch only; the second launch knows from saved that it
    // has been sent.
    EXPECT_THAT(paramsOf("Extras"), Each(Not(HasSubstr("Version"))));
}

TEST_F(StartUp, OfflineNothingStartsUntilTheFirstCheckAfterTheConnectionReturns) {
    settings.online = false;
    launchRoom();
    // Several checks pass without a connection in this time, and none of them may start a service.
    run(7.5f);
    EXPECT_FALSE(FirebaseManager::hasInitialized);
    EXPECT_FALSE(outside().directAds.taggedUnderAge);
    outside().settings.online = true;
    // The no-internet panel holds the game's clock all this time.
    EXPECT_NEAR(consentApplied(), 8.25, 0.15);
    EXPECT_EQ(gameClock().timeScale, 0);
}

TEST_F(StartUp, TheAnswerOnTheConsentFormReachesEveryService) {
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        // The second pass needs an empty store, or the answer given in the first would keep the
        // form from opening.
        saved = {};
        launchInEea();
        std::vector<std::string> npa;
        // The flag goes out with each ad request: "0" after an acceptance, "1" after a refusal.
        outside().directAds.onLoad = [&](const auto& load) { npa.push_back(load.request.extras.at("npa")); };
        EXPECT_FALSE(outside().mediatedAds.userConsent);
        tapView(accept ? ConsentForm::kAcceptButton : ConsentForm::kDeclineButton);
        run(10);

        EXPECT_EQ(outside().mediatedAds.userConsent, accept);
        EXPECT_THAT(npa, testing::AllOf(Not(IsEmpty()), Each(accept ? "0" : "1")));
        // The d format prints the boolean as 1 or 0, giving the text expected for either answer.
        EXPECT_THAT(paramsOf("partner_sharing"),
                    ElementsAre(fmt::format(
                        R"({{"partner":"google_dma","eea":"1","ad_personalization":"{0:d}","ad_user_data":"{0:d}"}})",
                        accept)));
        // The event must not contain the word for the opposite answer, so a mixture of granted and
        // denied fails.
        EXPECT_THAT(paramsOf("consent"), ElementsAre(Not(HasSubstr(accept ? "denied" : "granted"))));

        // This launch keeps saved, so the earlier answer is applied without showing the form.
        launchInEea();
        EXPECT_FALSE(outside().consentForm.isOpen());
        EXPECT_EQ(outside().mediatedAds.userConsent, accept);
    }
}

TEST_F(StartUp, ThePrivacyPanelOffersToChangeTheAnswerOnlyWhereOneWasAskedFor) {
    content = [](Stage& stage) { privacyPopup(stage.canvas("Canvas")).root->setActive(true); };
    launchAndSettle();
    // Outside the region that requires consent no question was asked, so there is no answer to
    // change.
    EXPECT_FALSE(findObject("PrivacyOptions"));

    launchInEea();
    tapView(ConsentForm::kAcceptButton);
    run(1);
    tap(object("PrivacyOptions"));
    tapView(ConsentForm::kDeclineButton);
    tick(2);
    EXPECT_EQ(outside().mediatedAds.userConsent, false);
}

TEST_F(StartUp, ASilentConsentServiceTimesOutAfterFiveSeconds) {
    settings.consent = Consent::Silent;
    launchRoom();
    EXPECT_NEAR(consentApplied(), 5, 0.1);
    // Running out of time counts as a refusal, never as consent.
    EXPECT_EQ(outside().mediatedAds.userConsent, false);
}

TEST_F(StartUp, AnUnansweredFormTimesOutAfterTenSecondsAndALateAnswerStillCounts) {
    launchInEea();
    EXPECT_NEAR(consentApplied(), 10.2, 0.1);
    EXPECT_EQ(outside().mediatedAds.userConsent, false);
    // The form stays open after the time-out has applied a refusal, and an answer given then
    // replaces it.
    tapView(ConsentForm::kAcceptButton);
    EXPECT_TRUE(AdmobConsentController::isPersonalized());
}

TEST_F(StartUp, ConsentAppliedBeforeTheAnalyticsServiceIsReadyReachesItLater) {
    // These two values stand for an answer from an earlier session, a refusal. Consent is
    // therefore applied at once, before analytics is ready.
    saved.setInt("UMP_initializeAds", 1);
    saved.setInt("UMP_isPersonalized", 0);
    launchRoom();
    EXPECT_TRUE(outside().mediatedAds.userConsent.has_value());
    EXPECT_THAT(paramsOf("consent"), IsEmpty());
    run(1);
    // The answer is held until the service is up and then reported exactly once.
    EXPECT_THAT(paramsOf("consent"), ElementsAre(HasSubstr("denied")));
}

TEST_F(StartUp, OnlySevenPurposesDecideWhetherAdsArePersonalised) {
    launchRoom();
    // Each character is one purpose, counted from 1. "1111001011" lacks 5, 6 and 8 and still
    // passes, so those do not matter; a zero at 9 fails. Nine characters leave the tenth purpose
    // missing, which counts as refused, as does an empty text.
    for (const auto& [purposes, personalised] : std::vector<std::pair<std::string, bool>>{
             {"1111111111", true}, {"1111001011", true}, {"1111111101", false}, {"111111111", false}, {"", false}}) {
        saved.setString(kPurposeConsentsKey, purposes);
        AdmobConsentController::CheckPurposeConsent();
        EXPECT_EQ(AdmobConsentController::isPersonalized(), personalised) << purposes;
    }
}

TEST_F(StartUp, ASmallDeviceStartsTheSecondNetworkOnlyIfTheRemoteSettingsAllow) {
    // Exactly 2048 megabytes still counts as small; 2049 does not and needs no permission.
    for (const auto& [megabytes, allowed, starts] :
         std::vector<std::tuple<int, bool, bool>>{{2048, false, false}, {2049, false, true}, {2048, true, true}}) {
        settings.memoryMegabytes = megabytes;
        remote.settings["AdsSettings"] = fmt::format(R"({{"ShowMediationOn2GB":{}}})", allowed);
        launchAndSettle();
        EXPECT_EQ(outside().mediatedAds.setup.has_value(), starts) << megabytes << " " << allowed;
    }
}

TEST_F(StartUp, TheSplashEndsWithItsBarOnAFirstLaunchAndWithTheAppOpenAdLater) {
    settings.app.isForFamily = false;
    launchSplash();
    ASSERT_TRUE(runUntilScene("GameSelection"));
    // A first launch shows no ad, so the scene changes when the bar is full, after seven seconds.
    EXPECT_NEAR(gameClock().realTime, 7, 0.1);

    launchSplash();
    // From the second launch on, the ad appears within three seconds and closing it ends the
    // splash before the bar would.
    ASSERT_TRUE(runUntil([&] { return adIsShowing(); }, 3));
    ASSERT_TRUE(runUntilScene("GameSelection"));
    EXPECT_LT(gameClock().realTime, 5);
    run(10);
    EXPECT_FALSE(adIsShowing()) << "closing the ad resumes the app, which must not bring the next one";

    launchSplash();
    // The touch comes before the ad is due. The ten seconds that follow outlast the whole splash,
    // so an ad that was only postponed would be seen.
    run(1.1f);
    tap({0, 0});
    EXPECT_FALSE(runUntil([&] { return adIsShowing(); }, 10)) << "the child has begun to play";
}

}  // namespace
}  // namespace pipkin

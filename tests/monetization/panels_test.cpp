/*
 * Covers the exit dialog, the no-internet panel, the idle countdown and the panels that bring a
 * rectangle ad with them. The dialog and the no-internet panel stop the game by setting its time
 * scale to zero, and the dialog silences it as well. So the tests follow every way out, including
 * a scene switch, to see that time and sound come back.
 */
#include "core/dialogs/static_ref.h"
#include "core/hub/game_selection.h"
#include "monetization/ad_callers.h"
#include "monetization/ads_test.h"
#include "monetization/internet_panel.h"

namespace pipkin {
namespace {

using testing::Contains;

using ExitDialog = AdsTest;

TEST_F(ExitDialog, HoldsTheGameUntilItIsAnswered) {
    launchRoom();
    pressBackKey();
    // The dialog does not stop the game at once; by 1.5 seconds both time and volume are at zero.
    run(1.5f);
    EXPECT_EQ(gameClock().timeScale, 0);
    EXPECT_EQ(masterVolume(), 0);
    // A true soundToggle means that sound is off. Closing the dialog then has to restore the time
    // scale but leave the volume at zero.
    GameSelection::soundToggle = true;
    tap(object("No"));
    run(1);
    EXPECT_FALSE(StaticRef::isExitPanelOpen());
    EXPECT_EQ(gameClock().timeScale, 1);
    EXPECT_EQ(masterVolume(), 0) << "the sound switch is off";

    pressBackKey();
    run(1.5f);
    tap(object("Yes"));
    EXPECT_TRUE(engine().quitRequested());
}

TEST_F(ExitDialog, AQuickNoLeavesTheGameRunningAndAudible) {
    launchRoom();
    pressBackKey();
    // Half a second is before the moment the dialog stops the game. The three seconds after the
    // answer show that the pending stop was dropped with it.
    run(0.5f);
    tap(object("No"));
    run(3);
    EXPECT_FALSE(StaticRef::isExitPanelOpen());
    EXPECT_EQ(gameClock().timeScale, 1);
    EXPECT_EQ(masterVolume(), 1);
}

TEST_F(ExitDialog, ASceneSwitchThatTakesItAwayLetsTheGameGo) {
    launchRoom();
    pressBackKey();
    run(1.5f);
    // The dialog goes with its scene and nobody has answered it, so its removal alone has to
    // release time and sound.
    loadScene("Room");
    tick();
    EXPECT_EQ(gameClock().timeScale, 1);
    EXPECT_EQ(masterVolume(), 1);
}

TEST_F(ExitDialog, TheNumberedDonutScenesHaveNone) {
    // The scene is given the dialogs like any other, but under this name the back key opens none.
    options.scenes = {{0, "4 Scene_Making", addSystemDialogs}};
    launch();
    pressBackKey();
    EXPECT_FALSE(StaticRef::isExitPanelOpen());
}

using NoInternet = AdsTest;

TEST_F(NoInternet, ThePanelOpensAtTheNextSceneAndRetryClosesItOnceOnline) {
    launchAndSettle();
    outside().settings.online = false;
    run(5);
    // Losing the connection in the middle of a scene does not interrupt play; the check comes with
    // the next scene.
    EXPECT_FALSE(findObject("InternetPanel"));
    loadScene("Room");
    tick(2);
    EXPECT_EQ(gameClock().timeScale, 0);
    EXPECT_EQ(bannerNetwork(), "");
    pressBackKey();
    // The back key must not open a second dialog over a panel that already holds the game.
    EXPECT_FALSE(StaticRef::isExitPanelOpen());
    tap(object("Retry"));
    EXPECT_EQ(outside().toast.message(), "No Internet Connection!");

    outside().settings.online = true;
    tap(object("Retry"));
    EXPECT_FALSE(findObject("InternetPanel"));
    EXPECT_EQ(gameClock().timeScale, 1);
    EXPECT_EQ(bannerNetwork(), kSecond);
    EXPECT_THAT(paramsOf("Extras"), Contains(R"({"Monetization":{"InternetPopup":"Hide"}})"));
}

TEST_F(NoInternet, PollingFollowsTheConnectionUnlessTheRemoteSettingsForbidThePanel) {
    launchRoom();
    ads().InternetPanel->Visibility = InternetPanelManager::PopupStatus::OnUpdateLoop;
    // Visibility was changed after the launch, so the panel is initialised again to begin polling.
    ads().InternetPanel->Initialize();
    const auto panelWhen = [this](bool online) {
        outside().settings.online = online;
        // A little over two seconds lets a poll come round. The poll must not depend on the game's
        // time scale, since an open panel holds that at zero and would never see the connection
        // return.
        run(2.1f);
        return bool(findObject("InternetPanel"));
    };
    EXPECT_TRUE(panelWhen(false));
    EXPECT_FALSE(panelWhen(true));
    // This edits the settings in force, so it works from the next poll without another fetch.
    AdsManager::RemoteSettings().ShowInternetPopup = false;
    EXPECT_FALSE(panelWhen(false));
}

class IdleCountdown : public AdsTest {
protected:
    // The scene is built from content during the launch, so it is chosen in the constructor.
    IdleCountdown() { content = addIdleCountdown; }
    static bool counting() { return bool(findObject("IdleCountdown")); }
};

TEST_F(IdleCountdown, EndsInAnInterstitialUnlessATouchCancelsIt) {
    launchRoom();
    // The countdown waits for thirty idle seconds: nothing at 29.9, and "two" on screen at 31.4.
    run(29.9f);
    EXPECT_FALSE(counting());
    run(1.5f);
    EXPECT_TRUE(findObject("two"));
    tap({0, 0});
    run(0.2f);
    EXPECT_FALSE(counting());

    // This is noted 0.2 seconds after the tap, so 32.3 seconds here are about 32.5 from the touch:
    // thirty idle ones, then the countdown.
    const double touched = gameClock().time;
    ASSERT_TRUE(runUntil([this] { return adIsShowing(); }, 40));
    EXPECT_NEAR(gameClock().time - touched, 32.3, 0.15);
    sitThroughAd();
    run(1);
    EXPECT_FALSE(counting());
}

TEST_F(IdleCountdown, StaysAwayWhenSwitchedOffOrOffline) {
    launchAndSettle();
    outside().settings.online = false;
    // Sixty seconds is twice the idle limit, so a countdown that was merely late would still be
    // caught.
    EXPECT_FALSE(runUntil(counting, 60));

    remote.settings["AdsSettings"] = R"({"isEnableIdleAds":0})";
    launchRoom();
    EXPECT_FALSE(runUntil(counting, 60));
}

class AdCallers : public AdsTest {
protected:
    AdCallers() {
        // The objects start inactive, because opening and closing them is what the test drives.
        content = [](Stage& stage) {
            stage.root("Once").inactive().add<BiggBanner>().oneTime = true;
            stage.root("Slow").inactive().add<bannerHideShow>();
            stage.root("Loading").inactive().add<loadingScene>();
        };
    }
    bool rectangleAfterOpening(std::string_view panel, float seconds) {
        object(panel).setActive(true);
        run(seconds);
        const bool showing = rectangleIsShowing();
        object(panel).setActive(false);
        // Waiting after the close also catches a rectangle that was requested earlier and turns up
        // late.
        run(4);
        EXPECT_FALSE(rectangleIsShowing()) << panel << " left it behind";
        return showing;
    }
};

TEST_F(AdCallers, PanelsBringTheRectangleAndTakeItAwayAgain) {
    launchAndSettle();
    // The first panel shows its rectangle from the third opening and the loading panel from the
    // second, so the openings before that must show nothing.
    for (const bool expected : {false, false, true}) EXPECT_EQ(rectangleAfterOpening("Once", 1), expected);
    for (const bool expected : {false, true}) EXPECT_EQ(rectangleAfterOpening("Loading", 2), expected);
    EXPECT_TRUE(rectangleAfterOpening("Slow", 1.5f));
    // Closed after half a second, before its delayed rectangle is due, the panel must not bring it
    // afterwards.
    EXPECT_FALSE(rectangleAfterOpening("Slow", 0.5f));
}

}  // namespace
}  // namespace pipkin

/*
 * Checks the frame that step scenes share: it starts the mode when a scene is opened alone,
 * reports progress, leads back home and cleans up when the mode ends. A small scene called "Alone"
 * carries the frame, a fake step and a step that reports at once. The controller, the sound player
 * and the reward link live as long as the mode, so the tests look at them both inside it and after
 * leaving.
 */
#include <fmt/ranges.h>

#include "core/dialogs/cake_mode_link.h"
#include "core/kit/scene_switch.h"
#include "modes/cake/cake_fixture.h"
#include "modes/cake/events/step_report.h"
#include "modes/cake/frame/cake_frame.h"
#include "modes/cake/sound/sound_manager.h"
#include "platform/scene.h"

namespace pipkin {
namespace {

/// Reports as soon as it is there, as a scene's first step does.
class ReportingStep : public Behaviour {
    void onEnabled() override { reportCakeAction("TapStart", "_TapSt"); }
};

class CakeFrameTest : public CakeTest {
protected:
    CakeFrameTest() {
        options.scenes.push_back({305, "Alone",
                                  [](Stage& stage) {
                                      // The frame is built before the steps, so the mode is
                                      // running when ReportingStep sends its report on being
                                      // enabled. The 2 is the design used when the scene is opened
                                      // alone.
                                      cakeFrame(stage, {}, 2);
                                      createObject("Step").add<FakeStep>();
                                      createObject("Tap").add<ReportingStep>();
                                  },
                                  Orientation::Portrait});
    }
};

TEST_F(CakeFrameTest, AStepSceneOpenedAloneRunsTheModeWithItsOwnDesignAndStays) {
    launch("Alone");
    tick(3);
    ASSERT_TRUE(GameController::Instance);
    EXPECT_EQ(controller().CurrentLvlNo, 2);
    EXPECT_EQ(activeScene().name, "Alone");
    // Opened again within the mode, it leaves the order's design alone.
    controller().CurrentLvlNo = 4;
    // The design is now 4. Had the frame applied its own again, it would be back at 2, and a
    // second start of the mode would leave two controllers.
    goTo("Alone");
    EXPECT_EQ(controller().CurrentLvlNo, 4);
    EXPECT_EQ(findAll<GameController>().size(), 1u);
}

TEST_F(CakeFrameTest, LeavingTheModeTakesTheControllerAndTheSoundPlayerAndTurnsBackToLandscape) {
    launch("Alone");
    tick();
    ASSERT_TRUE(SoundManager::Instance);
    EXPECT_EQ(engine().orientation(), Orientation::Portrait);
    leaveCakeMode();
    ASSERT_TRUE(runUntilScene(kHubScene, 2));
    EXPECT_FALSE(GameController::Instance);
    EXPECT_FALSE(SoundManager::Instance);
    EXPECT_EQ(engine().orientation(), Orientation::Landscape);
}

TEST_F(CakeFrameTest, AStepSceneReportsItsProgressionAndItsStepsUnderItsOwnPrefixes) {
    enterMode();
    goTo("Alone");
    // Going on to another scene is what ends "Alone" and brings its Complete.
    goTo("Step");
    const auto events = customEvents();
    const std::vector<std::string> expected = {"Lvl1_Alone/Start", "Lvl1_Alone/_Alone_Scane/TapStart",
                                               "Lvl1_Alone/Complete"};
    // The search wants the three events in a row with nothing in between, though others may come
    // before or after. On failure the whole list is printed.
    EXPECT_NE(std::search(events.begin(), events.end(), expected.begin(), expected.end()), events.end())
        << fmt::format("{}", fmt::join(events, ", "));
}

TEST_F(CakeFrameTest, BackInAStepLeadsHome) {
    enterMode();
    goTo("Alone");
    tap(object("backBtn"));
    ASSERT_TRUE(runUntilScene(kCakeHomeScene, 2));
}

TEST_F(CakeFrameTest, TheHoldingSceneWithNothingPendingGoesHome) {
    launch(kCakeHoldingScene);
    ASSERT_TRUE(runUntilScene(kCakeHomeScene, 4));
    // A continuation that does nothing leaves the child there too, and the card takes them home.
    goTo("Alone");
    loadScene(kCakeHoldingScene);
    tick();
    // Asked for while the holding card is up, so the card has to notice that nothing came of it
    // and go home by itself.
    controller().ShowInterStatialAds(false, 22, false);
    ASSERT_TRUE(runUntilScene(kCakeHomeScene, 4));
}

TEST_F(CakeFrameTest, AnEarnedVideoReachesTheWaitingUnlockButtonOnlyWhileTheModeRuns) {
    enterMode();
    goTo("Step");
    // Stands for an unlock button waiting on its video; the reward then has to reach this step
    // exactly once.
    controller().RewardedVideoAdCaller = hookTo(step(), &FakeStep::resume);
    EXPECT_TRUE(CakeModeLink::isRunning());
    (*CakeModeLink::onReward)();
    EXPECT_EQ(step().resumed, 1);
    leaveCakeMode();
    ASSERT_TRUE(runUntilScene(kHubScene, 2));
    EXPECT_FALSE(CakeModeLink::isRunning());
    // The link outlives the mode, so a hook left in it would still lead to a step whose scene is
    // gone.
    EXPECT_TRUE(CakeModeLink::onReward->empty());
}

}  // namespace
}  // namespace pipkin

/*
 * Plays the jug-pouring step through simulated time and compares positions, visibility, particles,
 * sounds and reports at chosen moments between the press and the next scene. The fixture replaces
 * both scenes that could follow with counters, so a test sees which one opened and how often. The
 * remaining tests cover what surrounds the step: reports handed over by workers, the level
 * controller that asks for a scene through the shared game controller, a marker that depends on an
 * earlier choice, and a press on a collider nobody listens to.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <thread>

#include "modes/cake/cake_fixture.h"
#include "modes/cake/events/worker_report.h"
#include "modes/cake/levels/pancake/lvl5_controller.h"
#include "modes/cake/levels/pancake/pineapple_drop.h"
#include "platform/collider.h"
#include "platform/scene.h"

namespace pipkin {
namespace {

constexpr std::string_view kOven = PineAppleDrop::kNextScene;

bool has(const std::vector<std::string>& events, std::string_view event) {
    return std::ranges::find(events, event) != events.end();
}

class PineApple : public CakeTest {
protected:
    // Both scenes do nothing but count their openings, so a second load of the oven, or a load of
    // the other scene, shows up as a number.
    PineApple() {
        useScene({360, std::string(kOven), [this](Stage&) { ++ovens; }, Orientation::Portrait});
        useScene({361, std::string(kCakeHoldingScene), [this](Stage&) { ++holdings; }, Orientation::Portrait});
    }

    // Looked up anew on each call rather than stored, because one test opens the scene twice and a
    // kept reference would belong to the earlier step.
    static PineAppleDrop& juice() { return *findAll<PineAppleDrop>().at(0); }
    static Object& jug() { return *juice().FlourMoveTransform; }
    /// Opens the scene alone and runs until the jug waits over the bowl.
    void toTheJug() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        launch("PineAppleLvl5");
        ASSERT_TRUE(runUntil([] { return juice().waitsForPress(); }, 4));
    }

    int ovens = 0;
    int holdings = 0;
};

TEST_F(PineApple, ThePlateComesInAndTheJugWaitsAtItsPlaceWithItsHand) {
    launch("PineAppleLvl5");
    EXPECT_LT(juice().BottomPlateMoveOut->position().x, -10) << "the plate starts off screen";
    EXPECT_LT(distance(jug().position(), juice().FlourInitialPos->position()), 1e-3f);
    ASSERT_TRUE(runUntil([] { return juice().waitsForPress(); }, 4));
    EXPECT_NEAR(juice().BottomPlateMoveOut->position().x, 0, 1e-3f);
    EXPECT_LT(distance(jug().position(), juice().FlourInitialPos->position()), 1e-3f) << "the jug has not moved";
    EXPECT_TRUE(juice().FlourIndicator->isActive());
    EXPECT_TRUE(juice().Dragobejct->isActive());
    EXPECT_EQ(std::ranges::count(soundsPlayed, "cake/popup_open_2"), 1) << "the plate";
}

TEST_F(PineApple, OnePressPoursOnceWhetherTheJugIsPressedEarlyTwiceOrWhilePouring) {
    launch("PineAppleLvl5");
    // The early press falls at 0.9 s, while the plate is still on its way. At about 1.7 s the jug
    // must be upright and its tilted picture hidden, so the press was dropped and not kept for
    // later.
    run(0.9f);
    // Before the bowl is in, a press on the jug's collider does nothing.
    tap(jug().position());
    run(0.8f);
    EXPECT_FALSE(juice().JugTigeltLayer->isActive());
    EXPECT_EQ(jug().angle(), 0);
    ASSERT_TRUE(runUntil([] { return juice().waitsForPress(); }, 4));

    // The tap goes through the collider, while the two calls after it reach the step's handlers
    // directly. The guard against a second pour therefore has to sit in the step and not in the
    // collider.
    tap(jug().position());
    juice().OnMouseDownEvent();
    juice().FlourBtnClickFun();
    EXPECT_FALSE(juice().FlourIndicator->isActive());
    EXPECT_FALSE(juice().Dragobejct->isActive());
    run(2);
    EXPECT_TRUE(juice().JugTigeltLayer->isActive());
    // By now the jug is tipped and pouring, so this pair of presses tests the same guard in the
    // middle of the motion.
    tap(jug().position());
    juice().OnMouseDownEvent();

    ASSERT_TRUE(runUntil([this] { return ovens > 0; }, 12));
    // The extra second gives a second load time to happen; without it a count of 1 could merely
    // mean that the second had not come yet.
    run(1);
    EXPECT_EQ(ovens, 1);
    EXPECT_EQ(reports("PineAppleDrop", "Start"), 1);
    EXPECT_EQ(reports("PineAppleDrop", "Complete"), 1);
}

TEST_F(PineApple, TheJugIsLiftedOverTheBowlTipsSwaysAndPoursWhileTheJuiceRisesThenGoesBackAndThePlateLeaves) {
    toTheJug();
    const Object& level = juice().BowlPartSceleAnim->object();
    const float empty = level.position().y;
    const float over = juice().FlourTargetPos->position().x;
    tap(jug().position());
    // The runs below add up to one timeline from the tap: about 0.6 s over the bowl, 1.3 s tipped,
    // 2.2 s stream in the bowl and swaying, 5.0 s pouring over, 5.6 s drop sound silent.
    // Lengthening one run shifts every later check.
    run(0.6f);
    EXPECT_LT(distance(jug().position(), juice().FlourTargetPos->position()), 1e-3f) << "over the bowl";
    run(0.7f);
    EXPECT_NEAR(jug().angle(), 68, 0.5f);
    EXPECT_TRUE(juice().JugTigeltLayer->isActive());
    EXPECT_FALSE(juice().Juglayer->isActive());
    EXPECT_TRUE(juice().PineAppleParticle->isPlaying());
    // The stream already plays here, yet the start is reported only when it lands, so the report
    // must not be tied to the particle's start.
    EXPECT_EQ(reports("PineAppleDrop", "Start"), 0);
    run(0.9f);
    EXPECT_EQ(reports("PineAppleDrop", "Start"), 1) << "once the stream reaches the bowl";
    EXPECT_TRUE(juice().DropImpect->isPlaying());
    EXPECT_LT(jug().position().x, over - 0.1f) << "it sways to the left";
    run(2.8f);
    EXPECT_FALSE(juice().JugTigeltLayer->isActive());
    EXPECT_FALSE(juice().PineAppleParticle->isPlaying());
    EXPECT_GT(level.position().y, empty + 0.5f) << "the juice has risen";
    EXPECT_THAT(controller().stepLoops, testing::Contains(juice().LiquidDropclip));
    EXPECT_TRUE(juice().LiquidDropclip->isPlaying());
    run(0.6f);
    EXPECT_FALSE(juice().LiquidDropclip->isPlaying());

    // The plate is still on its way out when the step reports its end, and the oven follows once it has gone.
    ASSERT_TRUE(runUntil([this] { return reports("PineAppleDrop", "Complete") == 1; }, 4));
    EXPECT_EQ(jug().angle(), 0);
    EXPECT_LT(distance(jug().position(), juice().FlourInitialPos->position()), 1e-3f);
    EXPECT_LT(juice().BottomPlateMoveOut->position().x, 15);
    // The plate travels on from 0 to 16. It may take up to 0.6 s after the report to get there,
    // the oven must not have opened by then, and it has 0.4 s more to follow.
    ASSERT_TRUE(runUntil([] { return juice().BottomPlateMoveOut->position().x > 15.999f; }, 0.6f));
    EXPECT_EQ(ovens, 0);
    ASSERT_TRUE(runUntil([this] { return ovens > 0; }, 0.4f));
}

TEST_F(PineApple, TheOvenFollowsOnceWithNoAdThroughTheProtocolOrDirectly) {
    options.adFacade = true;
    for (const bool canInter : {true, false}) {
        SCOPED_TRACE(canInter);
        ovens = holdings = 0;
        toTheJug();
        // Waits until an ad really could be shown; otherwise the later check that none is showing
        // would prove nothing.
        ASSERT_TRUE(runUntil([] { return GameController::ShouldShowAd(); }, 60)) << "no interstitial became ready";
        juice().canInter = canInter;
        // Cleared before the press, so that the value read at the end was set by this pass and is
        // no leftover.
        controller().AfterCallingInterstatialads = 0;
        tap(jug().position());
        ASSERT_TRUE(runUntil([this] { return ovens > 0; }, 12));
        run(3);
        EXPECT_EQ(ovens, 1);
        EXPECT_EQ(holdings, 0);
        EXPECT_FALSE(adIsShowing());
        // The call-back number tells the two routes apart: 16 when the step asks through the
        // controller, and still 0 when it opens the oven itself.
        EXPECT_EQ(controller().AfterCallingInterstatialads, canInter ? 16 : 0);
    }
}

TEST_F(PineApple, WorkersReportThePrefixesAsTheStepCalledAndTheMainThreadSendsThem) {
    for (const bool threaded : {false, true}) {
        SCOPED_TRACE(threaded);
        options.threadedServices = threaded;
        enterMode();
        goTo("Step");
        *GameController::LevelName = "Lvl5_Juice";
        *GameController::SceneNameLvlWise = "_PineAppleLvl5_Scane";
        // The expected name is both prefixes and then the step's own words, joined by slashes, as
        // in "Lvl5_Juice/_PineAppleLvl5_Scane/PineAppleDrop/Start". The last argument does not
        // appear in it.
        reportCakePhaseFromWorker("PineAppleDrop", "Start", "_PinAplDopSt");
        reportCakeActionFromWorker("Drop_1", "_DecoDrop_1");
        // The next scene sets its own prefixes before the workers have run.
        *GameController::LevelName = "Lvl5_Oven";
        *GameController::SceneNameLvlWise = "_Ovenlvl5_Scane";
        EXPECT_FALSE(has(customEvents(), "Lvl5_Juice/_PineAppleLvl5_Scane/PineAppleDrop/Start"))
            << "sent on the main thread at the end of a frame";
        ASSERT_TRUE(runUntil(
            [this] {
                // A pause in real time: simulated frames could use up their ten seconds before a
                // worker thread gets to run.
                std::this_thread::sleep_for(std::chrono::microseconds(50));
                return customEvents().size() >= 2 && has(customEvents(), "Lvl5_Juice/_PineAppleLvl5_Scane/Drop_1");
            },
            10));
        EXPECT_TRUE(has(customEvents(), "Lvl5_Juice/_PineAppleLvl5_Scane/PineAppleDrop/Start"));
        EXPECT_FALSE(std::ranges::any_of(customEvents(), [](const auto& e) { return e.starts_with("Lvl5_Oven"); }));
        // The threading option is set before the mode is entered, so the next pass needs a game of
        // its own.
        game.reset();
    }
}

TEST_F(PineApple, TheLevelControllerKeepsTheFirstAndAsksForItsSceneWithAnAdAllowed) {
    enterMode();
    goTo("Step");
    Lvl5Controller& first = createObject("First").add<Lvl5Controller>();
    // Held by a Ref and not by a plain reference, because the object destroys itself and the Ref
    // then reads as false.
    Ref<Object> second(&createObject("Second"));
    second->add<Lvl5Controller>();
    tick();
    EXPECT_EQ(&*Lvl5Controller::Instance, &first);
    EXPECT_FALSE(second);

    first.ScaneName = "Oven";
    first.LoadNextScene();
    // The request leaves its traces in the shared controller: call-back 2, ads allowed and the
    // scene's name, which then opens within a second.
    EXPECT_EQ(controller().AfterCallingInterstatialads, 2);
    EXPECT_TRUE(controller().CanShowAds);
    EXPECT_EQ(controller().SceneName, "Oven");
    ASSERT_TRUE(runUntilScene("Oven", 1));
}

TEST_F(PineApple, TheFruitMarkerShowsTheFruitOnlyOnceOneIsChosenAndABareColliderIgnoresPresses) {
    enterMode();
    for (const bool chosen : {false, true}) {
        goTo("Step");
        controller().YesFruitHaseLvl5Droped = chosen;
        Object& fruit = createObject("Fruit");
        fruit.setActive(false);
        Object& cake = createObject("Cake");
        // The cake is off while the marker is added and given its fruit, so switching it on runs
        // the marker with that field already filled.
        cake.setActive(false);
        cake.add<HasFruitdroplvl5>().DropedFruit = Ref<Object>(&fruit);
        cake.setActive(true);
        tick();
        EXPECT_EQ(fruit.isActive(), chosen);
    }

    Object& box = createObject("Box");
    box.add<BoxCollider2D>().size = {1, 1};
    // Nothing is attached to receive the press, and no expectation follows: the test passes if the
    // tap and the next frame simply go through.
    box.add<MouseBtnWithBoxCollider>();
    tap(box.position());
    tick();
}

}  // namespace
}  // namespace pipkin

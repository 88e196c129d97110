/*
 * Checks what the cake controller does once an interstitial is over or was not shown: depending on
 * the index it loads the named scene, calls one of four stored hooks, or activates an object it
 * was given. Without the ad layer the continuation follows at once; with an ad ready, a scene
 * change goes by way of the holding scene. The step's resume counter shows whether a hook ran and
 * how often. Two further tests cover the fountain level's controller, whose object goes away with
 * its scene.
 */
#include "modes/cake/cake_fixture.h"
#include "modes/cake/levels/fountain/lvl2_controller.h"
#include "monetization/ads_manager.h"
#include "platform/scene.h"

namespace pipkin {
namespace {

using CakeAds = CakeTest;

TEST_F(CakeAds, WithoutAnAdEachIndexRunsItsContinuationAtOnce) {
    struct Case {
        int index;
        std::string scene;
        std::string_view endsIn;
        int resumed;
    };
    // Index 19 is listed twice because the scene name decides: with "Oven" it goes there, with an
    // empty name it stays in "Step". Indexes 14 and 22 stay although a name is passed.
    const std::vector<Case> cases = {
        {0, "Oven", "Oven", 0},  {6, "Oven", "Oven", 0},  {12, "Oven", "Oven", 0}, {16, "Oven", "Oven", 0},
        {17, "Home", "Home", 0}, {21, "Oven", "Oven", 0}, {1, "", "Step", 0},      {22, "Oven", "Step", 0},
        {14, "Oven", "Step", 1}, {15, "", "Step", 1},     {18, "", "Step", 1},     {20, "", "Step", 1},
        {19, "Oven", "Oven", 0}, {19, "", "Step", 0},
    };
    enterMode();
    for (const Case& c : cases) {
        goTo("Step");
        GameController& gc = controller();
        // Has to be bound after goTo, because each round builds a new step and the previous one
        // went with its scene.
        const StepHook hook = hookTo(step(), &FakeStep::resume);
        // Clears all four hooks and then sets just the one under test, so a count of 1 proves that
        // the index reached its own hook and not a neighbour's.
        gc.pureToBig = gc.pureToJugPast = gc.mixIngredients = gc.MalikDrop = StepHook{};
        if (c.index == 14) gc.pureToBig = hook;
        if (c.index == 15) gc.pureToJugPast = hook;
        if (c.index == 18) gc.mixIngredients = hook;
        if (c.index == 20) gc.MalikDrop = hook;
        gc.ShowInterStatialAds(true, c.index, true, c.scene);
        EXPECT_EQ(step().resumed, c.resumed) << "index " << c.index;
        EXPECT_TRUE(gc.CalledOnlyOnce);
        // A second completion report changes nothing.
        gc.HandleAfterAdCompletion();
        EXPECT_EQ(step().resumed, c.resumed) << "index " << c.index;
        // Lets a requested scene load take place. The step has to be read before this, since a
        // load destroys it.
        tick(2);
        EXPECT_EQ(activeScene().name, c.endsIn) << "index " << c.index;
    }
}

TEST_F(CakeAds, IndexThirteenShowsTheObjectItWasGiven) {
    enterMode();
    goTo("Step");
    Object& mixing = createObject("MixingBtn");
    mixing.setActive(false);
    controller().ShowInterStatialAds(false, 13, true, {}, mixing);
    EXPECT_TRUE(mixing.isActive());
}

TEST_F(CakeAds, AContinuationOfAStepThatHasGoneDoesNothing) {
    enterMode();
    goTo("Step");
    controller().pureToBig = hookTo(step(), &FakeStep::resume);
    goTo("Oven");
    controller().ShowInterStatialAds(false, 14, true);
    // No object is passed here, so index 13 has nothing to show and the call must simply come to
    // nothing.
    controller().ShowInterStatialAds(false, 13, true);
    tick();
    EXPECT_EQ(activeScene().name, "Oven");
}

/// With the ad layer running, so that an interstitial is ready.
class CakeAdsReady : public CakeTest {
protected:
    // Runs after the base constructor, which turned the ad layer off, and before any test launches
    // the game.
    CakeAdsReady() { options.adFacade = true; }
    void enterAndWaitForAnAd() {
        enterMode();
        goTo("Step");
        // A failed assertion leaves only this helper; the calling test carries on.
        ASSERT_TRUE(runUntil([] { return GameController::ShouldShowAd(); }, 60)) << "no interstitial became ready";
    }
};

TEST_F(CakeAdsReady, TheHoldingSceneStandsInForTwoPointNineSecondsAndTheSceneLoadsOnce) {
    enterAndWaitForAnAd();
    int loads = 0;
    const int listener = activeSceneChanged().connect([&] { ++loads; });
    controller().ShowInterStatialAds(false, 6, true, "Oven");
    tick();
    EXPECT_EQ(activeScene().name, kCakeHoldingScene);
    run(2.8f);
    // With the tick above, a little over 2.8 seconds have passed; the next line allows 0.3 more,
    // which brackets the 2.9.
    EXPECT_EQ(activeScene().name, kCakeHoldingScene);
    ASSERT_TRUE(runUntilScene("Oven", 0.3f));
    run(2);
    // One load for the holding scene and one for "Oven". The two seconds run beforehand would
    // reveal a late second load.
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(activeScene().name, "Oven");
    activeSceneChanged().disconnect(listener);
}

TEST_F(CakeAdsReady, ACallerThatForbidsTheAdAndEveryInSceneIndexSkipTheHoldingScene) {
    enterAndWaitForAnAd();
    controller().ShowInterStatialAds(false, 6, false, "Oven");
    tick();
    EXPECT_EQ(activeScene().name, "Oven");

    for (int index : {13, 14, 15, 18, 20}) {
        goTo("Step");
        // Makes sure an ad is still ready in each round; otherwise staying in "Step" would prove
        // nothing.
        ASSERT_TRUE(GameController::ShouldShowAd());
        GameController& gc = controller();
        const StepHook hook = hookTo(step(), &FakeStep::resume);
        gc.pureToBig = gc.pureToJugPast = gc.mixIngredients = gc.MalikDrop = hook;
        Object& next = createObject("Next");
        next.setActive(false);
        gc.ShowInterStatialAds(false, index, true, {}, next);
        tick();
        EXPECT_EQ(activeScene().name, "Step") << "index " << index;
        // All four hooks lead to the same step, and the object is passed every time. The sum must
        // be 1: index 13 activates the object, the others resume the step once.
        EXPECT_EQ(step().resumed + int(next.isActive()), 1) << "index " << index;
    }
}

TEST_F(CakeAdsReady, TheFountainLevelReachesItsNextSceneAfterItsOwnSceneHasGone) {
    enterAndWaitForAnAd();
    goTo("Step");
    Lvl2Controller& level = createObject("Level").add<Lvl2Controller>();
    level.ScaneName = "Oven";
    level.LoadNextSceneAfterAd();
    tick();
    EXPECT_EQ(activeScene().name, kCakeHoldingScene);
    // The level has gone with its scene by now, so the load of "Oven" that follows cannot depend
    // on it.
    EXPECT_FALSE(Lvl2Controller::Instance);
    ASSERT_TRUE(runUntilScene("Oven", 4));
}

TEST_F(CakeTest, ASecondFountainLevelControllerRemovesItself) {
    enterMode();
    goTo("Step");
    Lvl2Controller& first = createObject("First").add<Lvl2Controller>();
    // A Ref turns false once its object is destroyed, so it can still be tested after the tick; a
    // plain reference would dangle.
    Ref<Object> second(&createObject("Second"));
    second->add<Lvl2Controller>();
    tick();
    EXPECT_EQ(&*Lvl2Controller::Instance, &first);
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace pipkin

/*
 * Plays the decoration of the fondant cake: cream is chosen and piped by holding a button,
 * sprinkles are shaken or skipped, and a topper or the next button finishes the cake and leads
 * home. The helpers build on each other and run fixed times, so that one movement is over before
 * the next tap. Much of the checking is about repeated or late input; where a button may already
 * be hidden, the tests call the scene's methods directly.
 */
#include "modes/cake/levels/fondant/decoration/decoration_lvl3.h"

#include "modes/cake/levels/fondant/decoration/decorated_cake.h"
#include "platform/templates.h"

#include <gmock/gmock.h>

#include "host/services/stand_ins.h"
#include "modes/cake/cake_fixture.h"
#include "platform/prefs.h"

namespace pipkin {
namespace {

constexpr std::string_view kScene = "FundateCakeDecortionPart";

class FondantDecoration : public CakeTest {
protected:
    void open() {
        enterMode();
        goTo(kScene);
        run(0.5f);
    }
    static DecorationLvl3& scene() { return *findAll<DecorationLvl3>().at(0); }
    int pulses() { return game->standIns().haptics.pulses(Haptics::Impact::Medium); }
    // Compares just the end of each event, so whatever the level puts in front need not be known.
    int reported(std::string_view ending) {
        return int(std::ranges::count_if(customEvents(), [&](const std::string& e) { return e.ends_with(ending); }));
    }

    void chooseCream(std::string_view button) {
        tap(object(button));
        run(1);
    }
    // The finger is still down on return; the caller has to release it.
    void holdFiller(float seconds) {
        press(object("ConeFillerBtns").position());
        run(seconds);
    }
    /// Pipes the whole cake in one hold, and lets the cone leave.
    void pipeAll() {
        chooseCream("cream_0");
        // A hold of 4.2 s is already enough to end the piping, so 4.5 s fills the cake.
        holdFiller(4.5f);
        release();
        run(1.5f);
    }
    void skipToToppers() {
        pipeAll();
        tap(object("nextBtn"));
        run(1);
    }
};

TEST_F(FondantDecoration, TheCreamPipesOnlyWhileHeldAndLetGoMidwayItWaits) {
    open();
    chooseCream("cream_0");
    // A second flavour before any piping repaints the cone and the cream, and starts again.
    chooseCream("cream_1");
    EXPECT_EQ(scene().coneImageSp->sprite, scene().coneSp[1]);
    EXPECT_EQ(scene().BottomPart->sprite, scene().BottomPartSp[1]);
    EXPECT_EQ(reported("CakeFlavourfilledwithcones_0/Start"), 1);
    EXPECT_EQ(reported("CakeFlavourfilledwithcones_1/Start"), 1);

    holdFiller(1);
    const float piped = scene().BottomPart->fillAmount;
    EXPECT_GT(piped, 0.2f);
    EXPECT_GT(pulses(), 30);
    release();
    run(1);
    // The second before this count lets the release settle; from here on the number must hold
    // still.
    const int paused = pulses();
    run(1);
    EXPECT_EQ(pulses(), paused);
    EXPECT_EQ(scene().BottomPart->fillAmount, piped);
    EXPECT_FALSE(scene().FillerAim->enabled());
    // The hand comes back to ask for another hold.
    EXPECT_TRUE(scene().IndicatorConeOfFillerIndicator->isActive());

    // 1 s before the pause and 3.5 s now make the same 4.5 s as one unbroken hold, so the pause
    // loses nothing.
    holdFiller(3.5f);
    EXPECT_TRUE(scene().CanUpStop);
    EXPECT_EQ(scene().TopartImage->fillAmount, 1);
    EXPECT_FALSE(scene().ConeFillerBtns->isActive());
    EXPECT_EQ(reported("CakeFlavourfilledwithcones_1/Complete"), 1);
    release();
    run(2);
    EXPECT_TRUE(scene().Stencile->isActive());
    EXPECT_FALSE(scene().FillLayerbtn->isActive());
}

TEST_F(FondantDecoration, FlavourTapsJustAfterThePipingEndsBringNoConeAndNoVibration) {
    open();
    chooseCream("cream_0");
    // Long enough for the piping to be over, short enough for the cone to be still on its way out.
    holdFiller(4.2f);
    release();
    ASSERT_TRUE(scene().CanUpStop);
    // The flavours are still up while the cone leaves.
    ASSERT_TRUE(scene().FillLayerbtn->isActive());
    tap(object("cream_2"));
    run(0.8f);
    // The filler button is out of reach by now, so its handlers are called directly and must start
    // nothing.
    scene().OnFillerDown();
    scene().OnFillerUp();
    const int before = pulses();
    run(1);
    EXPECT_EQ(pulses(), before);
    EXPECT_FALSE(GameController::Instance->startVibrating);
    EXPECT_FALSE(scene().ConeFillerBtns->isActive());
    // The flavour is still 0, the one that was piped, and not the 2 tapped afterwards.
    EXPECT_EQ(scene().ClickReferenceInt, 0);
    EXPECT_EQ(reported("CakeFlavourfilledwithcones_2/Start"), 0);
    EXPECT_EQ(scene().ConeOfFiller->anchoredPosition(), scene().ConFillerInitialPosition);
}

TEST_F(FondantDecoration, SprinklesAreShakenOnceHoweverOftenTheyAreAskedFor) {
    open();
    pipeAll();
    tap(object("sprinkles_0"));
    // These calls ask for other sprinkles, for the drop and for the next step while the first
    // choice is being served. A single report, sprite 0 on each drop and a count equal to the end
    // points show that the shake was neither changed nor repeated.
    scene().SelectTensile(1);
    scene().TensileDropFun();
    scene().CallingNext1Fun();
    run(2);
    const int drops = int(scene().EndPoint.size());
    EXPECT_EQ(scene().dopEndCount, drops);
    EXPECT_EQ(reported("TensileSelect"), 1);
    for (int i = 0; i < drops; ++i) {
        EXPECT_EQ(scene().tensileDropRect[i]->get<SpriteRenderer>()->sprite, scene().tensileSp[0]);
        EXPECT_EQ(scene().tensileDropRect[i]->anchoredPosition(), scene().EndPoint[i]->anchoredPosition());
    }
    EXPECT_TRUE(scene().NextDecoDropBtn->isActive());
}

TEST_F(FondantDecoration, SkippingTheSprinklesGoesStraightToTheToppers) {
    open();
    skipToToppers();
    EXPECT_TRUE(scene().NextDecoDropBtn->isActive());
    EXPECT_FALSE(scene().Stencile->isActive());
    EXPECT_EQ(reported("TensileSelect"), 0);
    EXPECT_EQ(scene().dopEndCount, 0);
}

struct Finish {
    const char* name;
    /// Taps that finish; all after the first must be ignored.
    std::vector<const char*> taps;
    // Seconds from the first tap until home is due. With 5.5 and three taps the test runs on for
    // 5.5 - 0.6 - 0.3 = 4.6 s, expects the scene to be still there, and gives home one more
    // second.
    float leavesAfter;
    // Index into `kToppers` of the one that home must show, or -1 for none, which no loop index
    // equals.
    int topper;
};

class FondantFinish : public FondantDecoration, public testing::WithParamInterface<Finish> {};

TEST_P(FondantFinish, ServesTheOrderOnceAndHomeGetsTheCakeAsItWas) {
    const Finish& finish = GetParam();
    // Home serves the cake on its counter, as the home screen does.
    home = [](Stage& stage) { instantiate("MadeCake/3", stage.root("counter")); };
    open();
    const int order = GameController::Instance->LvlEncounterd;
    chooseCream("cream_2");
    holdFiller(4.5f);
    release();
    run(1.5f);
    // Copied now, because the scene and its renderer are gone when home is checked.
    const Art chosen = scene().BottomPart->sprite;
    tap(object("nextBtn"));
    run(1);
    ASSERT_TRUE(scene().nextBtn2->isActive());
    for (const char* button : finish.taps) {
        // A button that is gone or hidden cannot be tapped, so a method is called in its place.
        // For a topper that is piece 2, whose report must then be missing.
        if (const Ref<Object> target = findObject(button); target && target->isActiveInTree()) {
            tap(*target);
        } else if (std::string_view(button) == "nextBtn") {
            scene().CallingNext2Fun();
        } else {
            scene().DecorationPiceDrop(2);
        }
        run(0.2f);
    }
    run(finish.leavesAfter - 0.2f * float(finish.taps.size()) - 0.3f);
    EXPECT_EQ(activeScene().name, kScene);
    ASSERT_TRUE(runUntilScene(kCakeHomeScene, 1));
    run(6);

    // Up by one in spite of three finishing taps, both in memory and in the saved value.
    EXPECT_EQ(GameController::Instance->LvlEncounterd, order + 1);
    EXPECT_EQ(prefs().getInt(cakeKeys::kOrder), order + 1);
    EXPECT_EQ(reported("DecorationPiceDrop_2"), 0);
    // The sprinkles were skipped here.
    EXPECT_FALSE(object("TensileHolds").isActive());
    EXPECT_EQ(object("footCream").get<SpriteRenderer>()->sprite, chosen);
    for (int i = 0; i < std::ssize(kToppers); ++i) EXPECT_EQ(object(kToppers[i]).isActive(), i == finish.topper) << i;
}

// With a topper home is due 2 s later, 5.5 against 3.5. The names end up in the test names, where
// GoogleTest takes letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cake, FondantFinish,
                         testing::Values(Finish{"WithATopper", {"topper_1", "nextBtn", "topper_0"}, 5.5f, 1},
                                         Finish{"WithoutOne", {"nextBtn", "nextBtn", "topper_0"}, 3.5f, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FondantDecoration, ALockedTopperIsDroppedOnceItsVideoIsWatched) {
    options.adFacade = true;
    open();
    skipToToppers();
    waitForVideo();
    tap(object("topper_3"));
    // The tap has not finished the cake yet; the topper drops once the video has been earned.
    EXPECT_FALSE(scene().finished());
    earnVideo();
    run(1);
    EXPECT_TRUE(scene().finished());
    EXPECT_TRUE(scene().Decorationpice[3]->isActive());
    EXPECT_EQ(reported("DecorationPiceDrop_3"), 1);
}

}  // namespace
}  // namespace pipkin

/*
 * Plays the decorating scene from start to finish: a topping is piped on while the filler is held,
 * sprinkles rain down, a fruit may be added, and the scene leaves for home or for the
 * stick-dipping scene depending on the level. The choices are kept as indexes in the controller,
 * which is how the cake on the home counter, or one shown again later, can be dressed the same
 * way. The helpers run through these stages in order, with waits long enough for each animation.
 * Two parameterised suites cover the possible endings and the levels.
 */
#include <gmock/gmock.h>

#include "host/services/stand_ins.h"
#include "modes/cake/cake_fixture.h"
#include "modes/cake/levels/layer/decoration_parts.h"
#include "modes/cake/levels/layer/layer_cake.h"
#include "modes/cake/steps/mix_controller.h"
#include "platform/prefs.h"
#include "platform/templates.h"

namespace pipkin {
namespace {

constexpr std::string_view kScene = "Decorating";
constexpr std::string_view kSticks = "StickDip";

class Decorating : public CakeTest {
protected:
    Decorating() {
        // An empty scene is enough here, because the tests only need to see that it was reached.
        useScene({305, std::string(kSticks), [](Stage&) {}, Orientation::Portrait});
        // Home serves the cake on its counter, as the home screen does.
        home = [](Stage& stage) { instantiate("MadeCake/1", stage.root("counter")); };
    }
    // Goes in through the mode's entry so that the controller exists, and sets the level before
    // the scene is built.
    void open(int level = 1) {
        enterMode();
        controller().CurrentLvlNo = level;
        goTo(kScene);
        run(0.5f);
    }
    // Looked up on each call, because every opening of the scene makes new parts; at(0) throws if
    // there are none.
    static DecorationParts& parts() { return *findAll<DecorationParts>().at(0); }
    int pulses() { return game->standIns().haptics.pulses(Haptics::Impact::Medium); }
    // Compares endings only, so whatever precedes the step's name in the event does not matter.
    int reported(std::string_view ending) {
        return int(std::ranges::count_if(customEvents(), [&](const std::string& e) { return e.ends_with(ending); }));
    }
    // Turns a layer number from 0 to 3 into that image's fill, where 1 means completely piped.
    float piped(int layer) {
        const std::array layers{parts().TopartImage, parts().MiddleCakePartBottomImage, parts().MiddleLineCakeImage,
                                parts().BottomBaseImage};
        return layers[std::size_t(layer)]->fillAmount;
    }

    // Leaves the finger down, so a caller that wants the piping to stop has to release it.
    void holdFiller(float seconds) {
        press(object("ConeFillerBtns").position());
        run(seconds);
    }
    /// Picks a topping and pipes it on in one hold, and lets the cone leave.
    void pipe(std::string_view topping = "topping_0") {
        // The first wait brings the cone in. The 7.5 seconds match the holds of 1 and 6.5 seconds
        // that fill all four layers in the first test; the last wait lets the cone go.
        tap(object(topping));
        run(1);
        holdFiller(7.5f);
        release();
        run(1.5f);
    }
    void sprinkle(std::string_view kind = "sprinkles_1") {
        tap(object(kind));
        // Long enough for the rain to end: the next buttons are already back 2 seconds after the
        // tap.
        run(2.2f);
    }
};

TEST_F(Decorating, TheToppingPipesOnlyWhileTheFillerIsHeld) {
    open();
    EXPECT_EQ(controller().FruitDecolayerCurrent, -1);
    tap(object("topping_1"));
    run(1);
    EXPECT_EQ(controller().tapinglayerIndux, 1);
    EXPECT_EQ(parts().ConeRendere->sprite, parts().ConeSpriteC.at(1));
    EXPECT_EQ(parts().BottomBaseImage->sprite, parts().bottomBasePart.at(1));
    EXPECT_EQ(reported("topingLayerOnCakeWithCone/Start"), 1);
    ASSERT_TRUE(parts().IndicatorConeOfFillerIndicator->isActive());

    holdFiller(1);
    const float rim = piped(0);
    EXPECT_GT(rim, 0.3f);
    EXPECT_TRUE(parts().coinBottompart->isActive());
    // So many pulses within one second mean that they repeat throughout the hold, rather than
    // marking just the press.
    EXPECT_GT(pulses(), 30);
    release();
    run(0.5f);
    // Counted half a second after the release, so the full second that follows must add nothing at
    // all.
    const int paused = pulses();
    run(1);
    EXPECT_EQ(pulses(), paused);
    // Exact equality is intended: the fill has to stand still, not merely slow down.
    EXPECT_EQ(piped(0), rim);
    EXPECT_FALSE(parts().coinBottompart->isActive());
    EXPECT_FALSE(parts().FillerAim->enabled());
    // The hand comes back to ask for another hold.
    EXPECT_TRUE(parts().IndicatorConeOfFillerIndicator->isActive());

    // Pressing again goes on where it stopped.
    holdFiller(6.5f);
    for (int layer = 0; layer < 4; ++layer) EXPECT_EQ(piped(layer), 1) << layer;
    EXPECT_TRUE(parts().canConeDone);
    EXPECT_FALSE(parts().ConeFillerBtns->isActive());
    EXPECT_EQ(reported("topingLayerOnCakeWithCone/Complete"), 1);
    release();
    run(1.5f);
    EXPECT_EQ(parts().ConeOfFiller->anchoredPosition(), parts().ConFillerInitialPosition);
    EXPECT_TRUE(parts().ToBtns3->isActive());
    EXPECT_FALSE(GameController::Instance->startVibrating);
}

TEST_F(Decorating, SprinklesRainOnceAndTheKindChosenStaysInTheToppingsColours) {
    open();
    pipe("topping_1");
    tap(object("sprinkles_1"));
    // Calls the drop directly while the first one is under way, so a hidden or disabled button
    // cannot be what stops it. Kind 1 must stay.
    parts().ParticleDrop(0);
    run(1.3f);
    EXPECT_EQ(controller().DecoParticleLayercurrent, 1);
    EXPECT_EQ(reported("topingDecoPieceDrop_1"), 1);
    EXPECT_EQ(reported("topingDecoPieceDrop_0"), 0);
    for (int kind = 0; kind < 3; ++kind) {
        for (int flavour = 0; flavour < kToppingFlavours; ++flavour) {
            // Of all combinations of kind and flavour just one is active: kind 1 from the tap,
            // flavour 1 from the topping piped before.
            EXPECT_EQ(parts().particledropHolsclasses.at(kind).particle.at(flavour)->isActive(),
                      kind == 1 && flavour == 1)
                << kind << flavour;
        }
    }
    EXPECT_FALSE(parts().ToBtns2->isActive());
    // Brackets the return of the buttons: still hidden at 1.3 seconds, shown at 2.
    run(0.7f);
    EXPECT_TRUE(parts().ToBtns2->isActive());
    EXPECT_TRUE(parts().nextBtns->isActive());
}

TEST_F(Decorating, ALockedToppingIsPipedOnceItsVideoIsWatched) {
    options.adFacade = true;
    open();
    waitForVideo();
    tap(object("topping_3"));
    // The tap on a locked topping must not begin the step; it begins once the video has been
    // earned.
    EXPECT_EQ(reported("topingLayerOnCakeWithCone/Start"), 0);
    earnVideo();
    run(1);
    EXPECT_EQ(controller().tapinglayerIndux, 3);
    EXPECT_EQ(parts().TopartImage->sprite, parts().topcakePart.at(3));
    EXPECT_TRUE(parts().ConeFillerBtns->isActive());
}

struct Ending {
    const char* name;
    /// Taps on the fruit bar and Next; all after the first must be ignored.
    std::vector<const char*> taps;
    // Index of the fruit that should end up on the cake, or -1 for none.
    int fruit;
};

class DecoratingEnding : public Decorating, public testing::WithParamInterface<Ending> {};

TEST_P(DecoratingEnding, ServesTheOrderOnceAndHomeGetsTheCakeAsItWas) {
    const Ending& ending = GetParam();
    open();
    // Remembered before anything is served, because finishing the cake moves the number on by one.
    const int order = controller().LvlEncounterd;
    pipe("topping_1");
    sprinkle("sprinkles_0");
    for (const char* button : ending.taps) {
        if (std::string_view(button) == "nextBtn") {
            parts().NextBtnFun();
        } else {
            // The last character gives the index: "fruit_1" calls FruitDrop(1). Calling the
            // functions directly reaches them even when their buttons no longer take taps.
            parts().FruitDrop(std::string_view(button).back() - '0');
        }
        run(0.2f);
    }
    run(1.5f);
    ASSERT_TRUE(parts().finished());
    // Read before the scene changes, so it still names the level just played.
    const std::string levelComplete = fmt::format("{}/Complete", *GameController::LevelName);
    EXPECT_EQ(activeScene().name, kScene);
    ASSERT_TRUE(runUntilScene(kCakeHomeScene, 4));
    // Stays at home for a while, so a second completion arriving late would be counted below.
    run(6);

    EXPECT_EQ(reported(levelComplete), 1);

    EXPECT_EQ(controller().LvlEncounterd, order + 1);
    EXPECT_EQ(prefs().getInt(cakeKeys::kOrder), order + 1);
    EXPECT_EQ(controller().FruitDecolayerCurrent, ending.fruit);
    EXPECT_EQ(object("foot_border").get<SpriteRenderer>()->sprite, toppingArt("foot_border", 1));
    // Sprinkles of kind 0 were chosen; the 1 at the end is the topping's flavour, which the
    // sprinkles follow.
    EXPECT_TRUE(object("sprinkles_strands_1").isActive());
    for (int i = 0; i < std::ssize(kFruits); ++i) {
        // With -1 no index matches, so every fruit must be hidden.
        EXPECT_EQ(object(fmt::format("fruit_{}", kFruits[i])).isActive(), i == ending.fruit) << i;
    }
}

// The first action wins in each row: a fruit keeps its index through a later Next or second fruit,
// and Next on its own fixes -1, so the fruit after it is not put on.
INSTANTIATE_TEST_SUITE_P(Cake, DecoratingEnding,
                         testing::Values(Ending{"AFruitThenNext", {"fruit_1", "nextBtn"}, 1},
                                         Ending{"TwoFruits", {"fruit_0", "fruit_1"}, 0},
                                         Ending{"NextThenAFruit", {"nextBtn", "fruit_0", "nextBtn"}, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Level {
    const char* name;
    int level;
    bool testForPreviousScene;
    float leavesAfter;
    std::string_view next;
    // How far the order number should move: 1 if the cake is finished here, 0 if it goes on to
    // another step.
    int ordersServed;
};

class DecoratingLevel : public Decorating, public testing::WithParamInterface<Level> {};

TEST_P(DecoratingLevel, GoesOnByTheLevelDesign) {
    const Level& level = GetParam();
    open(level.level);
    // Can be set only after open, since the instance belongs to the scene that has just been
    // built.
    MixLvl1Controller::Instance->IsTestForPreviuseScene = level.testForPreviousScene;
    const int order = controller().LvlEncounterd;
    pipe();
    sprinkle();
    tap(object("nextBtn"));
    // Checks both sides of the delay: at 3.5 seconds the scene must still stand at 3.4 and be gone
    // by 3.7.
    run(level.leavesAfter - 0.1f);
    EXPECT_EQ(activeScene().name, kScene);
    ASSERT_TRUE(runUntilScene(level.next, 0.3f));
    EXPECT_EQ(controller().LvlEncounterd, order + level.ordersServed);
}

// The flag overrides the level: level 1 normally goes home and serves an order, but with the flag
// set it goes to the stick-dipping scene and serves none, as level 2 does.
INSTANTIATE_TEST_SUITE_P(Cake, DecoratingLevel,
                         testing::Values(Level{"LayerCake", 1, false, 3.5f, kCakeHomeScene, 1},
                                         Level{"FountainCake", 2, false, 2.5f, kSticks, 0},
                                         Level{"SceneUnderTest", 1, true, 3.5f, kSticks, 0},
                                         Level{"FondantCake", 3, false, 2, kCakeHomeScene, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Decorating, TheFountainCakeStandsLowerAndWider) {
    open(2);
    const Object& bowl = *parts().BowlPosition;
    EXPECT_EQ(bowl.anchoredPosition(), Vec2(-1, -53));
    EXPECT_EQ(bowl.local.scale, Vec3(1.051391f, 1.123298f, 1));
}

TEST_F(Decorating, ACakeShownAgainWearsWhatWasChosenWithoutATouch) {
    useScene({306, "ShownAgain",
              [](Stage& stage) {
                  auto& parts = stage.root("parts").add<DecorationParts>();
                  // Marks the cake as one shown again, so it is dressed from the controller's
                  // indexes with no choice being made in this scene.
                  parts.IsStickDipOnCake = true;
                  layerCake(stage.root("table"), parts, 0);
              },
              Orientation::Portrait});
    enterMode();
    // None of the four values is 0, so a cake that merely showed the first of everything would
    // fail.
    controller().CoatingLayarParticle = 2;
    controller().tapinglayerIndux = 3;
    controller().DecoParticleLayercurrent = 2;
    controller().FruitDecolayerCurrent = 1;
    goTo("ShownAgain");
    run(0.1f);
    EXPECT_EQ(parts().CoatinglayerImage->sprite, parts().CoatinglayerSp.at(2));
    EXPECT_EQ(parts().TopartImage->sprite, parts().topcakePart.at(3));
    EXPECT_EQ(parts().MiddleLineCakeImage->sprite, parts().middleLineCakePart.at(3));
    // Kind 2 comes from the sprinkles and flavour 3 from the topping, so two separate indexes meet
    // here.
    EXPECT_TRUE(parts().particledropHolsclasses.at(2).particle.at(3)->isActive());
    EXPECT_TRUE(parts().currentFruitSelect.at(1)->isActive());
    EXPECT_FALSE(parts().currentFruitSelect.at(0)->isActive());
    EXPECT_EQ(controller().FruitDecolayerCurrent, 1);

    // No fruit went on: none is shown.
    controller().FruitDecolayerCurrent = -1;
    // The cake is dressed when the scene is built, so it has to be opened again for the changed
    // value to count.
    goTo("ShownAgain");
    run(0.1f);
    for (const Ref<Object>& fruit : parts().currentFruitSelect) EXPECT_FALSE(fruit->isActive());
}

}  // namespace
}  // namespace pipkin

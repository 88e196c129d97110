/*
 * Plays the "Flour" scene from the flour bag through eggs, sugar, the choice of mixer and the
 * mixing to the pour that ends in an oven scene. Each test launches the scene and then plays up to
 * the point of interest by following the hands, or jumps there by switching step objects off and
 * on. The level is set on the controller beforehand where it matters, since it decides which oven
 * follows and whether the flour is skipped.
 */
#include <gmock/gmock.h>

#include "modes/cake/cake_fixture.h"
#include "modes/cake/steps/egg_breaks.h"
#include "modes/cake/steps/flour_drop.h"
#include "modes/cake/steps/mix_controller.h"
#include "modes/cake/steps/mix_ingredients.h"
#include "modes/cake/steps/pure_to_big_container.h"
#include "modes/cake/steps/suger_drop.h"

namespace pipkin {
namespace {

class Flour : public CakeTest {
protected:
    Flour() {
        // `index` lives through the whole loop, giving "Oven2" the number 310 and "Oven4" 311.
        // Both scenes are empty, as the pour only needs somewhere to arrive.
        for (int index = 310; const char* oven : {"Oven2", "Oven4"}) {
            useScene({index++, oven, [](Stage&) {}, Orientation::Portrait});
        }
    }

    MixIngredients& whisk() { return *object("hand whisk").findChild("touch area")->get<MixIngredients>(); }
    MixLvl1Controller& choice() { return *object("mixer choice").get<MixLvl1Controller>(); }
    // The alpha of the final layer is the measure of the batter; the tests take 0.9 as smooth.
    float smoothness() { return whisk().FinalLayerImage->color.a; }

    /// Plays on until the whisk waits over the bowl to be held.
    void toTheWhisk() {
        followHandsUntil([&] { return object("mixer choice").isActive() && choice().MixToolBtn[0]->enabled(); });
        // Choices count from 1, while `MixToolBtn` counts from 0.
        choice().SelectToolsFun(1);
        // A failed ASSERT in a helper leaves just the helper; the calling test goes on.
        ASSERT_TRUE(runUntil([&] { return whisk().CandragAble; }, 2));
    }
    /// Holds the whisk still for that long, or until the batter is smooth; returns how long it was held.
    float hold(float seconds) {
        press(whisk().object().position());
        float held = 0;
        // `OnceDone2` ends the hold early, so hold(10) returns about 4.5 on a fresh batter. A
        // return near `seconds` means that it was not smooth yet.
        while (held < seconds && !whisk().OnceDone2) {
            tick();
            held += kTickSeconds;
        }
        release();
        return held;
    }
};

// The three eggs report a start each but share one completion, hence 3 against 1.
TEST_F(Flour, EverythingGoesIntoTheBowlAndTheBatterLeavesForTheDollCakesOven) {
    launch("Flour");
    followHandsToScene("Oven4");
    const std::tuple<std::string_view, std::string_view, int> steps[] = {
        {"FlourDropIntoBowl", "Start", 1},      {"FlourDropIntoBowl", "Complete", 1},
        {"EggDropIntoBowl", "Start", 3},        {"EggDropIntoBowl", "Complete", 1},
        {"SugerDropIntoBowl", "Start", 1},      {"SugerDropIntoBowl", "Complete", 1},
        {"MixIngredient", "Start", 1},          {"MixIngredient", "Complate", 1},
        {"PuringMixtureToBigBowl", "Start", 1}, {"PuringMixtureToBigBowl", "Complete", 1},
    };
    for (const auto& [action, phase, times] : steps) EXPECT_EQ(reports(action, phase), times) << action << phase;
}

TEST_F(Flour, TheBagLeavesItsShadowOnTheWorktopOnlyWhileItIsLifted) {
    launch("Flour");
    auto& flour = *object("flour step").get<FlourDrop>();
    EXPECT_TRUE(flour.shadow->isActive()) << "standing on the worktop";
    followHandsUntil([&] { return flour.FlourIndicator->isActive(); });
    EXPECT_FALSE(flour.shadow->isActive()) << "over the bowl";
    followHandsUntil([&] { return object("eggs").isActive(); });
    EXPECT_TRUE(flour.shadow->isActive()) << "back on the worktop";
}

// The second tap lands while the first crack is still playing and must be lost, so the egg's count
// stays at 1 and its button stays off.
TEST_F(Flour, EachEggWaitsForItsCrackBeforeItsSecondTapAndOnlyTheLastOneHandsOn) {
    launch("Flour");
    followHandsUntil([&] { return object("eggs").isActive(); });
    auto& first = *object("egg 1").get<EggBreaks>();
    ASSERT_TRUE(runUntil([&] { return first.DragObject->enabled(); }, 2));
    const Vec2 egg = first.DragObject->object().position();
    tap(egg);
    tap(egg);
    EXPECT_EQ(first.clickIndux, 1);
    EXPECT_FALSE(first.Flourbtn->enabled());
    followHandsUntil([&] { return object("sugar step").isActive(); });
    EXPECT_EQ(reports("EggDropIntoBowl", "Start"), 3);
    EXPECT_EQ(reports("EggDropIntoBowl", "Complete"), 1);
}

TEST_F(Flour, HeldStillTheMixEndsWhenTheBatterIsSmoothAndLettingGoPausesIt) {
    launch("Flour");
    toTheWhisk();
    const float held = hold(10);
    EXPECT_NEAR(held, 4.5f, 0.1f);
    followHandsToScene("Oven4");
}

// Past the 4 s mark the batter is not yet smooth; the end must still come once it is, in a later hold.
TEST_F(Flour, AMixLetGoAfterFourSecondsEndsInTheNextHoldOnceSmooth) {
    launch("Flour");
    toTheWhisk();
    // 4.2 s lies between the 4 s mark and the roughly 4.5 s that a smooth batter takes, so the
    // time has passed but the alpha has not got there.
    EXPECT_NEAR(hold(4.2f), 4.2f, 0.05f);
    EXPECT_GT(whisk().TimeDoSwip, 4);
    const float paused = smoothness();
    EXPECT_LT(paused, 0.9f);
    run(2);
    EXPECT_FLOAT_EQ(smoothness(), paused);
    EXPECT_FALSE(whisk().held());

    // A return below 2.5 s means that the mix ended by itself and not through the limit of 5 s.
    const float more = hold(5);
    EXPECT_TRUE(whisk().OnceDone2);
    EXPECT_LT(more, 2.5f);
    EXPECT_GE(smoothness(), 0.9f);
    ASSERT_TRUE(runUntil([&] { return object("pour step").isActive(); }, 4));
}

TEST_F(Flour, AnInterruptedMixTakesLonger) {
    launch("Flour");
    toTheWhisk();
    float held = 0;
    // The 30 s limit ends the loop if the batter does not get smooth.
    while (!whisk().OnceDone2 && held < 30) {
        // A hold gains a share of what is left, not of the whole. With an even 5 s fade, for
        // example, the alpha would go 0.2, 0.36, 0.488 and pass 0.9 in the eleventh hold of 1 s.
        held += hold(1);
        run(0.3f);
    }
    // Each hold starts the fade afresh, with its whole length, from where it stood.
    EXPECT_GT(held, 8);
    EXPECT_TRUE(whisk().OnceDone2);
}

TEST_F(Flour, ThePourEndsInTheOvenOfTheLevel) {
    const std::pair<int, std::string_view> cases[] = {{1, "Oven"}, {2, "Oven2"}, {4, "Oven4"}};
    for (const auto& [level, oven] : cases) {
        launch("Flour");
        // The level has to be in place before the pour picks its oven. Swapping the two step
        // objects then skips everything in between.
        controller().CurrentLvlNo = level;
        object("flour step").setActive(false);
        object("pour step").setActive(true);
        followHandsToScene(oven);
        EXPECT_EQ(controller().AfterCallingInterstatialads, 1) << level;
    }
    EXPECT_EQ(PureToBigContainer::ovenOf(3), "");
}

// With the ad value at 1 the pour leaves 14 on the controller, and the bowl comes in through the
// controller's call instead of directly.
TEST_F(Flour, TheBakingBowlComesInOnlyWhenTheControllerCallsItBackAfterAnInterstitial) {
    launch("Flour");
    controller().FixedOrVariableAdValue = 1;
    object("flour step").setActive(false);
    object("pour step").setActive(true);
    const Ref<Object> tin(&object("baking bowl"));
    ASSERT_TRUE(runUntil([&] { return tin->isActive(); }, 2));
    EXPECT_EQ(controller().AfterCallingInterstatialads, 14);
    EXPECT_TRUE(controller().CalledOnlyOnce);
    followHandsToScene("Oven4");
}

TEST_F(Flour, TheSugarShowsTheMixersDirectlyOrThroughTheControllersCallBack) {
    // The call back, 13, is used when both the flag and the ad value allow it. With either one
    // missing the number stays 0 and the mixers come in directly.
    const std::tuple<bool, int, int> cases[] = {{false, 1, 0}, {true, 0, 0}, {true, 1, 13}};
    for (const auto& [canInter, adValue, callBack] : cases) {
        launch("Flour");
        controller().FixedOrVariableAdValue = adValue;
        object("sugar step").get<SugerDrop>()->canInter = canInter;
        followHandsUntil([&] { return object("mixer choice").isActive(); });
        EXPECT_EQ(activeScene().name, "Flour");
        EXPECT_EQ(controller().AfterCallingInterstatialads, callBack) << canInter << adValue;
    }
}

TEST_F(Flour, EachChoiceBringsInItsOwnMixerAndOnlyTheFirstChoiceCounts) {
    const std::string_view tools[] = {"hand whisk", "mint mixer", "pink mixer"};
    for (int index = 1; index <= 3; ++index) {
        launch("Flour");
        followHandsUntil([&] { return object("mixer choice").isActive(); });
        choice().SelectToolsFun(index);
        // This picks another tool than the first call did, so a later choice that won would show
        // up in the loop below.
        choice().SelectToolsFun(index == 1 ? 2 : 1);
        for (int tool = 0; tool < 3; ++tool) {
            EXPECT_EQ(object(tools[tool]).isActive(), tool == index - 1) << index << tools[tool];
        }
    }
    // Only the whisk is free; the machines wait behind a video.
    EXPECT_TRUE(choice().MixToolBtn[0]->interactable);
    EXPECT_FALSE(choice().MixToolBtn[1]->interactable);
    EXPECT_FALSE(choice().MixToolBtn[2]->interactable);
}

TEST_F(Flour, ALevelWithoutFlourStartsAtTheEggsWithTheHeapInPlace) {
    launch("Flour");
    controller().CurrentLvlNo = 2;
    // Loading the scene again makes it start with level 2 already on the controller.
    goTo("Flour");
    EXPECT_FALSE(object("flour step").isActive());
    const Ref<Object> heap = findObject("bowl")->findChild("contents")->findChild("flour");
    EXPECT_EQ(heap->scale(), Vec2(1));
    EXPECT_TRUE(object("egg 1").isActive());
    followHandsUntil([&] { return object("sugar step").isActive(); });
    EXPECT_EQ(reports("FlourDropIntoBowl", "Start"), 0);
    EXPECT_EQ(reports("EggDropIntoBowl", "Complete"), 1);
}

// Level 2 skips the flour even with the flag off, level 4 only with it on. A skip must do four
// things together: take the flour away, grow the heap from 0 to 1, colour it and bring in the egg.
TEST_F(Flour, TheLevelSwitchSkipsTheFlourOnLevelTwoOrWhenAsked) {
    const std::tuple<int, bool, bool> cases[] = {
        {2, false, true}, {4, true, true}, {4, false, false}, {1, false, false}};
    for (const auto& [level, isFlour, skips] : cases) {
        // This plain copy is what the builder captures by value, as the builder runs later, when
        // "Switch" is loaded.
        const bool askedToSkip = isFlour;
        useScene({320, "Switch",
                  [askedToSkip](Stage&) {
                      Object& flour = createObject("flour");
                      Object& heap = createObject("heap");
                      heap.setScale(0);
                      auto& picture = heap.add<SpriteRenderer>();
                      Object& egg = createObject("egg");
                      egg.setActive(false);
                      auto& level = createObject("switch").add<FlourScene>();
                      level.Four = flour;
                      level.FlourBowlLocalScale = heap;
                      level.FourImage = picture;
                      level.SugerColor = rgb(0xFF0000);
                      level.egg1 = egg;
                      level.ISFlour = askedToSkip;
                  },
                  Orientation::Portrait});
        launch("Flour");
        controller().CurrentLvlNo = level;
        goTo("Switch");
        EXPECT_EQ(!findObject("flour"), skips) << level << isFlour;
        EXPECT_EQ(object("heap").scale().x, skips ? 1 : 0);
        EXPECT_EQ(object("heap").get<SpriteRenderer>()->color == rgb(0xFF0000), skips);
        EXPECT_EQ(object("egg").isActive(), skips);
    }
}

}  // namespace
}  // namespace pipkin

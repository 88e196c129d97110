/*
 * Plays the juicer scene from the closed cap to the flour scene and checks each phase: dropping
 * strawberries, milk, sugar and the machine. Phases are gated by buttons, so the tests wait for
 * the next button to be enabled as the sign that the phase before it has ended. The strawberries
 * are physics bodies, and their count rises by those that land in the jug, not by those let go. A
 * stub replaces the flour scene and counts its loads.
 */
#include "modes/cake/cake_fixture.h"
#include "modes/cake/levels/strawberry/juicer_mixture.h"
#include "platform/rigid_body.h"

namespace pipkin {
namespace {

class StrawberryJuicer : public CakeTest {
protected:
    StrawberryJuicer() {
        useScene({345, "Flour", [this](Stage&) { ++flourScenes; }, Orientation::Portrait});
    }

    strawberryMixture& juicer() { return *object("juicer step").get<strawberryMixture>(); }
    Object& hands() { return object("strawberry hands"); }
    // These are all the strawberries let go, including those still falling or lying outside the
    // jug, so the number can differ from strawberryCount.
    std::vector<Ref<Object>> strawberries() { return juicer().strawberryParent->children(); }

    /// Opens the scene, taps the cap off and runs until the hands are ready.
    void toTheHands() {
        launch("StrawberryJuicer");
        ASSERT_TRUE(runUntil([&] { return juicer().CapOpenBtn->enabled(); }, 3));
        tap(object("lid"));
        ASSERT_TRUE(runUntil([&] { return juicer().strawberryFallingBtn->enabled(); }, 3));
        // The hands get half a second more after their button is enabled, before a test reads
        // their place or presses them.
        run(0.5f);
    }
    /// Holds the hands down until the dropping ends, and lets go.
    void dropUntilEnough() {
        press(hands().position());
        ASSERT_TRUE(runUntil([&] { return !juicer().dropping(); }, 20));
        release();
    }

    int flourScenes = 0;
};

TEST_F(StrawberryJuicer, StrawberriesPileUpTheSameForTheSameSeed) {
    // Each call launches the scene again and drops a full load, then waits three seconds for the
    // pile to settle. The places are compared exactly, so any difference in the course of the fall
    // would fail the test.
    const auto restingPlaces = [this] {
        toTheHands();
        dropUntilEnough();
        run(3);
        std::vector<Vec2> places;
        for (const Ref<Object>& strawberry : strawberries()) places.push_back(strawberry->position());
        return places;
    };
    options.seed = 7;
    const std::vector<Vec2> first = restingPlaces();
    const std::vector<Vec2> second = restingPlaces();
    EXPECT_EQ(first, second);

    // They spread over the jug's floor, inside its walls, rather than stand in one column.
    const Rect jug = object("inside").get<BoxCollider2D>()->worldBounds();
    int onTheFloor = 0;
    for (const Vec2 at : first) {
        EXPECT_TRUE(jug.contains(at)) << at.x << ", " << at.y;
        // A strawberry counts as on the floor when its centre is less than 0.8 above it: 0.5
        // counts, 1.2 does not. A single column would not bring three centres that low.
        if (at.y < jug.min.y + 0.8f) ++onTheFloor;
    }
    EXPECT_GE(onTheFloor, 3);
}

TEST_F(StrawberryJuicer, DroppingEndsAtElevenCountedEvenWhileHeld) {
    toTheHands();
    press(hands().position());
    // In 0.6 seconds strawberries leave at 0, 0.25 and 0.5, which makes three.
    run(0.6f);
    EXPECT_GE(strawberries().size(), 3U) << "one at once, then one every quarter second";
    ASSERT_TRUE(runUntil([&] { return !juicer().dropping(); }, 20));
    // The count has to go past kEnough, not just reach it, before the dropping ends.
    EXPECT_EQ(juicer().strawberryCount, strawberryMixture::kEnough + 1);
    const std::size_t dropped = strawberries().size();
    run(3);
    EXPECT_EQ(strawberries().size(), dropped) << "still held, no more drop";
    release();
    EXPECT_FALSE(juicer().strawberryFallingBtn->enabled());
    EXPECT_EQ(reports("strawberryDrop", "complete"), 1);
    EXPECT_TRUE(juicer().milkButton->enabled());
}

TEST_F(StrawberryJuicer, LettingGoStopsTheDroppingAndBringsTheHintBack) {
    toTheHands();
    press(hands().position());
    EXPECT_FALSE(juicer().Indicator->isActive());
    run(0.3f);
    release();
    // Letting go pauses the phase without ending it: no more strawberries leave, yet dropping()
    // stays true so that a new press can go on.
    const std::size_t dropped = strawberries().size();
    run(2);
    EXPECT_EQ(strawberries().size(), dropped);
    EXPECT_TRUE(juicer().dropping());
    EXPECT_TRUE(juicer().Indicator->isActive());
}

TEST_F(StrawberryJuicer, StrawberriesThatMissTheJugAreNotCounted) {
    toTheHands();
    // Far past the hands' reach, which keeps them over the jug.
    juicer().xValueOfStarbry = 2500;
    // The handler is called directly because a drag would set the drop place back to where the
    // hands are. Four seconds at one per quarter second let go well over the ten asked for below.
    juicer().strawberryFallingBtn_Press();
    run(4);
    juicer().strawberryFallingBtn_Release();
    EXPECT_GE(strawberries().size(), 10U);
    EXPECT_EQ(juicer().strawberryCount, 0);
    EXPECT_TRUE(juicer().dropping());
}

TEST_F(StrawberryJuicer, TheHandsFollowTheFingerSidewaysBetweenTheirLimits) {
    toTheHands();
    Object& held = *juicer().StrawberryHoldsHands;
    const float y = held.anchoredPosition().y;
    struct Case {
        // How far the finger moves sideways in world units, and then the x the hands should reach
        // in their track.
        float by;
        float x;
    };
    // In the hands' own track, which is drawn smaller than the screen.
    for (const Case step :
         {Case{0.46f, 75 + 100}, Case{8, OnDragScripts::kRightmost}, Case{-20, OnDragScripts::kLeftmost}}) {
        // The hands stay where the last case left them, so the grip is read again each time. A
        // move of 0.46 shifts them by 100, from 75 to 175; at that rate 8 asks for about 1700 more
        // and is held at the right limit.
        const Vec2 from = hands().position();
        press(from);
        moveTo(from + Vec2{step.by, 0});
        tick(2);
        // The finger also goes up by 0.5 here, to show that the hands' height does not follow it.
        moveTo(from + Vec2{step.by, 0.5f});
        tick(2);
        release();
        EXPECT_NEAR(held.anchoredPosition().x, step.x, 1) << step.by;
        EXPECT_FLOAT_EQ(held.anchoredPosition().y, y);
        EXPECT_FLOAT_EQ(juicer().xValueOfStarbry, held.anchoredPosition().x);
    }
}

TEST_F(StrawberryJuicer, EachPhaseRunsOnceAndTheJuiceGoesOnToTheFlour) {
    toTheHands();
    dropUntilEnough();
    ASSERT_TRUE(runUntil([&] { return juicer().milkButton->enabled(); }, 3));
    // Each thing is tapped twice, and the reports at the end still have to show one start and one
    // completion per phase.
    tap(object("milk bottle picture"));
    tap(object("milk bottle picture"));
    ASSERT_TRUE(runUntil([&] { return juicer().sugarButton->enabled(); }, 8));
    EXPECT_FALSE(object("milk mask").isActive()) << "the milk has risen";
    tap(object("sugar jar picture"));
    tap(object("sugar jar picture"));
    ASSERT_TRUE(runUntil([&] { return juicer().JugButton->enabled(); }, 8));
    EXPECT_FLOAT_EQ(object("sugar on the milk").local.scale.x, 1) << "the sugar lies on the milk";
    for (const Ref<Object>& strawberry : strawberries()) {
        EXPECT_FALSE(strawberry->get<RigidBody2D>()) << "the strawberries freeze as the cap goes on";
    }
    tap(object("juicer button"));
    tap(object("juicer button"));
    ASSERT_TRUE(runUntilScene("Flour", 10));
    EXPECT_EQ(flourScenes, 1);
    // The words are compared as they are reported, so the small "complete" of the strawberry phase
    // differs from the "Complete" of the others.
    for (const auto& [action, phase] : {std::pair{"strawberryDrop", "Start"},
                                        {"strawberryDrop", "complete"},
                                        {"MilkPouring", "Start"},
                                        {"MilkPouring", "Complete"},
                                        {"SugerDropingIntoJug", "Start"},
                                        {"SugerDropingIntoJug", "Complete"},
                                        {"JucerMachine", "Start"},
                                        {"JucerMachine", "Complete"}}) {
        EXPECT_EQ(reports(action, phase), 1) << action << " " << phase;
    }
}

TEST_F(StrawberryJuicer, TheJuiceTurnsRedAsThePiecesGo) {
    launch("StrawberryJuicer");
    followHandsUntil([&] { return juicer().mixingLayerAnim->enabled(); });
    // This point lies within the mixing, so a red layer between 0.2 and 0.8 shows a gradual change
    // and not a switch from clear to full.
    run(2.5f);
    const float halfway = juicer().redLayer->get<SpriteRenderer>()->color.a;
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.8f);
    EXPECT_LT(juicer().cuttingFruitsObj2->local.scale.x, 0.8f);
    EXPECT_FALSE(juicer().whiteLayerMilk->isActive());
    followHandsToScene("Flour");
}

}  // namespace
}  // namespace pipkin

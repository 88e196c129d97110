/*
 * Samples the easing curves as plain functions, then plays tweens and clips on one canvas sprite
 * and reads its pose back. The fixture builds the sprite before each test; a test queues changes,
 * moves time on with run or tick, and compares position, angle and scale. Expected values add up
 * all the time already run in the same test, so changing one run shifts the checks after it.
 */
#include "support/engine_test.h"

namespace pipkin {
namespace {

struct Mover : Behaviour {
    int arrivals = 0;

    Routine thereAndBack() {
        co_await tween(*this).localMoveX(4, 1);
        ++arrivals;
        co_await tween(*this).localMoveX(0, 1);
        ++arrivals;
    }
};

struct Animation : EngineTest {
    Animation() {
        build([&](Stage& stage) { thing = stage.canvas("canvas").sprite("thing", "common/next").with<Mover>(); });
    }

    float x() const { return thing->localPosition().x; }
    Animator& animate(std::string_view state, Clip clip) {
        return Node(*thing).animate(state, std::move(clip)).get<Animator>();
    }

    Ref<Object> thing;
};

TEST(Easing, EveryCurveIsUnbrokenFromEndToEnd) {
    for (int curve = 0; curve <= int(Ease::OutFlash); ++curve) {
        for (int step = 0; step < 1000; ++step) {
            const float jump = eased(Ease(curve), float(step + 1) / 1000) - eased(Ease(curve), float(step) / 1000);
            // Samples a thousandth apart must differ by less than 0.05, which lets a steep stretch
            // pass but catches a break between two pieces of a curve.
            ASSERT_LT(std::abs(jump), 0.05f) << "curve " << curve << " at " << step;
        }
    }
}

TEST(Easing, TheFlashesAreLinearQuadInAndQuadOut) {
    for (const float t : {0.1f, 0.5f, 0.8f}) {
        EXPECT_EQ(eased(Ease::Flash, t), t);
        EXPECT_EQ(eased(Ease::InFlash, t), t * t);
        EXPECT_EQ(eased(Ease::OutFlash, t), 1 - (1 - t) * (1 - t));
    }
}

TEST_F(Animation, TheTwoStylesHaveTheirOwnEasesAndEndExactly) {
    tween(thing).localMoveX(100, 1);
    motion(thing).scale(0.9f, 1);
    run(0.5f);
    // By default a tween has (1 - 0.5)^2 of its way left at half time, hence 75 of 100; a motion
    // has (1 - 0.5)^5, a thirty-second of the 0.1 between 1 and 0.9.
    EXPECT_NEAR(x(), 75, 0.01f);
    EXPECT_NEAR(thing->scale().x, 0.9f + 0.1f / 32, 1e-4f);
    run(0.5f);
    EXPECT_EQ(x(), 100);
    EXPECT_EQ(thing->scale().x, 0.9f);
    EXPECT_FALSE(tween(thing).any() || motion(thing).any());
}

TEST_F(Animation, EachRegistryIsPausedAndKilledApart) {
    tween(thing).localMoveX(10, 1).ease(Ease::Linear);
    motion(thing).rotate(10, 1).ease(Ease::Linear);
    motion(thing, TweenRegistry::DonutMotion).scale(2, 1);
    run(0.5f);
    // At half time x and the angle both stand at 5. Killing leaves x there for good, pausing only
    // holds the rotation, whose second half plays after resume, and the third registry's scale
    // runs on to 2.
    tween(thing).kill();
    motion(thing).pause();
    run(1);
    EXPECT_NEAR(x(), 5, 0.01f);
    EXPECT_NEAR(thing->angle(), 5, 0.01f);
    EXPECT_EQ(thing->scale().x, 2);
    motion(thing).resume();
    run(0.5f);
    EXPECT_EQ(thing->angle(), 10);
}

TEST_F(Animation, SpeedsDelaysLoopsJumpsAndShakes) {
    int completions = 0;
    // At 360 a second, 720 degrees take 2 seconds a leg, so with the delay both legs end at 5
    // seconds. At 2.5 the first leg is 1.5 seconds in, at 540; the callback runs once for the
    // pair.
    tween(thing).rotate(720, 360).atSpeed().ease(Ease::Linear).delay(1).pingPong(2).then([&] { ++completions; });
    run(2.5f);
    EXPECT_NEAR(thing->angle(), 540, 0.1f);
    run(2.5f);
    EXPECT_EQ(thing->angle(), 0);
    EXPECT_EQ(completions, 1);

    tween(thing).localJump({200, 0}, 50, 2, 1);
    tween(thing).shakeRotation(20, 1);
    run(0.75f);
    // Two jumps share the second, so 0.75 is the top of the second one: 150 of 200 across and the
    // full 50 up.
    EXPECT_NEAR(distance(thing->localPosition(), {150, 50}), 0, 0.1f);
    EXPECT_NE(thing->angle(), 0);
    run(0.25f);
    EXPECT_EQ(thing->localPosition(), Vec2(200, 0));
    EXPECT_EQ(thing->angle(), 0);
}

TEST_F(Animation, ASnappingJumpStepsThroughWholeUnitsAndStillLands) {
    tween(thing).localJump({7, 0}, 3.3f, 1, 1).snapping();
    for (int frame = 0; frame < 60; ++frame) {
        tick();
        const Vec2 at = thing->localPosition();
        ASSERT_EQ(at, Vec2(std::round(at.x), std::round(at.y))) << "frame " << frame;
    }
    EXPECT_EQ(thing->localPosition(), Vec2(7, 0));
}

TEST_F(Animation, APunchSwingsAsOftenAsAskedAndEndsWhereItBegan) {
    // Swings out, counted as the pass through the top of each swing; and how far past the start it comes back.
    const auto punch = [&](int vibrations, float elasticity) {
        thing->setLocalPosition({10, 0});
        tween(thing).punchPosition({100, 0}, 1, vibrations, elasticity);
        int outward = 0;
        float last = 0, furthestBack = 0;
        bool rising = true;
        for (int frame = 0; frame < 60; ++frame) {
            tick();
            const float offset = thing->localPosition().x - 10;
            // A swing counts at its first drop after rising, and only above the start: 60, 90, 80
            // counts one at 80, and a further 50 adds none. This must run before rising and last
            // are overwritten.
            if (rising && offset < last && last > 0) ++outward;
            rising = offset >= last;
            last = offset;
            furthestBack = std::min(furthestBack, offset);
        }
        EXPECT_EQ(thing->localPosition(), Vec2(10, 0));
        return std::pair{outward, furthestBack};
    };
    const auto [threeSwings, springsBack] = punch(3, 1);
    EXPECT_EQ(threeSwings, 3);
    EXPECT_LT(springsBack, -40);
    const auto [fiveSwings, staysOut] = punch(5, 0);
    EXPECT_EQ(fiveSwings, 5);
    EXPECT_EQ(staysOut, 0) << "with no elasticity it never passes the start";

    tween(thing).punchScale({0.5f, 0.5f}, 0.5f, 4);
    tween(thing).punchRotation(30, 0.5f, 4);
    run(0.2f);
    EXPECT_NE(thing->scale(), Vec2(1, 1));
    EXPECT_NE(thing->angle(), 0);
    run(0.4f);
    EXPECT_EQ(thing->scale(), Vec2(1, 1));
    EXPECT_EQ(thing->angle(), 0);
}

TEST_F(Animation, AnchoredMovesCountFromTheAnchor) {
    Node(*thing).anchor(Anchor::Bottom);
    tween(thing).anchorMoveY(166, 0);
    tick();
    // With 100 canvas units to a world unit, 166 is 1.66 above the bottom edge at -5.4.
    EXPECT_NEAR(thing->position().y, -3.74f, 1e-4f);
}

TEST_F(Animation, KillingAnAwaitedTweenEndsTheRoutine) {
    const Ref<Mover> mover = thing->get<Mover>();
    const TaskHandle routine = mover->start(mover->thereAndBack());
    run(1.5f);
    // The routine is now waiting on its way back. Killing that tween must end it, not resume it,
    // or a second arrival would be counted.
    tween(thing).kill();
    run(2);
    EXPECT_EQ(mover->arrivals, 1);
    EXPECT_FALSE(routine.running());
}

TEST_F(Animation, DisablingFreezesEnablingResumesAndRebindingRestarts) {
    int events = 0;
    Animator& animator =
        animate("slide", Clip{1}.moveX({{0, 0}, {1, 10, Ease::Linear}}).event(0.75f, [&] { ++events; }));
    run(0.5f);
    animator.setEnabled(false);
    run(1);
    EXPECT_NEAR(x(), 5, 0.01f);
    animator.setEnabled(true);
    run(1);
    EXPECT_EQ(x(), 10);
    EXPECT_EQ(events, 1);

    thing->setLocalPosition({-3, 0});
    tick();
    EXPECT_EQ(x(), -3) << "an ended clip leaves its object alone";
    animator.rebind();
    run(0.8f);
    EXPECT_NEAR(x(), 8, 0.01f);
    EXPECT_EQ(events, 2);
}

TEST_F(Animation, EventsDueTogetherAllRunEvenIfOneDeactivatesTheObject) {
    std::string trace;
    // Events fire by time, not in the order added, so a comes first. The deactivation at 1 does
    // not stop b, and activating again restarts the clip, whose event at 0 adds the last a.
    animate("pour", Clip{1}.event(1, [&] { thing->setActive(false); }).event(1, [&] { trace += 'b'; }).event(0, [&] {
        trace += 'a';
    }));
    run(2);
    thing->setActive(true);
    tick();
    EXPECT_EQ(trace, "aba");
}

TEST_F(Animation, ParametersChangeStateAndAnInterruptedLoopDoesNotDrift) {
    int laps = 0;
    animate("idle", Clip{});
    Animator& animator =
        animate("walk", Clip{1}.moveBy({{0, {0, 0}}, {0.5f, {20, 0}}, {1, {0, 0}}}).event(1, [&] { ++laps; }).loop());
    animator.when("walk", true, "walk").when("walk", false, "idle");
    thing->setLocalPosition({100, 0});

    animator.setBool("walk", true);
    run(2.5f);
    EXPECT_NEAR(x(), 120, 0.01f);
    EXPECT_EQ(laps, 2);
    // Two and a half laps left the offset at its peak of 20. Leaving the state takes it off at
    // once, without a tick, so the next walk starts from 100 again.
    animator.setBool("walk", false);
    EXPECT_EQ(animator.state(), "idle");
    EXPECT_EQ(x(), 100);
}

TEST_F(Animation, IntegersPickAStateAndATriggerStartsItsStateAfresh) {
    int waves = 0;
    animate("idle", Clip{});
    Animator& animator = animate("wave", Clip{1}.event(0, [&] { ++waves; }));
    animator.addState("run", Clip{1});
    animator.when("speed", 2, "run").when("speed", 0, "idle").onTrigger("hello", "wave");

    animator.setInteger("speed", 2);
    EXPECT_EQ(animator.state(), "run");
    animator.setInteger("speed", 1);
    EXPECT_EQ(animator.state(), "run") << "no state answers 1";
    animator.setBool("speed", false);
    EXPECT_EQ(animator.state(), "run") << "an integer is not a switch";
    animator.setInteger("speed", 0);
    EXPECT_EQ(animator.state(), "idle");

    animator.setTrigger("hello");
    tick();
    // The state is already wave, so only a fresh start can fire its event at 0 a second time.
    animator.setTrigger("hello");
    tick();
    EXPECT_EQ(animator.state(), "wave");
    EXPECT_EQ(waves, 2);
}

}  // namespace
}  // namespace pipkin

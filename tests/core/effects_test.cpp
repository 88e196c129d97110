/*
 * Places one effect component at a time on a bare object, lets simulated time or touches act on it
 * and checks what can be seen afterwards: position, angle, scroll offset, particles or sounds
 * played. Most tests get their component from the fixture and then drive the engine with timed
 * runs or single ticks, so the expected numbers depend on the exact sum of the waits before each
 * check. Tests that need a canvas, a sound of their own or several objects build these themselves.
 */
#include "core/effects/motion_effects.h"
#include "core/effects/scene_components.h"
#include "core/effects/scroll_effects.h"
#include "core/effects/sound_components.h"
#include "core/effects/touch_effects.h"
#include "core/effects/tween_components.h"
#include "support/engine_test.h"

namespace pipkin {
namespace {

class Effects : public EngineTest {
protected:
    /// Puts an effect on a new object that has a collider and an audio source.
    template <class T>
    T& place(const std::function<void(T&)>& setUp = [](T&) {}) {
        // The component is created inside the build callback, so the reference has to outlive it.
        // The set-up function runs right after the component is added, while the stage is still
        // being built.
        Ref<T> effect;
        build([&](Stage& stage) {
            effect = stage.root("thing").box2D({200, 200}).audio("common/pop").add<T>();
            setUp(*effect);
        });
        return *effect;
    }
};

TEST_F(Effects, TheMoveHelperReplaysFromTheSameStart) {
    // Half a second brings the object to x = 2, halfway to the end point at 4. Hiding it must put
    // it back at 0 at once; otherwise the second showing would start from 2 and miss the same
    // check.
    Object& thing = place<iTweenMoveHelper>([](auto& move) { move.EndPoint = {4, 0}; }).object();
    for (int showing = 0; showing < 2; ++showing) {
        thing.setActive(true);
        run(0.5f);
        EXPECT_NEAR(thing.position().x, 2, 0.1f);
        thing.setActive(false);
        EXPECT_EQ(thing.position(), Vec2(0));
    }
}

TEST_F(Effects, RotateByTakesItsTimeAsASpeed) {
    const auto& turn = place<Obj_Movement>([](auto& setUp) {
        setUp.transforms = Obj_Movement::TransForm::rotateBy;
        setUp.EaseType = Obj_Movement::easetype::linear;
        setUp.z = 90;
        // With this kind of movement the value is degrees per second: 2 × 3 seconds gives the 6
        // degrees expected below. Read as a duration, it would have finished the 90 degree turn by
        // then.
        setUp.time = 2;
    });
    run(3);
    EXPECT_NEAR(turn.object().angle(), 6, 0.2f);
}

TEST_F(Effects, TheButtonEffectRocksFiveDegreesEitherWay) {
    const Object& thing = place<ButtonEffect>().object();
    std::vector<float> angles;
    for (int frame = 0; frame < 120; ++frame) {
        tick();
        angles.push_back(thing.angle());
    }
    EXPECT_NEAR(std::ranges::min(angles), -5, 0.5f);
    EXPECT_NEAR(std::ranges::max(angles), 5, 0.5f);
}

TEST_F(Effects, AScrollViewSlidesToItsStartAndTheRoundTripEnds) {
    Ref<HorizontalNormalized> slide;
    build([&](Stage& stage) {
        slide = stage.canvas("ui").scrollView("list", {400, 100}, {1000, 100}).add<HorizontalNormalized>();
    });
    const auto view = slide->object().get<ScrollView>();
    run(1);
    // After one second the view has not left 1; by three seconds it has reached 0. The round trip
    // below starts from that 0 and, in spite of its name, has to finish at 1.
    EXPECT_FLOAT_EQ(view->normalizedPosition().x, 1);
    run(2);
    EXPECT_NEAR(view->normalizedPosition().x, 0, 1e-4f);

    const TaskHandle roundTrip = slide->start(slide->VerticalNormalizePositionDown());
    EXPECT_TRUE(runUntil([&] { return !roundTrip.running(); }));
    EXPECT_FLOAT_EQ(view->normalizedPosition().x, 1);
}

TEST_F(Effects, ASwipeCountsFromTheTouchDownAndOnlyWhileHeld) {
    const auto& swipe = place<Swipe>();
    press({0, 0});
    // The offset is (-0.21, 0.05) from the touch down, and the small upward part does not make it
    // a diagonal.
    moveTo({-0.21f, 0.05f});
    EXPECT_EQ(swipe.Direction, SwipeDirection::Left);
    moveTo({0.3f, 0.3f});
    EXPECT_EQ(swipe.Direction, SwipeDirection::RightUp);
    // A diagonal also answers to its single directions, so RightUp counts as Up although the
    // stored value differs.
    EXPECT_TRUE(swipe.IsSwiping(SwipeDirection::Up));
    release();
    EXPECT_EQ(swipe.Direction, SwipeDirection::None);
}

TEST_F(Effects, AKnobTurnsAndAFreeDragKeepsItsGrip) {
    Object& thing = place<RotateAxix>().object();
    // The finger goes from the right of the object's centre to above it, a quarter turn.
    drag({0.5f, 0}, {0, 0.5f});
    EXPECT_NEAR(thing.angle(), 90, 0.1f);

    thing.add<DragDonut>();
    drag({0.5f, 0}, {3.5f, 1});
    // The finger moves by (3, 1) and the object must move by the same amount. Centring it on the
    // finger would leave it at (3.5, 1), half a unit off.
    EXPECT_LT(distance(thing.position(), {3, 1}), 0.01f);
}

TEST_F(Effects, ATimedSoundPlaysOnItsSchedule) {
    struct Case {
        bool atOnce, repeats;
        std::size_t playsInFiveAndAHalfSeconds;
    };
    for (const Case& row : {Case{false, false, 1}, {true, false, 1}, {false, true, 3}, {true, true, 3}}) {
        relaunch();
        soundsPlayed.clear();
        place<SoundPlayTime2>([&](auto& sound) {
            sound.sound01 = "common/ding";
            sound.playOnAwake = row.atOnce;
            sound.loopCheck = row.repeats;
            sound.loopWaitTime = 2;
        });
        // The first half second tells a sound that plays at once from a delayed one. With the next
        // five it makes the 5.5 seconds of the last column.
        run(0.5f);
        EXPECT_EQ(soundsPlayed.size(), row.atOnce ? 1u : 0u);
        run(5);
        EXPECT_EQ(soundsPlayed.size(), row.playsInFiveAndAHalfSeconds);
    }
}

TEST_F(Effects, AHintSpeaksEveryFiveSecondsOnlyWhileShown) {
    Ref<AudioSource> voice;
    build([&](Stage& stage) { voice = stage.root("voices").sound("common/say_yummy"); });
    Object& hint = place<indicatorWithVoiceOver>([&](auto& indicator) { indicator.voiceOver = voice; }).object();
    run(0.3f);
    // Hidden after 0.3 seconds, before it has spoken, the hint must drop the pending line instead
    // of saying it while away.
    hint.setActive(false);
    run(6);
    EXPECT_EQ(soundsPlayed.size(), 0u);
    hint.setActive(true);
    run(6);
    EXPECT_EQ(soundsPlayed.size(), 2u);
}

TEST_F(Effects, AFallingPieceIsSwallowedAndSetsOffItsOwnSplinters) {
    place<CollisionScript>();
    build([](Stage& stage) {
        Node root = stage.root("pieces");
        for (const char* name : {"crackParticle6", "crackParticle7", "crackParticle8"}) {
            root.particles(name, {.art = {"common/hand"}, .burst = 1});
        }
        root.child("crack4").box2D({50, 50});
        root.child("stray").box2D({50, 50});
    });
    tick(3);
    // Both pieces vanish, whatever their names, but only crackParticle8 is expected to play. The
    // idle crackParticle6 also shows that the systems don't start by themselves.
    EXPECT_FALSE(findObject("crack4") || findObject("stray"));
    EXPECT_FALSE(object("crackParticle6").get<ParticleSystem>()->isPlaying());
    EXPECT_TRUE(object("crackParticle8").get<ParticleSystem>()->isPlaying());
}

}  // namespace
}  // namespace pipkin

/*
 * Tries the small visual and sound effects one by one on a bare sprite, mostly by running the
 * clock to just before or after a moment when something should change. `place` builds the sprite
 * and sets the effect up before its first tick. Tests that compare several settings relaunch in
 * between, so each case starts clean and must place its effect again.
 */
#include "modes/pasta_pancake/pasta/effects.h"
#include "platform/graphics.h"
#include "platform/stage.h"
#include "support/engine_test.h"

namespace pipkin::Pasta {
namespace {

class PastaEffects : public EngineTest {
protected:
    /// Puts an effect on a new sprite with an audio source.
    template <class T>
    T& place(const std::function<void(T&)>& setUp = [](T&) {}) {
        // Filled in while the stage is built and handed back as a reference, which is good until
        // the next relaunch. `setUp` runs in the same build, so the effect's first tick already
        // sees its values.
        Ref<T> effect;
        build([&](Stage& stage) {
            effect = stage.root("thing").sprite("picture", "common/tick").audio("common/pop").add<T>();
            setUp(*effect);
        });
        return *effect;
    }
};

TEST_F(PastaEffects, TheSwayGoesOutAndComesBackForEverWhileTheShakeEndsWhereItBegan) {
    Object& swaying = place<MoveToFro>([](MoveToFro& sway) { sway.DistanceToCover = {2, 1}; }).object();
    const Vec2 home = swaying.localPosition();
    // The three runs stop at 1.05, 2.05 and 3.05 seconds, just after each turn: out, home and out
    // again.
    run(1.05f);
    EXPECT_LT(distance(swaying.localPosition(), home + Vec2{2, 1}), 0.02f);
    run(1);
    EXPECT_LT(distance(swaying.localPosition(), home), 0.02f);
    run(1);
    EXPECT_LT(distance(swaying.localPosition(), home + Vec2{2, 1}), 0.02f) << "it keeps going";

    relaunch();
    Object& shaking = place<shake1>().object();
    const Vec2 start = shaking.localPosition();
    float widest = 0;
    // Sampled every frame, since a single look could catch the shake as it passes through its
    // start.
    for (int frame = 0; frame < 60; ++frame) {
        tick();
        widest = std::max(widest, std::abs(shaking.localPosition().x - start.x));
        EXPECT_FLOAT_EQ(shaking.localPosition().y, start.y) << "only sideways";
    }
    EXPECT_GT(widest, 0.05f);
    run(1.5f);
    EXPECT_EQ(shaking.localPosition(), start);
}

TEST_F(PastaEffects, TheBreathWaitsItsPauseShrinksAndOnlyWithPingPongGrowsBack) {
    for (const bool pingPong : {true, false}) {
        relaunch();
        Object& breathing = place<ScalePingPong>([&](ScalePingPong& breath) {
                                breath.MinScale = {0.5f, 0.8f};
                                breath.Delaý = {0.3f, 0.3f};
                                breath.PingPoing = pingPong;
                            }).object();
        // Stops 0.05 short of the 0.3 pause. The next run covers the rest of the pause, one full
        // `time` and 0.02 to spare, and the last run covers the way back, which without
        // `PingPoing` leaves the size as it was.
        run(0.25f);
        EXPECT_EQ(breathing.scale(), Vec2(1)) << "it waits its pause";
        run(0.05f + breathing.get<ScalePingPong>()->time + 0.02f);
        EXPECT_LT(distance(breathing.scale(), {0.5f, 0.8f}), 0.01f);
        run(breathing.get<ScalePingPong>()->time);
        EXPECT_LT(distance(breathing.scale(), pingPong ? Vec2(1) : Vec2{0.5f, 0.8f}), 0.01f) << pingPong;
    }
}

TEST_F(PastaEffects, TheScrollHintRunsToTheTopOnceAndEndsUnderAStripThatCannotScroll) {
    // Against a view 300 high, 1200 of content can scroll and 150 cannot; the hint must end in
    // both cases.
    for (const float content : {1200.0f, 150.0f}) {
        relaunch();
        Ref<NormalizePosition1> hint;
        build([&](Stage& stage) {
            const Node view = stage.canvas("canvas").scrollView("strip", {200, 300}, {200, content});
            view.get<ScrollView>().vertical = true;
            hint = view.add<NormalizePosition1>();
        });
        run(0.5f);
        EXPECT_TRUE(hint->scrolling()) << content;
        // Fifty steps of a hundredth of a second, each at least a frame.
        run(1.5f);
        EXPECT_FALSE(hint->scrolling()) << content;
        // The short strip has nowhere to scroll, so its position is not checked; for the long one,
        // 1 is the top.
        if (content > 300) {
            EXPECT_FLOAT_EQ(hint->object().get<ScrollView>()->normalizedPosition().y, 1);
        }
    }
}

TEST_F(PastaEffects, TheFlickerNeverDrawsTheRestingPicture) {
    auto& flicker = place<ToggleSprites>([](ToggleSprites& toggle) {
        toggle.spritesToToggle = {"common/tick", "common/next"};
        toggle.toggleAfterTime = 0.1f;
    });
    const auto picture = flicker.object().get<SpriteRenderer>();
    for (int turn = 0; turn < 10; ++turn) {
        // This picture is not in the list, so finding another one afterwards proves a flick since.
        // At 0.1 s each, about four fit into the run.
        picture->sprite = "common/back";
        run(0.45f);
        EXPECT_EQ(picture->sprite, Art("common/tick"));
    }
    // Switched off, it stops flicking; switched on again, it flicks once more, not twice as often.
    flicker.setEnabled(false);
    picture->sprite = "common/back";
    run(0.5f);
    EXPECT_EQ(picture->sprite, Art("common/back"));
    flicker.setEnabled(true);
    run(0.1f);
    EXPECT_EQ(picture->sprite, Art("common/tick"));

    flicker.OnClickSpriteOnOff();
    EXPECT_FALSE(picture->enabled());
    flicker.OnClickSpriteOnOff();
    EXPECT_TRUE(picture->enabled());
}

TEST_F(PastaEffects, APanelOpensAtItsOwnSizeAndItsCompanionHidesWhileItIsOn) {
    Ref<Object> companion;
    auto& panel = place<OnDisbaleSetPanel>();
    Object& object = panel.object();
    build([&](Stage& stage) { companion = stage.root("companion"); });
    auto& hider = object.add<FalseObject1>();
    hider.cp = companion;
    tick();
    EXPECT_FALSE(companion->isActive());

    // Size and companion are checked with no tick after switching off, so both must be put right
    // within `setActive` itself.
    object.setScale(0.1f);
    object.setActive(false);
    EXPECT_EQ(object.scale(), Vec2(1));
    EXPECT_TRUE(companion->isActive());

    // Set while the panel is off, because the companion is dealt with when the panel comes on.
    hider.falseMe = true;
    object.setActive(true);
    EXPECT_TRUE(companion->isActive()) << "with falseMe the companion is left alone";
}

TEST_F(PastaEffects, ASoundIsPlayedOnlyWhenOneIsHandedOver) {
    auto& player = place<PlaySound>();
    tick();
    // The empty sound must leave no entry, which is also why the list below holds exactly one.
    player.PlayAudio({});
    tick();
    EXPECT_TRUE(soundsPlayed.empty());
    player.PlayAudio("common/ding");
    tick();
    EXPECT_EQ(soundsPlayed, std::vector<std::string>{"common/ding"});
}

}  // namespace
}  // namespace pipkin::Pasta

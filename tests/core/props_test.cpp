/*
 * Drives a small hand-built scene through real frames to test prompt loops, pop-ins, the
 * completion of a scene and the rise of its next button. The fixture launches the scene before
 * each test body, and the builder puts the item and the controller into the fixture's two
 * references. Tests then let game time pass with run or tick and read back positions, scales or
 * soundsPlayed. The durations are therefore part of what is asserted, and changing one moves the
 * expected counts.
 */
#include "core/props/props.h"
#include "core/props/prompt.h"
#include "platform/speech.h"
#include "support/game_test.h"

namespace pipkin {
namespace {

struct Finisher : SceneController {
    int completions = 0;

    // A second press in the same visit is turned away by beginClosing before the count is touched,
    // so completions cannot pass 1.
    void nextBtnFun() {
        if (!beginClosing()) return;
        ++completions;
        // The scene leads back to itself, so the next visit builds a new controller whose count
        // starts from 0.
        leaveAfterClosing("Trial");
    }
};

struct Props : GameTest {
    Props() {
        // The builder runs again at each load of the scene, which keeps item and scene pointing at
        // the current visit's objects.
        options.scenes.push_back({99, "Trial", [this](Stage& stage) { build(stage); }});
        launch("Trial");
    }

    void build(Stage& stage) {
        const SceneFrame frame = sceneFrame(stage);
        item = frame.ui.sprite("item", "common/tick").at(-400, 0).scale(0.7f);
        scene = stage.root("controller").add<Finisher>();
        scene->useFrame(frame);
        scene->hints = addHintLoop(frame.world, {item}, frame.world.child("bowl").at(3, -1), "common/say_yummy");
    }

    Ref<Object> item;
    Ref<Finisher> scene;
};

TEST_F(Props, StartingTheHintLoopsAgainReplacesThem) {
    scene->playInvokeRepeating();
    run(0.5f);
    // Restarted in mid-loop. If the first loop were still alive, its lines would add to the two
    // counted at the end.
    scene->playInvokeRepeating();
    run(1.05f);
    const Ref<SpriteRenderer> ghost = scene->hints->indicator_item;
    // The far corner depends on both place and size, so one distance checks that the ghost covers
    // the item.
    EXPECT_NEAR(distance(ghost->worldBounds().max, item->get<Graphic>()->worldBounds().max), 0, 0.05f);
    run(2.1f);
    EXPECT_NEAR(distance(scene->hints->indicatorHand->position(), {3, -1}), 0, 1e-3f);
    run(7);
    EXPECT_EQ(std::ranges::count(soundsPlayed, "common/say_yummy"), 2);
}

TEST_F(Props, PromptsLetALineFinishAndKeepQuietUnderADialog) {
    Ref<Object> hand, dialog;
    engine().build([&](Stage& stage) {
        hand = tapHand(stage.root("button"), "common/say_yummy").inactive();
        dialog = stage.root("dialog").with<HushesPrompts>().inactive();
    });
    const Sound cheer = "common/say_cheer_5";
    const Action showers[] = {[&] { scene->hints->begin(0.5f); }, [&] { hand->setActive(true); }};
    for (const Action& show : showers) {
        soundsPlayed.clear();
        // The cheer is already playing when the prompt appears: the prompt must stay silent for
        // the cheer's whole length, then speak within 0.3 s.
        playSound(cheer);
        show();
        run(cheer.seconds());
        EXPECT_EQ(std::ranges::count(soundsPlayed, "common/say_yummy"), 0);
        run(0.3f);
        EXPECT_EQ(std::ranges::count(soundsPlayed, "common/say_yummy"), 1);

        dialog->setActive(true);
        // Opening the dialog cuts off the line being spoken. Eleven seconds under it add no
        // prompt, and five seconds without it add one.
        EXPECT_EQ(speechSecondsLeft(), 0);
        run(11);
        EXPECT_EQ(std::ranges::count(soundsPlayed, "common/say_yummy"), 1);
        dialog->setActive(false);
        run(5);
        EXPECT_EQ(std::ranges::count(soundsPlayed, "common/say_yummy"), 2);
        // Otherwise the hint loop would go on speaking into the second round, where the hand alone
        // is to be counted.
        scene->hints->cancel();
    }
}

TEST_F(Props, AHandThatIsIgnoredSpeaksLessAndLessOften) {
    engine().build([](Stage& stage) { tapHand(stage.root("button"), "common/say_yummy"); });
    run(60);
    EXPECT_EQ(std::ranges::count(soundsPlayed, "common/say_yummy"), 5);
}

TEST_F(Props, APopInEndsAtTheAuthoredScaleHoweverItIsInterrupted) {
    popIn(item, 0.5f, Ease::OutBack);
    run(0.1f);
    // Each interruption comes while the scale is still on its way. A pop-in that took the current
    // scale as its goal would end somewhere other than 0.7.
    popIn(item);
    run(0.1f);
    tween(item).kill();
    hideForPopIn(item);
    popIn(item);
    run(1);
    EXPECT_EQ(item->scale(), Vec2(0.7f));

    item->setScale(2);
    popIn(item);
    run(1);
    EXPECT_EQ(item->scale(), Vec2(2)) << "a scale set between pop-ins is the new authored one";
}

TEST_F(Props, ASceneCompletesOncePerVisit) {
    for (int visit = 0; visit < 2; ++visit) {
        // Keeps hold of the old controller, since the rebuilt scene overwrites the fixture's
        // reference.
        const Ref<Finisher> visited = scene;
        visited->nextBtnFun();
        run(1);
        visited->nextBtnFun();
        EXPECT_EQ(visited->completions, 1);
        EXPECT_FALSE(claimCompletion());
        // Waits until the old controller is gone and a new one stands in its place, so the second
        // round presses a fresh button.
        ASSERT_TRUE(runUntil([&] { return scene && !visited; }));
    }
}

TEST_F(Props, NextComesUpFromBelowTheScreenAndNeverPastItsPlaceAtTheTop) {
    Object& next = *scene->nextBtn;
    const float home = next.anchoredPosition().y;
    // Parked below the screen, as a controller parks it until its scene has been played.
    next.setAnchoredPosition({next.anchoredPosition().x, home - 1160});
    raiseNextButton(next, home);
    float highest = next.anchoredPosition().y;
    for (int frame = 0; frame < 70; ++frame) {
        tick();
        // Sampled after each frame, because an overshoot in mid-flight would no longer show at the
        // end.
        highest = std::max(highest, next.anchoredPosition().y);
    }
    EXPECT_LE(highest, home + 0.5f);
    EXPECT_NEAR(next.anchoredPosition().y, home, 0.5f);
}

}  // namespace
}  // namespace pipkin

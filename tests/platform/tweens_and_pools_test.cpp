/*
 * Runs scene tweens and object pools through their states and checks where things end up.
 * SceneTweens builds one thing with one tween; derived fixtures pass a setUp that changes the
 * tween before it starts. Whether a tween moves depends on its being enabled, its object being
 * active and its own play or hold state, and the tests switch these one at a time. Pools builds
 * three switched-off copies; take switches one on, and giveBack returns it to the state in which
 * it was built.
 */
#include "support/engine_test.h"

namespace pipkin {
namespace {

struct SceneTweens : EngineTest {
    /// A thing at (0, 0) whose tween moves it to (10, 0) in a second, evenly.
    explicit SceneTweens(const std::function<void(SceneTween&)>& setUp = {}) {
        build([&](Stage& stage) {
            const Node made = stage.canvas("canvas").sprite("thing", "common/next");
            slide = made.add<SceneTween>();
            slide->to = {10, 0};
            slide->ease = Ease::Linear;
            slide->finished = [this] { ++finishes; };
            // Runs inside the build, before the tween can start, so a fixture can still keep it
            // from playing.
            if (setUp) setUp(*slide);
            thing_ = made;
        });
    }

    Object& thing() const { return *thing_; }
    float x() const { return thing().anchoredPosition().x; }

    Ref<SceneTween> slide;
    Ref<Object> thing_;
    int finishes = 0;
};

TEST_F(SceneTweens, DisablingHoldsItWhereItIsAndEnablingGoesOn) {
    run(0.5f);
    EXPECT_NEAR(x(), 5, 0.2f);
    slide->setEnabled(false);
    const float held = x();
    run(1);
    EXPECT_EQ(x(), held);
    EXPECT_FALSE(slide->playing());

    thing().setActive(false);
    // Enabled again but on an inactive object, the tween still holds; both must be on for it to
    // move.
    slide->setEnabled(true);
    run(1);
    EXPECT_EQ(x(), held) << "an inactive object holds its tween too";

    thing().setActive(true);
    run(0.6f);
    EXPECT_EQ(x(), 10);
    EXPECT_TRUE(slide->hasFinished());
    EXPECT_EQ(finishes, 1);
}

TEST_F(SceneTweens, HoldWaitsForPlayAndAFinishedTweenStaysFinished) {
    run(0.25f);
    slide->hold();
    const float held = x();
    slide->setEnabled(false);
    slide->setEnabled(true);
    run(1);
    EXPECT_EQ(x(), held) << "enabling does not undo a hold";

    slide->play();
    run(1);
    EXPECT_EQ(x(), 10);
    thing().setAnchoredPosition({3, 0});
    // Playing a finished tween does nothing: x stays at the 3 set by hand and finished is not
    // called again.
    slide->play();
    run(1);
    EXPECT_EQ(x(), 3);
    EXPECT_EQ(finishes, 1);
}

TEST_F(SceneTweens, RestartPutsTheThingBackAndRunsAgainDelayAndAll) {
    run(0.5f);
    EXPECT_NEAR(x(), 5, 0.2f);
    slide->delay = 0.5f;
    slide->restart();
    EXPECT_EQ(x(), 0);
    run(0.45f);
    EXPECT_EQ(x(), 0) << "the delay runs again";
    // By the end of this run 1.55 s have passed since the restart, more than the 0.5 s of delay
    // and 1 s of movement.
    run(1.1f);
    EXPECT_EQ(x(), 10);

    slide->restart();
    run(1.6f);
    EXPECT_EQ(x(), 10);
    // The first run was broken off by restart and does not count; the two that reached the end do.
    EXPECT_EQ(finishes, 2);
}

TEST_F(SceneTweens, DestroyingItStopsTheTweenWithoutFinishing) {
    run(0.5f);
    slide->destroy();
    tick();
    const float left = x();
    run(1);
    EXPECT_EQ(x(), left);
    EXPECT_EQ(finishes, 0);
}

/// As a scene builds a step that waits for its turn: off, to begin when it is first enabled.
struct WaitingTween : SceneTweens {
    WaitingTween() : SceneTweens([](SceneTween& tween) { tween.setEnabled(false); }) {}
};

TEST_F(WaitingTween, BeginsWhenFirstEnabled) {
    run(1);
    EXPECT_EQ(x(), 0);
    slide->setEnabled(true);
    run(1.1f);
    EXPECT_EQ(x(), 10);
}

struct NotOnStart : SceneTweens {
    NotOnStart() : SceneTweens([](SceneTween& tween) { tween.playOnStart = false; }) {}
};

TEST_F(NotOnStart, WaitsForPlayWhetherEnabledOrNot) {
    slide->setEnabled(false);
    slide->setEnabled(true);
    run(1);
    EXPECT_EQ(x(), 0);
    EXPECT_FALSE(slide->playing());

    slide->setEnabled(false);
    // The play is remembered while the tween is off, but no time passes for it: it starts from 0
    // when enabled.
    slide->play();
    run(1);
    EXPECT_EQ(x(), 0) << "a disabled tween that is played waits to be enabled";
    slide->setEnabled(true);
    EXPECT_TRUE(slide->playing());
    run(1.1f);
    EXPECT_EQ(x(), 10);
}

TEST_F(SceneTweens, EachKindEndsWhereItShould) {
    using Kind = SceneTween::Kind;
    struct Case {
        Kind kind;
        Vec2 to;
        bool relative;
        Loop loop;
        int loops;
        /// What it reads at the end: the anchored position, the scale, the angle in x, or the alpha in x.
        Vec2 expected;
    };
    // Each case starts at position (1, 1), scale 1, angle 10 and alpha 1. Relative targets are
    // added to that: 1 + 4 and 1 + 6 give (5, 7), and 10 + 90 gives 100. Two ping-pong loops end
    // at the start, three restarts at the target, and a punch returns to where it began.
    const Case cases[] = {
        {Kind::Move, {4, 6}, false, Loop::None, 1, {4, 6}},
        {Kind::Move, {4, 6}, true, Loop::None, 1, {5, 7}},
        {Kind::Move, {4, 6}, false, Loop::PingPong, 2, {1, 1}},
        {Kind::Move, {4, 6}, false, Loop::Restart, 3, {4, 6}},
        {Kind::Scale, {2, 3}, false, Loop::None, 1, {2, 3}},
        {Kind::Rotate, {90, 0}, true, Loop::None, 1, {100, 0}},
        {Kind::Fade, {0.25f, 0}, false, Loop::None, 1, {0.25f, 0}},
        {Kind::PunchPosition, {30, 0}, false, Loop::None, 1, {1, 1}},
        {Kind::PunchScale, {0.5f, 0.5f}, false, Loop::None, 1, {1, 1}},
        {Kind::PunchRotation, {20, 0}, false, Loop::None, 1, {10, 0}},
    };
    for (const Case& c : cases) {
        // The tween of the previous case, or the fixture's own, must go first, or two tweens would
        // share the thing.
        slide->destroy();
        thing().setAnchoredPosition({1, 1});
        thing().setScale(1);
        thing().setAngle(10);
        thing().get<Graphic>()->color.a = 1;
        SceneTween& tween = thing().add<SceneTween>();
        tween.kind = c.kind;
        tween.to = c.to;
        tween.relative = c.relative;
        tween.loop = c.loop;
        tween.loops = c.loops;
        tween.seconds = 0.5f;
        slide = tween;
        run(0.2f);
        EXPECT_TRUE(tween.playing()) << int(c.kind);
        // The longest case takes three loops of 0.5 s; 1.7 s in all covers it.
        run(1.5f);

        Vec2 reached = thing().anchoredPosition();
        if (c.kind == Kind::Scale || c.kind == Kind::PunchScale) reached = thing().scale();
        if (c.kind == Kind::Rotate || c.kind == Kind::PunchRotation) reached = {thing().angle(), 0};
        if (c.kind == Kind::Fade) reached = {thing().get<Graphic>()->color.a, 0};
        EXPECT_NEAR(reached.x, c.expected.x, 1e-4f) << "kind " << int(c.kind) << " loop " << int(c.loop);
        EXPECT_NEAR(reached.y, c.expected.y, 1e-4f) << "kind " << int(c.kind) << " loop " << int(c.loop);
        EXPECT_TRUE(tween.hasFinished());
    }
}

struct Pools : EngineTest {
    /// Three copies of a piece that stands at (2, 0) under the pool.
    Pools() {
        build([&](Stage& stage) {
            const Node world = stage.root("world");
            elsewhere = world.child("elsewhere").at(-5, 5);
            pool = ObjectPool::build(
                world.child("pieces"), [](Node parent) { return parent.child("piece").at(2, 0); }, 3);
        });
    }

    // Ends when take returns nothing, so reuseOldest must be off: with it on, an empty pool hands
    // out pieces again and the loop would not end.
    std::vector<Ref<Object>> takeAll() {
        std::vector<Ref<Object>> taken;
        while (const Ref<Object> piece = pool->take()) taken.push_back(piece);
        return taken;
    }

    Ref<ObjectPool> pool;
    Ref<Object> elsewhere;
};

TEST_F(Pools, CopiesWaitSwitchedOffAndAreTakenOnceEach) {
    EXPECT_EQ(pool->size(), 3);
    EXPECT_EQ(pool->waiting(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(pool->object().child(i).isActive());

    const std::vector<Ref<Object>> taken = takeAll();
    ASSERT_EQ(taken.size(), 3U);
    EXPECT_NE(taken[0], taken[1]);
    EXPECT_NE(taken[1], taken[2]);
    for (const Ref<Object>& piece : taken) EXPECT_TRUE(piece->isActiveInTree());
    EXPECT_EQ(pool->waiting(), 0);
    EXPECT_FALSE(pool->take()) << "an empty pool makes nothing";
    // Taken copies stay children of the pool's object until someone moves them.
    EXPECT_EQ(pool->object().childCount(), 3);
}

TEST_F(Pools, AGivenBackCopyComesOutAgainAsItWasBuilt) {
    const Ref<Object> piece = pool->take();
    piece->setParent(elsewhere);
    piece->setLocalPosition({7, 7});
    piece->setScale(3);
    tween(piece).localMoveX(20, 1);
    run(0.5f);

    pool->giveBack(*piece);
    pool->giveBack(*piece);
    EXPECT_FALSE(piece->isActive());
    EXPECT_EQ(piece->parent(), &pool->object());
    EXPECT_EQ(pool->waiting(), 3) << "given back twice counts once";

    ASSERT_EQ(pool->take(), piece);
    // The tween had half a second left, enough to carry the piece to 20 if giveBack had not ended
    // it.
    run(1);
    EXPECT_EQ(piece->localPosition(), Vec2(2, 0)) << "a tween from its last turn must not move it";
    EXPECT_EQ(piece->scale(), Vec2(1));
}

TEST_F(Pools, ReusingTakesBackTheCopyOutLongest) {
    pool->reuseOldest = true;
    // A braced list is evaluated from left to right, so first[0] has been out longest.
    const std::vector<Ref<Object>> first = {pool->take(), pool->take(), pool->take()};
    pool->giveBack(*first[0]);
    // first[0] is the sole copy waiting, so it comes out and becomes the newest; with none left,
    // first[1] and then first[2] are taken back.
    EXPECT_EQ(pool->take(), first[0]);
    EXPECT_EQ(pool->take(), first[1]) << "the first one was taken again last";
    EXPECT_EQ(pool->take(), first[2]);

    pool->giveBackAll();
    EXPECT_EQ(pool->waiting(), 3);
}

TEST_F(Pools, WrongUsesThrow) {
    EXPECT_THROW(pool->giveBack(*elsewhere), std::invalid_argument);
    // The template ignores the parent it is given and builds under elsewhere, which the pool must
    // refuse.
    addTemplate("stray", [this](Node) { return Node(*elsewhere).child("stray"); });
    EXPECT_THROW(ObjectPool::build(Node(*elsewhere).child("holder"), "stray", 1), std::logic_error)
        << "a copy built outside its pool";
}

TEST_F(Pools, ANamedTemplateFillsAPool) {
    addTemplate("drop", [](Node parent) { return parent.child("drop").scale(0.5f); });
    build([](Stage& stage) { ObjectPool::build(stage.root("world").child("drops"), "drop", 2); });
    const Ref<ObjectPool> drops = object("drops").get<ObjectPool>();
    ASSERT_TRUE(drops);
    EXPECT_EQ(drops->size(), 2);
    EXPECT_EQ(drops->take()->scale(), Vec2(0.5f));
}

}  // namespace
}  // namespace pipkin

/*
 * Tries the cake mode's small effects one by one: weighted picks, video locks, the heartbeat and
 * the camera shake. After entering the mode and opening a scene, a test adds the component to an
 * object of its own, then calls it or lets frames run. The lock tests also rely on stored
 * preferences, which outlast a scene and decide whether an item is still locked.
 */
#include "modes/cake/cake_fixture.h"
#include "modes/cake/effects/reward_button.h"
#include "modes/cake/effects/small_effects.h"
#include "platform/prefs.h"

namespace pipkin {
namespace {

using CakeEffects = CakeTest;

TEST_F(CakeEffects, AWeightedPickTakesTheFirstRunningTotalThatReachesTheDraw) {
    enterMode();
    goTo("Step");
    auto& pick = createObject("pick").add<Probability>();
    pick.probability = {0.2f, 0.3f, 0.5f};
    // Needed after each change of the weights, since picks go by the running totals. Here these
    // are 0.2, 0.5 and 1, so a draw of 0.2 still gives index 0 and 0.21 gives 1.
    pick.MakeCumulative();
    for (const auto& [draw, index] : {std::pair{0.0f, 0}, {0.2f, 0}, {0.21f, 1}, {0.5f, 1}, {0.51f, 2}, {1.0f, 2}}) {
        EXPECT_EQ(pick.pickFor(draw), index) << "draw " << draw;
    }
    // Weights that fall short of 1 leave the top of the range to the first choice; none at all, likewise.
    pick.probability = {0.2f, 0.3f};
    pick.MakeCumulative();
    EXPECT_EQ(pick.pickFor(0.9f), 0);
    pick.probability.clear();
    pick.MakeCumulative();
    EXPECT_EQ(pick.GetRandomFruit(), 0);
}

// Counts the clicks that reach the item, so a test can tell a selection from a mere unlock.
struct Item : Behaviour {
    int selected = 0;
    void select() { ++selected; }
};

TEST_F(CakeEffects, ALockedItemIsFreedByItsVideoAndSelectsItselfAndStaysFree) {
    enterMode();
    goTo("Step");
    const auto build = [] {
        const Node item = Node(createObject("flavour")).with<Button>();
        item->rectSize = {200, 200};
        auto& selecting = item.add<Item>();
        item.onClick(selecting, &Item::select);
        // While locked, the second of the pair is a separate cover; once the key is stored, it is
        // the item itself.
        return std::pair{item, lockWithVideo(item, "flavourLock_3")};
    };
    auto [item, cover] = build();
    ASSERT_NE(&*item, &*cover);
    EXPECT_FALSE(item->get<Button>()->interactable);
    cover->get<Button>()->onClick();
    // Asked without the ad layer, nothing happens; the controller holds the button for the reward.
    controller().ClaiRewardCallerFun();
    EXPECT_EQ(item->get<Item>()->selected, 1);
    EXPECT_EQ(prefs().getInt("flavourLock_3"), 1);
    EXPECT_FALSE(cover->isActive());
    EXPECT_TRUE(item->get<Button>()->interactable);

    goTo("Step");
    auto [again, noCover] = build();
    EXPECT_EQ(&*again, &*noCover) << "an item unlocked once is free in every later visit";
    EXPECT_TRUE(again->get<Button>()->interactable);
}

TEST_F(CakeEffects, AStoredUnlockHidesTheButtonAndItsLockAtOnce) {
    saved.setInt("sprinkleLock", 1);
    enterMode();
    goTo("Step");
    Object& lock = createObject("lock");
    Object& button = createObject("sprinkleLock");
    button.setActive(false);
    // Added while the button is inactive, so DisableObject is set before the component wakes and
    // reads the unlock stored under the button's name.
    button.add<RewardedVideoAdCaller>().DisableObject = lock;
    button.setActive(true);
    tick();
    EXPECT_FALSE(button.isActive());
    EXPECT_FALSE(lock.isActive());
}

TEST_F(CakeEffects, TheHeartBeatSwellsQuicklyEasesBackAndBeatsAgainAfterARest) {
    enterMode();
    goTo("Step");
    Object& play = createObject("play");
    // Starting from 2 instead of 1 shows that the beat is relative: a tenth more is 2.2.
    play.local.scale = {2, 2, 1};
    play.add<HeartBeatAnimationEffect>();
    float biggest = 0;
    for (int frame = 0; frame < 20; ++frame, tick()) biggest = std::max(biggest, play.local.scale.x);
    EXPECT_NEAR(biggest, 2.2f, 1e-4f) << "a tenth larger within a third of a second";
    run(0.6f);
    EXPECT_NEAR(play.local.scale.x, 2, 1e-4f);
    EXPECT_NEAR(play.local.scale.y, 2, 1e-4f);
    run(1.2f);
    EXPECT_GT(play.local.scale.x, 2.01f) << "the next beat";
}

TEST_F(CakeEffects, AShakeEndsWhereTheObjectStood) {
    enterMode();
    goTo("Step");
    Object& camera = createObject("camera");
    // A place away from the origin, so a shake that ended at zero would fail the exact comparison
    // below.
    camera.local.position = {1, 2, 0};
    auto& shake = camera.add<ShakeCamera>();
    tick();
    EXPECT_EQ(ShakeCamera::instance.get(), &shake);
    shake.OnShakeCamera(0.3f, 0.5f);
    tick(3);
    EXPECT_NE(camera.local.position, Vec3(1, 2, 0));
    run(0.5f);
    EXPECT_EQ(camera.local.position, Vec3(1, 2, 0));
}

}  // namespace
}  // namespace pipkin

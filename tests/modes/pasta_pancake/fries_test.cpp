/*
 * Drives the fries side scene with simulated touches, from raw potato to a full cone and back to
 * the meal. The scene's id is the step cursor: it stands at 1 while the sticks wait, 2 once they
 * are in the basket and 3 when the fries are done. The tests watch that cursor, which objects are
 * active, the meal's IsFriesCreated flag and the event counts. A fries scene must be open before
 * the scene instance is used.
 */
#include "modes/pasta_pancake/pancake/pancake_scene.h"
#include "modes/pasta_pancake/side_scene_fixture.h"
#include "platform/graphics.h"

namespace pipkin {
namespace {

class Fries : public PancakeSideTest {
protected:
    static PanCakemakingScene& scene() { return *PanCakemakingScene::instance; }
    // Follows the hands from whatever step the scene is at and returns once the meal is the active
    // scene, so a test may call it midway.
    void makeTheFries() {
        followHandsUntil([&] { return activeScene().name == kMeal; });
    }
};

TEST_F(Fries, FollowingTheHandsCutsFriesSaltsThemInTheConeAndTakesThemToTheMeal) {
    open("15 Fries");
    followHandsUntil([&] { return object("Sticks").isActive(); });
    EXPECT_FALSE(object("Potato").isActive()) << "cut into sticks";
    EXPECT_EQ(scene().id, 1);

    followHandsUntil([&] { return object("Fries").isActive(); });
    EXPECT_FALSE(object("RawInBasket").isActive()) << "fried golden, to be carried";
    EXPECT_EQ(scene().id, 3);

    followHandsUntil([&] { return object("FriesInCone").isActive(); });
    EXPECT_FALSE(findObject("empty")) << "the cone is full";
    EXPECT_FALSE(meal().IsFriesCreated) << "not before they leave";
    makeTheFries();

    EXPECT_TRUE(meal().IsFriesCreated);
    EXPECT_EQ(reports("Fries_Scene", "Start"), 1);
    EXPECT_EQ(reports("Fries_Scene", "Complete"), 1);
    // One start and one complete per item also shows that following the hands needed no second try
    // at a drag.
    for (const char* item : {"Sticks", "Fries", "SaltShaker"}) {
        EXPECT_EQ(reports("Fries_Scene", fmt::format("{}_drag_start", item)), 1) << item;
        EXPECT_EQ(reports("Fries_Scene", fmt::format("{}_drag_complete", item)), 1) << item;
    }
}

TEST_F(Fries, TheSticksGoHomeUnlessTheyMeetTheBasket) {
    open("15 Fries");
    followHandsUntil([&] { return object("Sticks").isActive(); });
    Object& sticks = object("Sticks");
    // Copied before the drag, because the live position changes while the sticks are carried.
    const Vec2 home = sticks.position();
    drag(home, {-8, 1});
    tick(2);
    EXPECT_EQ(sticks.position(), home);
    EXPECT_TRUE(sticks.isActive());
    EXPECT_EQ(scene().id, 1);

    drag(home, object("BasketTarget").position());
    tick(2);
    EXPECT_FALSE(sticks.isActive());
    EXPECT_EQ(scene().id, 2);
}

TEST_F(Fries, TheShakerLiftedBesideTheConeIsNotTakenAndLeavesItsShadowBehind) {
    open("15 Fries");
    followHandsUntil([&] { return object("SaltShaker").isActive(); });
    Object& shaker = object("SaltShaker");
    const Ref<Object> shadow = shaker.findChild("shadow");
    ASSERT_TRUE(shadow);
    // Kept for comparison: a lift that misses the cone must leave the cursor where it was.
    const int step = scene().id;
    const Vec2 home = shaker.position();
    // Straight up from where it stands, it passes beside the cone, not over it.
    press(home);
    moveTo(home + Vec2{0, 2.5f});
    run(0.2f);
    EXPECT_TRUE(shaker.isActive());
    EXPECT_EQ(scene().id, step);
    // The shadow is checked before the release, since it returns with the shaker.
    EXPECT_FALSE(shadow->isActive());
    release();
    tick(2);
    EXPECT_EQ(shaker.position(), home);
    EXPECT_TRUE(shadow->isActive());
}

TEST_F(Fries, EverySecondTripLeavesByItselfButReportsOnlyOnce) {
    open("15 Fries");
    makeTheFries();
    // Eating the fries forgets them, and the meal sends the child back.
    meal().IsFriesCreated = false;
    open("15 Fries");
    EXPECT_TRUE(object("nextBtn").isActive()) << "played before";
    makeTheFries();
    EXPECT_TRUE(meal().IsFriesCreated);
    // Both counts span the two trips, so the second one added nothing to either.
    EXPECT_EQ(reports("Fries_Scene", "Start"), 1);
    EXPECT_EQ(reports("Fries_Scene", "Complete"), 1);
}

TEST_F(Fries, BackReturnsWithoutFries) {
    open("15 Fries");
    tap(object("backBtn"));
    ASSERT_TRUE(runUntilScene(kMeal, 1));
    EXPECT_FALSE(meal().IsFriesCreated);
}

}  // namespace
}  // namespace pipkin

/*
 * Covers the bar, where a machine pours a drink into a glass, and the scene after it, where the
 * drink goes down. The drink and straw picked at the bar must be the ones that appear in the
 * second scene. Buttons are found by name, and a name goes with a place at the bar: when a machine
 * moves to the centre, the two trade names as well as positions.
 */
#include "modes/burger/drink/drink.h"

#include <gmock/gmock.h>

#include "core/props/rewarded_lock.h"
#include "support/game_test.h"

namespace pipkin::Grelvane {
namespace {

class DrinkTest : public GameTest {
protected:
    static Scene3& making() { return *Scene3::instance; }
    static Scene31& drinking() { return *findAll<Scene31>().at(0); }

    void openTheBar() {
        launch(burgerChain::kDrinkMaking.scene);
        run(2);
    }
    // The height of the juice inside its parent, which drops as the glass empties. Both scenes
    // have an object of this name.
    float level() { return object("juiceObj").localPosition().y; }
};

TEST_F(DrinkTest, ASideMachineTradesPlacesAndRefillsTheGlass) {
    openTheBar();
    const Art lime = making().machine_objects[3].drink;
    Object &centre = object("btn_2"), &side = object("btn_3");
    const Vec2 sidePlace = side.position(), centrePlace = centre.position();
    tap(centre);
    run(3);
    const float full = level();

    tap(side);
    run(0.5f);
    // The old drink drains before the new one is poured, so shortly after the tap the level is far
    // below full.
    EXPECT_LT(level(), full - 250);
    run(3.5f);
    EXPECT_EQ(level(), full);
    EXPECT_EQ(making().listofthings.drink->sprite, lime);
    // The references still point to the same two machines, so their names show the trade.
    EXPECT_EQ(side.name, "btn_2");
    EXPECT_EQ(centre.name, "btn_3");
    EXPECT_EQ(side.position(), centrePlace);
    EXPECT_EQ(centre.position(), sidePlace);
    // The machine now at the centre takes no taps, while the one moved aside can be chosen again.
    EXPECT_FALSE(side.get<Button>()->enabled());
    EXPECT_TRUE(centre.get<Button>()->enabled());
}

TEST_F(DrinkTest, TheDrinkAndStrawThatVideosBoughtAreTheOnesServed) {
    openTheBar();
    const Art blueberry = making().machine_objects[4].drink;
    for (const auto* locked : {"btn_4", "straw_3"}) {
        waitForVideo();
        tap(object(locked));
        earnVideo();
        run(3);
    }
    followHandsToScene("DrinkDrinkingForBurgerScene");
    EXPECT_EQ(drinking().listofthings.drink->sprite, blueberry);
    EXPECT_TRUE(drinking().liningInLiquid->isActive());
    for (int i = 0; i < std::ssize(drinking().straws); ++i) EXPECT_EQ(drinking().straws[i]->isActive(), i == 3);

    openTheBar();
    EXPECT_FALSE(isLocked(object("btn_4")));
    EXPECT_FALSE(isLocked(object("straw_3")));
    // The bought drink has lines in it; pouring another one after it must take them away.
    tap(object("btn_4"));
    run(3);
    tap(object("btn_1"));
    run(1);
    EXPECT_FALSE(making().linesInDrink->isActive());
}

TEST_F(DrinkTest, ADrinkBoughtWhileAnotherPoursIsPouredNext) {
    openTheBar();
    const Art grape = making().machine_objects[0].drink;
    waitForVideo();
    tap(object("btn_0"));
    // Starts another machine while the video is pending, so the reward arrives in the middle of
    // that pour and has to wait its turn.
    making().btn_fun(object("btn_3"));
    earnVideo();
    run(8);
    EXPECT_EQ(*Scene3::juice_sp, grape);
    EXPECT_TRUE(making().strawHand->isActive());
}

TEST_F(DrinkTest, AHandComesBackAfterALockedMachineGaveNothing) {
    // No video can be earned here, so the tap on the locked machine yields nothing and the hand
    // has to lead on to another.
    options.adFacade = false;
    openTheBar();
    tap(object("btn_0"));
    followHandsToScene("DrinkDrinkingForBurgerScene");
    EXPECT_EQ(prefs().getInt("DrinkMakingScene"), 1);
}

TEST_F(DrinkTest, WithNothingPouredTheCentreDrinkIsServedAndGoesDownOnlyWhileHeld) {
    openTheBar();
    const Art orange = making().machine_objects[Scene3::kCentre].drink;
    // Goes to the drinking scene although no machine was tapped at the bar, which makes the centre
    // drink the one to expect.
    launch(burgerChain::kDrinking.scene);
    EXPECT_EQ(drinking().listofthings.drink->sprite, orange);

    const float full = level();
    press(object("glass").position());
    run(1);
    release();
    const float sipped = level();
    EXPECT_LT(sipped, full);
    run(1);
    // Exact equality, since the level must stand still from the moment of release.
    EXPECT_EQ(level(), sipped);

    followHandsToScene("PotatoCuttingForFriesScene");
    EXPECT_THAT(customEvents(), testing::Contains("Burger_Mode/Drink_Drinking_Scene/Complete").Times(1));
}

}  // namespace
}  // namespace pipkin::Grelvane

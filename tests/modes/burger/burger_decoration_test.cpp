/*
 * Plays the burger decoration scene by tapping named buttons and checks the stack of fillings, the
 * sauces, the eating and the way to the next scene. Most tests start with openTheFillings, which
 * chooses a plate and a bun first because the tabs open in turn. A button's name ends in the
 * number of its option, and the tests compare what is shown with the scene's own lists at that
 * index. Some tests call the scene's handlers directly, to reach a state that does not follow the
 * open tab.
 */
#include "modes/burger/stacking/burger_decoration.h"

#include <gmock/gmock.h>

#include "core/props/rewarded_lock.h"
#include "modes/burger/stacking/burger_eating.h"
#include "support/game_test.h"

namespace pipkin {
namespace {

using testing::Contains;

class BurgerDecorationTest : public GameTest {
protected:
    static Scene22& scene() { return *Scene22::instance; }
    static float topBunY() { return scene().listofthings.topBun->object().localPosition().y; }

    void pick(std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) {
            tap(object(button));
            run(0.4f);
        }
    }
    void openTheFillings() {
        launch(burgerChain::kDecoration.scene);
        pick({"plateTab", "plate_0", "bunTab", "bun_0", "fillingTab"});
    }
};

TEST_F(BurgerDecorationTest, TabsOpenOnlyInTurn) {
    launch(burgerChain::kDecoration.scene);
    pick({"bunTab"});
    EXPECT_FALSE(object("bunTab panel").isActive());
    // With a plate chosen the bun's turn has come, but not yet that of the sauces.
    pick({"plateTab", "plate_1", "sauceTab"});
    EXPECT_FALSE(object("sauceTab panel").isActive());
    pick({"bunTab"});
    EXPECT_TRUE(object("bunTab panel").isActive());
    EXPECT_EQ(scene().listofthings.plate->sprite, scene().listofplate[1]);
}

TEST_F(BurgerDecorationTest, StacksTenLayersAtMostAndUndoesThem) {
    openTheFillings();
    // One tap more than the stack can hold: the eleventh adds no layer but is still reported,
    // hence 10 layers and 11 events.
    for (int i = 0; i < 11; ++i) pick({"filling_1"});
    EXPECT_EQ(scene().stackofdec.size(), 10u);
    // The top bun rests at the height whose index is the number of layers less one: ten layers
    // give 9, nine give 8. An empty stack uses index 0.
    EXPECT_EQ(topBunY(), scene().listofburger_y[9]);
    EXPECT_THAT(customEvents(), Contains("Burger_Mode/Decoration_Scene/filling_1_clicked").Times(11));

    const Ref<Object> top = scene().stackofdec.back();
    pick({"undoBtn"});
    // The reference turns empty because undoing destroys the layer; hiding it would not be enough.
    EXPECT_FALSE(top);
    EXPECT_EQ(topBunY(), scene().listofburger_y[8]);
    pick({"filling_0"});
    EXPECT_EQ(scene().stackofdec.back()->order, 18);

    // Eleven undos for ten layers, so the last one meets an empty stack and must change nothing.
    for (int i = 0; i < 11; ++i) pick({"undoBtn"});
    EXPECT_TRUE(scene().stackofdec.empty());
    EXPECT_EQ(topBunY(), scene().listofburger_y[0]);
}

TEST_F(BurgerDecorationTest, ATapLowOnTheBurgerBitesItsTopSoThatNothingHangsInTheAir) {
    openTheFillings();
    pick({"filling_0", "sauceTab", "sauce_0", "tickBtn"});
    run(1);
    pick({"eatBtn"});
    run(1);
    pick({"bite_5"});
    // The tap was on bite_5, yet the first bite is the one that opens.
    EXPECT_TRUE(object("bite_0").get<SpriteMask>()->enabled());
    EXPECT_FALSE(object("bite_5").get<SpriteMask>()->enabled());
}

TEST_F(BurgerDecorationTest, AnIndexPastTheListIsSkippedAndANameWithoutOneRepeatsTheLast) {
    openTheFillings();
    pick({"filling_2"});
    Object& odd = object("filling_0");
    odd.name = "nameless";
    pick({"nameless"});
    odd.name = "filling_99";
    pick({"filling_99"});
    scene().sauceSelectionBtn(odd);
    // "filling_2" adds picture 2, "nameless" has no number and repeats it, and "filling_99" adds
    // nothing. The sauce handler skips 99 as well, which leaves two layers.
    ASSERT_EQ(scene().stackofdec.size(), 2u);
    EXPECT_EQ(scene().stackofdec.back()->get<SpriteRenderer>()->sprite, scene().listofdeco[2]);
}

TEST_F(BurgerDecorationTest, VideosBuyAFillingAndASauceForGood) {
    openTheFillings();
    waitForVideo();
    tap(object("filling_6"));
    // The tap merely asks for the video; the filling is stacked once the video is earned.
    EXPECT_TRUE(scene().stackofdec.empty());
    earnVideo();
    EXPECT_EQ(scene().stackofdec.size(), 1u);

    run(1);
    pick({"sauceTab"});
    waitForVideo();
    tap(object("sauce_5"));
    earnVideo();
    EXPECT_TRUE(scene().sauceOBJs[5]->isActive());

    // Opening the scene again shows that the purchase was stored, and filling_7 that it covered no
    // more than the one bought.
    openTheFillings();
    EXPECT_FALSE(isLocked(object("filling_6")));
    EXPECT_TRUE(isLocked(object("filling_7")));
}

TEST_F(BurgerDecorationTest, ARewardThatArrivesUnderAnotherTabKeepsItsOwnCategory) {
    openTheFillings();
    // The fillings tab is open while a bun is handed over, so the category has to come from the
    // button and not from the tab.
    scene().scrol_btn(object("bun_3"));
    EXPECT_EQ(scene().listofthings.topBun->sprite, scene().listofbunup[3]);
    EXPECT_TRUE(scene().stackofdec.empty());
}

TEST_F(BurgerDecorationTest, HandsStillLeadToTheEndAfterTheSaucesWereLeftUntouched) {
    openTheFillings();
    pick({"filling_0", "sauceTab", "plateTab", "plate_2"});
    followHandsToScene("DrinkMakingForBurgerScene");
    EXPECT_THAT(customEvents(), Contains("Burger_Mode/Decoration_Scene/Tick_Btn_Clicked").Times(1));
    EXPECT_THAT(customEvents(), Contains("Burger_Mode/Decoration_Scene/Complete").Times(1));
    EXPECT_EQ(prefs().getInt("BurgerDecorationScene"), 1);
}

TEST_F(BurgerDecorationTest, TheBurgerIsEatenFromTheTopWhereverItIsPressed) {
    openTheFillings();
    for (int i = 0; i < 10; ++i) pick({"filling_0"});
    followHandsUntil([&] { return object("bite_0").isActiveInTree(); });
    // The list runs from the top of the burger down. The loop below always taps the last bite, yet
    // the colliders go off from the first on.
    const Refs<Object> bites = object("plateObj2").get<BurgerEating>()->bites;
    for (const auto& bite : bites) {
        EXPECT_TRUE(bite->get<Collider>()->enabled()) << bite->name;
        tap(bites.back());
        EXPECT_FALSE(bite->get<Collider>()->enabled()) << bite->name;
    }
    EXPECT_TRUE(runUntilScene("DrinkMakingForBurgerScene"));
}

TEST_F(BurgerDecorationTest, ASecondVisitOffersANextThatRecordsNothing) {
    launch(burgerChain::kDecoration.scene);
    run(0.1f);
    EXPECT_FALSE(scene().nextBtn->isActive());
    // The first visit was left unfinished, and the second still offers next; leaving that way must
    // neither report nor store a completion.
    loadScene(burgerChain::kDecoration.scene);
    run(0.1f);
    pick({"nextBtn"});
    ASSERT_TRUE(runUntilScene("DrinkMakingForBurgerScene"));
    EXPECT_THAT(customEvents(), Contains("Burger_Mode/Decoration_Scene/Complete").Times(0));
    EXPECT_EQ(prefs().getInt("BurgerDecorationScene"), 0);
}

}  // namespace
}  // namespace pipkin

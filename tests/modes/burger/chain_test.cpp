/*
 * Holds the twelve scenes of the burger chain to the same rules, with one table row for each
 * scene. The BurgerChain tests run once per row and check the back and next buttons on their own.
 * The BurgerMode tests cover the second keys that also offer next, and a whole play through the
 * chain. That last test walks the table from top to bottom, so the rows must stay in the order of
 * play.
 */
#include "support/game_test.h"

namespace pipkin {
namespace {

// The scene's name, its word in events, the key stored on completion, and the scenes that next and
// back lead to. Name and key often differ: BurgerCuttingVegiesScene stores BurgerChoppingScene.
struct Row {
    std::string scene, word, key, next, back;
};

// GoogleTest finds this by the argument's type and prints the scene's name in place of the raw
// bytes of the row.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.scene;
}

class BurgerChain : public GameTest, public testing::WithParamInterface<Row> {
protected:
    // Set in the constructor, so that it holds before a test launches its scene.
    BurgerChain() { options.adFacade = false; }
};

TEST_P(BurgerChain, BackLeavesAtOnceAndStoresNothing) {
    const Row& row = GetParam();
    launch(row.scene);
    tick();
    EXPECT_FALSE(object("nextBtn").isActive());
    tap(object("backBtn"));
    // The short limit tells back from next, which stays in its scene for more than two seconds.
    EXPECT_TRUE(runUntilScene(row.back, 0.1f));
    EXPECT_FALSE(saved.has(row.key));
    EXPECT_THAT(customEvents(), testing::Contains("Burger_Mode/" + row.word + "/Start"));
    // The first scene, the one that goes back to the selection, does not report this event.
    EXPECT_THAT(gameEvents(),
                testing::Contains("back_btn_click_" + row.key).Times(row.back == "GameSelection" ? 0 : 1));
}

TEST_P(BurgerChain, OnALaterVisitNextCompletesOnceAndLeavesBehindTheCurtain) {
    const Row& row = GetParam();
    // The stored key stands for an earlier completion and is what makes the button appear; without
    // it the test above finds the button inactive.
    saved.setInt(row.key, 1);
    launch(row.scene);
    tick();
    tap(object("nextBtn"));
    // Calls the handler directly, so a second press arrives even if the button no longer takes
    // taps.
    object("nextBtn").get<Button>()->onClick();
    run(2.2f);
    // The scene must still be there after 2.2 and be gone within another 0.5, so the change falls
    // between 2.2 and 2.7.
    EXPECT_EQ(activeScene().name, row.scene);
    EXPECT_TRUE(runUntilScene(row.next, 0.5f));
    // The decoration scene reports only a burger that was eaten.
    const int reports = row.word == "Decoration_Scene" ? 0 : 1;
    EXPECT_THAT(customEvents(), testing::Contains("Burger_Mode/" + row.word + "/Complete").Times(reports));
}

// Each row's next is the scene of the row below, up to the last, which returns to the selection.
// Back is mostly the row above, but PotatoCuttingForFriesScene goes back past the drinking to
// DrinkMakingForBurgerScene.
const Row kRows[] = {
    {"BurgerCuttingVegiesScene", "Chopping_Scene", "BurgerChoppingScene", "BurgerMixtureMakingScene", "GameSelection"},
    {"BurgerMixtureMakingScene", "Mixture_Making_Scene", "BurgerMixtureGrindingScene", "BurgerMixturePouringScene",
     "BurgerCuttingVegiesScene"},
    {"BurgerMixturePouringScene", "Mixture_Pouring_Scene", "BurgerMixturePouringScene", "BurgerPattyMakingScene",
     "BurgerMixtureMakingScene"},
    {"BurgerPattyMakingScene", "Patty_Making_Scene", "BurgerPattyMakingScene", "BurgerPattyFryingScene",
     "BurgerMixturePouringScene"},
    {"BurgerPattyFryingScene", "Patty_Frying_Scene", "BurgerPattyFryingScene", "BurgerDecorationScene",
     "BurgerPattyMakingScene"},
    {"BurgerDecorationScene", "Decoration_Scene", "BurgerDecorationScene", "DrinkMakingForBurgerScene",
     "BurgerPattyFryingScene"},
    {"DrinkMakingForBurgerScene", "Drink_Making_Scene", "DrinkMakingScene", "DrinkDrinkingForBurgerScene",
     "BurgerDecorationScene"},
    {"DrinkDrinkingForBurgerScene", "Drink_Drinking_Scene", "DrinkDrinkingScene", "PotatoCuttingForFriesScene",
     "DrinkMakingForBurgerScene"},
    {"PotatoCuttingForFriesScene", "Potato_Cutting_Scene", "FriesPotatoCuttingScene", "PotatoCuttingWithMachineScene",
     "DrinkMakingForBurgerScene"},
    {"PotatoCuttingWithMachineScene", "Fries_Cutting_Scene", "FriesMachineCuttingScene", "PotatoFryingScene",
     "PotatoCuttingForFriesScene"},
    {"PotatoFryingScene", "Fries_Frying_Scene", "FriesFryingScene", "FriesDecorationScene",
     "PotatoCuttingWithMachineScene"},
    {"FriesDecorationScene", "Fries_Decoration_Scene", "FriesDecorationScene", "GameSelection", "PotatoFryingScene"},
};

// Scene names serve as test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Scenes, BurgerChain, testing::ValuesIn(kRows),
                         [](const auto& info) { return info.param.scene; });

using BurgerMode = GameTest;

TEST_F(BurgerMode, FourScenesOfferNextByASecondKey) {
    for (const auto& [scene, key] : {std::pair{"PotatoCuttingForFriesScene", "nxtbtn1"},
                                     {"PotatoFryingScene", "nxtbtn12"},
                                     {"BurgerPattyFryingScene", "nxtbtn21"},
                                     {"DrinkDrinkingForBurgerScene", "nxtbtn31"}}) {
        // The key from the scene's table row is left alone here; this one must be enough to offer
        // next.
        saved.setInt(key, 1);
        launch(scene);
        run(1.5f);
        tap(object("nextBtn"));
        EXPECT_TRUE(runUntilScene("LoadingScene", 3)) << scene;
    }
}

TEST_F(BurgerMode, PlayedThroughItReportsEachSceneOnceAndStoresEachKeyInTurn) {
    launch(kRows[0].scene);
    std::vector<std::string> expected;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.scene);
        followHandsToScene(row.scene);
        // Neither the scene's own key nor that of the whole mode may be stored before the scene
        // has been played.
        EXPECT_FALSE(saved.has(row.key));
        EXPECT_FALSE(saved.has("isBurgerModeComplete"));
        followHandsToScene("LoadingScene");
        EXPECT_EQ(saved.getInt(row.key), 1);
        for (const char* action : {"/Start", "/Complete"}) expected.push_back("Burger_Mode/" + row.word + action);
    }
    EXPECT_TRUE(runUntilScene("GameSelection"));
    EXPECT_EQ(saved.getInt("isBurgerModeComplete"), 1);

    std::vector<std::string> reported = customEvents();
    // Drags and clicks are reported in between. Dropping them leaves 24 events, a start and a
    // completion for each of the twelve scenes, which must match in order too.
    std::erase_if(reported,
                  [](const std::string& event) { return !event.ends_with("/Start") && !event.ends_with("/Complete"); });
    EXPECT_EQ(reported, expected);
}

}  // namespace
}  // namespace pipkin

/*
 * Ties each scene's number and name to the function that builds it and, for the upright scenes, to
 * its orientation. Three helpers each return one part of the table, and allScenes joins them into
 * a single vector. The builders are named here but not called, so making the list builds no scene
 * and can be done just to look up a name, as the --scene check does. Game moves its list into the
 * engine, then asks for its first scene by number 0 or by name. Numbers and names must therefore
 * stay unique across all three parts.
 */
#include "app/scene_list.h"

#include <algorithm>
#include <iterator>

#include "core/hub/scenes/scenes.h"
#include "modes/burger/burger_mode.h"
#include "modes/cake/home/home_screen.h"
#include "modes/cake/levels/batter/batter_scenes.h"
#include "modes/cake/levels/batter/oven_scenes.h"
#include "modes/cake/levels/doll/doll_scenes.h"
#include "modes/cake/levels/fondant/decoration/decoration_scene.h"
#include "modes/cake/levels/fondant/dough_scenes.h"
#include "modes/cake/levels/fondant/fondant_scenes.h"
#include "modes/cake/levels/fondant/mixing_scenes.h"
#include "modes/cake/levels/fountain/cutting_scene.h"
#include "modes/cake/levels/fountain/fountain_scene.h"
#include "modes/cake/levels/fountain/melting_scene.h"
#include "modes/cake/levels/fountain/stickon_scene.h"
#include "modes/cake/levels/fountain/sticks_scene.h"
#include "modes/cake/levels/layer/coating_scene.h"
#include "modes/cake/levels/layer/decorating_scene.h"
#include "modes/cake/levels/pancake/decoration5_scene.h"
#include "modes/cake/levels/pancake/level5_scenes.h"
#include "modes/cake/levels/strawberry/juicer_scene.h"
#include "modes/cake/levels/strawberry/strawberry_scenes.h"
#include "modes/cake/loading/holding_card.h"
#include "modes/icecream_donut/icecream_donut_mode.h"
#include "modes/numbered_donut/decoration/decoration_scene.h"
#include "modes/numbered_donut/frying/frying_scene.h"
#include "modes/numbered_donut/making/making_scene.h"
#include "modes/numbered_donut/menu/menu_scene.h"
#include "modes/numbered_donut/shape/shape_scene.h"
#include "modes/numbered_donut/shop/shop_scenes.h"
#include "modes/pasta_pancake/pancake/boil/boil_scene.h"
#include "modes/pasta_pancake/pancake/decorating/decorating_scene.h"
#include "modes/pasta_pancake/pancake/fries/fries_scene.h"
#include "modes/pasta_pancake/pancake/making/making_scene.h"
#include "modes/pasta_pancake/pancake/slush/slush_scene.h"
#include "modes/pasta_pancake/pasta/boil/boil_scene.h"
#include "modes/pasta_pancake/pasta/eating/eating_scene.h"
#include "modes/pasta_pancake/pasta/making/making_scene.h"
#include "modes/pasta_pancake/pasta/shape/shape_scene.h"
#include "monetization/ad_test_scene.h"

namespace pipkin {

namespace {

/// Lying down: start-up, the hub, ice cream, donut, burger and the ad test scene.
std::vector<SceneInfo> landscapeScenes() {
    // The number is part of the entry and is not its position: "Scene1" is number 5 but stands at
    // index 4, and 33 comes after 66. A digit in a name is not the scene number either: "19
    // PastaMaking" is scene 63, while scene 19 is "BurgerCuttingVegiesScene". The --scene option
    // compares the whole name exactly, spaces included, so that one has to be quoted on a command
    // line. These entries leave out the orientation and rely on the default of SceneInfo, so a
    // change to that default would turn all of them.
    return {
        // Start-up and hub: 0 to 4.
        {0, "Splash", buildSplashScene},
        {1, "GameSelection", buildGameSelectionScene},
        {2, "LoadingScene", buildLoadingScene},
        {3, "MenuScene", buildMenuScene},

        // Ice cream: 5 to 12.
        {5, "Scene1", buildIceCreamShopScene},
        {6, "IcecreamCashScene", buildIceCreamCashScene},
        {7, "Scene2", buildIceCreamMixtureScene},
        {8, "Scene3", buildConeMakingScene},
        {9, "Scene4", buildIceCreamDecorationScene},
        {10, "Scene5", buildFactoryScene},
        {11, "FinalSceneEating", buildFinalEatingScene},
        {12, "SelectionScene", buildStageSelectionScene},

        // Donut: 13 to 18.
        {13, "DonutShoppingScene", buildDonutShopScene},
        {14, "DonutCashScene", buildDonutCashScene},
        {15, "DonutMixtureMakingScene", buildDonutMixtureScene},
        {16, "DonutShapeMakingScene", buildDonutShapeScene},
        {17, "DonutFryingScene", buildDonutFryingScene},
        {18, "DonutDecorationScene", buildDonutDecorationScene},

        // Burger, drink and fries: 19 to 31.
        {19, "BurgerCuttingVegiesScene", buildChoppingScene},
        {20, "BurgerMixtureMakingScene", buildBurgerGrindingScene},
        {21, "BurgerMixturePouringScene", buildBurgerPouringScene},
        {22, "BurgerPattyMakingScene", buildBurgerPattyMakingScene},
        {23, "BurgerPattyFryingScene", buildBurgerPattyFryingScene},
        {24, "BurgerDecorationScene", buildBurgerDecorationScene},
        {25, "DrinkMakingForBurgerScene", buildDrinkMakingScene},
        {26, "DrinkDrinkingForBurgerScene", buildDrinkingScene},
        {27, "PotatoCuttingForFriesScene", buildPotatoCuttingScene},
        {28, "PotatoCuttingWithMachineScene", buildFriesMachineScene},
        {29, "PotatoFryingScene", buildFriesFryingScene},
        {30, "FriesDecorationScene", buildFriesDecorationScene},
        {31, "BurgerSelectionScene", buildBurgerSelectionScene},
        {32, "AdTestScene", buildAdTestScene},

        // Pasta: 63 to 66.
        {63, "19 PastaMaking", buildPastaMakingScene},
        {64, "20 PastaShape", buildPastaShapeScene},
        {65, "21 PastaBoil", buildPastaBoilScene},
        {66, "22 PastaEating", buildPastaEatingScene},

        // Pancake: 67 to 69, and 33 and 34.
        {33, "15 Fries", buildPancakeFriesScene},
        {34, "16 Slush", buildPancakeSlushScene},
        {67, "12 Making", buildPancakeMakingScene},
        {68, "13 Boil", buildPancakeBoilScene},
        {69, "14 Decorating", buildPancakeDecoratingScene},
    };
}

/// The cake mode: 35 on, all upright.
std::vector<SceneInfo> cakeScenes() {
    // Each entry states Portrait, because one without it would take the default that the landscape
    // list relies on. The rows are grouped by cake rather than by number, so 62, the strawberry
    // cake's oven, stands before 59. Near-identical names are separate scenes with their own
    // builders: "Oven2" is 51, "Oven4" is 46, "Ovenlvl5" is 60 and "Oven" is 62. The spelling and
    // the capitals are part of a name, as in "strawberryCutting2", so a tidied spelling would no
    // longer match a lookup by the old one.
    return {
        {35, "Loading_Tortivo", buildCakeEntryScene, Orientation::Portrait},
        {36, "Home", buildCakeHomeScene, Orientation::Portrait},
        {37, "LoadinginGame", buildCakeHoldingScene, Orientation::Portrait},
        // The fondant cake.
        {38, "FundateCakePart1", buildFundateCakePart1, Orientation::Portrait},
        {39, "FundateCakeSugar", buildFundateCakeSugar, Orientation::Portrait},
        {40, "FundateCakeMachineMaxing", buildFundateCakeMachineMaxing, Orientation::Portrait},
        {41, "FundateCakeDoughPrePare", buildFundateCakeDoughPrePare, Orientation::Portrait},
        {42, "FundateCakeDoughOnCake", buildFundateCakeDoughOnCake, Orientation::Portrait},
        {43, "FundateCakeDecortionPart", buildFondantDecorationScene, Orientation::Portrait},
        // The doll cake, and the batter that it shares with other designs.
        {44, "DoughPrePareLvl4", buildDoughPrePareLvl4, Orientation::Portrait},
        {45, "Flour", buildFlour, Orientation::Portrait},
        {46, "Oven4", buildOven4, Orientation::Portrait},
        {47, "CakeCuttingLvl4", buildCakeCuttingLvl4, Orientation::Portrait},
        {48, "DecoreLvl4", buildDecoreLvl4, Orientation::Portrait},
        // The fountain cake.
        {49, "CholateMelting", buildCholateMelting, Orientation::Portrait},
        {50, "CholateToFontain", buildCholateToFontain, Orientation::Portrait},
        {51, "Oven2", buildOven2, Orientation::Portrait},
        {52, "CakeCutting2", buildCakeCutting2, Orientation::Portrait},
        // The layer cake's coating and decoration, which the fountain cake and others share.
        {53, "Coating", buildCoating, Orientation::Portrait},
        {54, "Decorating", buildDecorating, Orientation::Portrait},
        // The fountain cake's sticks.
        {55, "StickDip", buildStickDip, Orientation::Portrait},
        {56, "DecoratingStickon", buildDecoratingStickon, Orientation::Portrait},
        // The strawberry cake.
        {57, "strawberryCutting2", buildStrawberryCutting2, Orientation::Portrait},
        {58, "StrawberryJuicer", buildStrawberryJuicer, Orientation::Portrait},
        {62, "Oven", buildOven, Orientation::Portrait},
        // The new level's pancake-stack cake.
        {59, "PineAppleLvl5", buildPineAppleLvl5, Orientation::Portrait},
        {60, "Ovenlvl5", buildOvenlvl5, Orientation::Portrait},
        {61, "DecorationLvl5", buildDecorationLvl5, Orientation::Portrait},
    };
}

/// The older, numbered donut game: 70 to 76, all upright.
std::vector<SceneInfo> numberedDonutScenes() {
    // The names of 70 to 75 are repeated in static_ref.cpp, which compares them with the active
    // scene to keep the exit dialog closed on the back key. Renaming one here alone would let the
    // dialog open in that scene. "0 MainMenu" is not on that list, so back can open the dialog
    // there if the scene has a StaticRef. The digit at the front of a name differs from the scene
    // number: "2 Scene_Shopping" is 70.
    return {
        {70, "2 Scene_Shopping", buildNumberedShoppingScene, Orientation::Portrait},
        {71, "3 Scene_Cash", buildNumberedCashScene, Orientation::Portrait},
        {72, "4 Scene_Making", buildNumberedMakingScene, Orientation::Portrait},
        {73, "5 Scene_Shape", buildNumberedShapeScene, Orientation::Portrait},
        {74, "6 Scene_Frying", buildNumberedFryingScene, Orientation::Portrait},
        {75, "7 Scene_Decoration", buildNumberedDecorationScene, Orientation::Portrait},
        {76, "0 MainMenu", buildNumberedMenuScene, Orientation::Portrait},
    };
}

}  // namespace

// Builds a new vector on each call, so a caller may change it or move from it without affecting
// another caller's list.
std::vector<SceneInfo> allScenes() {
    // This part has to come first, because its first entry is the splash, which must head the
    // whole list.
    std::vector<SceneInfo> scenes = landscapeScenes();
    // The temporary vector lives until the end of the statement, so its entries can be moved out
    // of it instead of copied. The inserter appends them, which keeps their order and leaves the
    // landscape scenes in front.
    std::ranges::move(cakeScenes(), std::back_inserter(scenes));
    std::ranges::move(numberedDonutScenes(), std::back_inserter(scenes));
    return scenes;
}

}  // namespace pipkin

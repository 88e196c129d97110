#pragma once

#include <string_view>

namespace pipkin {

/// One scene's place in a chain of scenes, and the words and keys that belong to it.
struct ChainLink {
    std::string_view scene;
    /// Its name in analytics.
    std::string_view sceneWord;
    /// Stored as 1 once it has been finished.
    std::string_view doneKey;
    std::string_view next;
    std::string_view back;
    std::string_view modeWord = "Burger_Mode";
};

/// The burger mode in play order: the burger, the cold drink, then the fries.
namespace burgerChain {

// clang-format off
inline constexpr ChainLink
    //               scene, scene word, done key,
    //               next, back
    kChopping       {"BurgerCuttingVegiesScene", "Chopping_Scene", "BurgerChoppingScene",
                     "BurgerMixtureMakingScene", "GameSelection"},
    kGrinding       {"BurgerMixtureMakingScene", "Mixture_Making_Scene", "BurgerMixtureGrindingScene",
                     "BurgerMixturePouringScene", "BurgerCuttingVegiesScene"},
    kPouring        {"BurgerMixturePouringScene", "Mixture_Pouring_Scene", "BurgerMixturePouringScene",
                     "BurgerPattyMakingScene", "BurgerMixtureMakingScene"},
    kPattyMaking    {"BurgerPattyMakingScene", "Patty_Making_Scene", "BurgerPattyMakingScene",
                     "BurgerPattyFryingScene", "BurgerMixturePouringScene"},
    kPattyFrying    {"BurgerPattyFryingScene", "Patty_Frying_Scene", "BurgerPattyFryingScene",
                     "BurgerDecorationScene", "BurgerPattyMakingScene"},
    kDecoration     {"BurgerDecorationScene", "Decoration_Scene", "BurgerDecorationScene",
                     "DrinkMakingForBurgerScene", "BurgerPattyFryingScene"},
    kDrinkMaking    {"DrinkMakingForBurgerScene", "Drink_Making_Scene", "DrinkMakingScene",
                     "DrinkDrinkingForBurgerScene", "BurgerDecorationScene"},
    kDrinking       {"DrinkDrinkingForBurgerScene", "Drink_Drinking_Scene", "DrinkDrinkingScene",
                     "PotatoCuttingForFriesScene", "DrinkMakingForBurgerScene"},
    kPotatoCutting  {"PotatoCuttingForFriesScene", "Potato_Cutting_Scene", "FriesPotatoCuttingScene",
                     "PotatoCuttingWithMachineScene", "DrinkMakingForBurgerScene"},
    kFriesMachine   {"PotatoCuttingWithMachineScene", "Fries_Cutting_Scene", "FriesMachineCuttingScene",
                     "PotatoFryingScene", "PotatoCuttingForFriesScene"},
    kFriesFrying    {"PotatoFryingScene", "Fries_Frying_Scene", "FriesFryingScene",
                     "FriesDecorationScene", "PotatoCuttingWithMachineScene"},
    kFriesDecoration{"FriesDecorationScene", "Fries_Decoration_Scene", "FriesDecorationScene",
                     "GameSelection", "PotatoFryingScene"};
// clang-format on

/// The donut mode borrows the frying scene's controller.
inline constexpr ChainLink kDonutFrying{"DonutFryingScene",     "Patty_Frying_Scene",    "DonutFryingScene",
                                        "DonutDecorationScene", "DonutShapeMakingScene", "Donut_Mode"};

}  // namespace burgerChain
}  // namespace pipkin

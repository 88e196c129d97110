#pragma once

#include <string_view>

#include "core/hub/scene_order.h"

namespace pipkin {

/// The words and keys that belong to one scene of the chain. Where it leads is in `burgerChain::kOrder`.
struct ChainLink {
    std::string_view scene;
    /// Its name in analytics.
    std::string_view sceneWord;
    /// Stored as 1 once it has been finished.
    std::string_view doneKey;
    std::string_view modeWord = "Burger_Mode";
};

namespace burgerChain {

// clang-format off
inline constexpr ChainLink
    //               scene, scene word, done key
    kChopping       {"BurgerCuttingVegiesScene", "Chopping_Scene", "BurgerChoppingScene"},
    kGrinding       {"BurgerMixtureMakingScene", "Mixture_Making_Scene", "BurgerMixtureGrindingScene"},
    kPouring        {"BurgerMixturePouringScene", "Mixture_Pouring_Scene", "BurgerMixturePouringScene"},
    kPattyMaking    {"BurgerPattyMakingScene", "Patty_Making_Scene", "BurgerPattyMakingScene"},
    kPattyFrying    {"BurgerPattyFryingScene", "Patty_Frying_Scene", "BurgerPattyFryingScene"},
    kDecoration     {"BurgerDecorationScene", "Decoration_Scene", "BurgerDecorationScene"},
    kDrinkMaking    {"DrinkMakingForBurgerScene", "Drink_Making_Scene", "DrinkMakingScene"},
    kDrinking       {"DrinkDrinkingForBurgerScene", "Drink_Drinking_Scene", "DrinkDrinkingScene"},
    kPotatoCutting  {"PotatoCuttingForFriesScene", "Potato_Cutting_Scene", "FriesPotatoCuttingScene"},
    kFriesMachine   {"PotatoCuttingWithMachineScene", "Fries_Cutting_Scene", "FriesMachineCuttingScene"},
    kFriesFrying    {"PotatoFryingScene", "Fries_Frying_Scene", "FriesFryingScene"},
    kFriesDecoration{"FriesDecorationScene", "Fries_Decoration_Scene", "FriesDecorationScene"};
// clang-format on

/// The burger mode in play order: the burger, the cold drink, then the fries.
inline constexpr OrderedScene kOrder[] = {
    {kChopping.scene},
    {kGrinding.scene},
    {kPouring.scene},
    {kPattyMaking.scene},
    {kPattyFrying.scene},
    {kDecoration.scene},
    {kDrinkMaking.scene},
    {kDrinking.scene},
    // The one Back that passes over a scene: from the fries to the making of the drink.
    {kPotatoCutting.scene, kDrinkMaking.scene},
    {kFriesMachine.scene},
    {kFriesFrying.scene},
    {kFriesDecoration.scene},
};

/// The donut mode borrows the frying scene's controller; the donut mode's order says where it leads.
inline constexpr ChainLink kDonutFrying{"DonutFryingScene", "Patty_Frying_Scene", "DonutFryingScene", "Donut_Mode"};

}  // namespace burgerChain
}  // namespace pipkin

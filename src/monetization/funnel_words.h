/*
 * Holds the vocabulary of the funnel reports as compile-time string views, grouped by the kind of
 * thing they name. The reporting code passes these words on unchanged, so the text of a constant
 * is what appears in the log.
 */
#pragma once

#include <string_view>

namespace pipkin {

// clang-format off
/// The modes, scenes and actions that funnel events are made of.
struct Events {
    // Each name equals its text, letter for letter. Keep the two apart when editing: renaming a
    // constant is caught by the compiler wherever it is used, while changing its text silently
    // changes the reported word. The views point at string literals, so they stay valid for the
    // whole run and can be stored or passed without a copy.
    static constexpr std::string_view
        NewUsers = "NewUsers", Icecream = "Icecream", Burger = "Burger", Pasta = "Pasta", Donut = "Donut",
        Pancake = "Pancake", IcecreamShopping = "IcecreamShopping", IcecreamMaking = "IcecreamMaking",
        IcecreamDecoration = "IcecreamDecoration", IcecreamFactory = "IcecreamFactory",
        IcecreamEating = "IcecreamEating", BurgerColdDrink = "BurgerColdDrink", BurgerMaking = "BurgerMaking",
        BurgerFriesMaking = "BurgerFriesMaking", PastaMaking = "PastaMaking", PastaShape = "PastaShape",
        PastaBoil = "PastaBoil", PastaEating = "PastaEating", DonutShopping = "DonutShopping",
        DonutCash = "DonutCash", DonutMaking = "DonutMaking", DonutShape = "DonutShape", DonutFrying = "DonutFrying",
        DonutDecoration = "DonutDecoration", PancakeMaking = "PancakeMaking", PanCakeBoil = "PanCakeBoil",
        PancakeDecoration = "PancakeDecoration", PancakeFries = "PancakeFries", PancakeSlush = "PancakeSlush",
        Start = "Start", Complete = "Complete", Home = "Home", GameStart = "GameStart",
        GameSelection = "GameSelection", Splash = "Splash", Skip = "Skip", Back = "Back", Select = "Select",
        LevelSelection = "LevelSelection";
};

/// The screens on which something is chosen.
struct SelectionEnum {
    // Gameselection has a small s here, unlike Events::GameSelection. A case-sensitive search of
    // the log for one does not find the other, and SelectionEvt reports this one as its key.
    static constexpr std::string_view
        Gameselection = "Gameselection", Burger = "Burger", Icecream = "Icecream",
        BurgerSelection = "BurgerSelection", IcecreamSelection = "IcecreamSelection", Pasta = "Pasta";
};

/// The stages that the burger mode's selection reports name.
struct BurgerLevel {
    // These words are not interchangeable with those in Events: BugerMaking here and
    // Events::BurgerMaking are different texts, and ColdDrink here stands beside BurgerColdDrink
    // there.
    static constexpr std::string_view
        FriesMaking = "FriesMaking", BugerMaking = "BugerMaking", ColdDrink = "ColdDrink", Selection = "Selection",
        BurgerMakingSubLevel1 = "BurgerMakingSubLevel1", BurgerMakingSubLevel2 = "BurgerMakingSubLevel2",
        BurgerMakingSubLevel3 = "BurgerMakingSubLevel3", FriesMakinfSubLevel1 = "FriesMakinfSubLevel1",
        FriesMakinfSubLevel2 = "FriesMakinfSubLevel2", FriesMakinfSubLevel3 = "FriesMakinfSubLevel3",
        FriesMakinfSubLevel4 = "FriesMakinfSubLevel4", ColdDrinkSubLevel1 = "ColdDrinkSubLevel1",
        ColdDrinkSubLevel2 = "ColdDrinkSubLevel2";
};
// clang-format on

}  // namespace pipkin

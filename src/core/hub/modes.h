#pragma once

#include <array>
#include <string_view>

#include "platform/math.h"

namespace pipkin {

/// What the hub knows of a cooking mode.
struct HubMode {
    std::string_view name;
    /// Its card on the hub is named after this scene.
    std::string_view firstScene;
    std::string_view clickWord;
    // The cake mode has none of these.
    std::string_view designEvent;
    std::string_view completeKey;
    /// Where the hub's hand stands to point at its card, in the coordinates of the cards' places.
    Vec2 handPosition;
};

/// In the order in which the hand suggests them.
inline constexpr std::array<HubMode, 6> kHubModes{{
    {"icecream", "Scene1", "Icecream_Mode_Clicked", "icecream_game_click", "isIcecreamModeComplete", {-556, 53}},
    {"burger",
     "BurgerCuttingVegiesScene",
     "Burger_Mode_Clicked",
     "burger_game_click",
     "isBurgerModeComplete",
     {673, 175}},
    {"donut", "DonutShoppingScene", "Donut_Mode_Clicked", "donut_game_click", "isDonutModeComplete", {122, -293}},
    {"pasta", "19 PastaMaking", "Pasta_Mode_Clicked", "pasta_game_click", "isPastaModeComplete", {-588, -293}},
    {"pancake", "12 Making", "Pancake_Mode_Clicked", "pancake_game_click", "isPancakeModeComplete", {757, -293}},
    {"cake", "Loading_Tortivo", "Tortivo_Mode_Clicked", "", "", {0, 0}},
}};

/// The mode of that short name, or null.
constexpr const HubMode* findMode(std::string_view name) {
    const auto found = std::ranges::find(kHubModes, name, &HubMode::name);
    return found == kHubModes.end() ? nullptr : &*found;
}

}  // namespace pipkin

#pragma once

#include "modes/cake/events/game_events.h"
#include "platform/stage.h"

namespace pipkin {

/// The design that a scene opened by itself makes, where it serves several: the fondant cake.
inline constexpr int kCakeDefaultDesign = 3;
/// The bakery kitchen that every step scene stands in: a tiled wall with a window, shelves and a clock, over a
/// wooden worktop whose top is left clear for the food.
inline constexpr std::string_view kCakeKitchen = "cake/kitchen/backdrop";
/// The kitchen's wall, which goes on past its edges on screens that reach further than it.
inline constexpr Color kCakeKitchenWall = rgb(0xFCE3EA);

/// What every step scene of the cake mode starts from.
struct CakeFrame {
    /// In units, at order 0.
    Node world;
    /// A canvas over the world.
    Node ui;
    /// Top left; it leads to Home.
    Node back;
    /// The scene's progression, reported as it comes up and as it goes, under the funnel name
    /// "Lvl" + the order's design + "_" + the scene's name. A scene may add design events.
    Ref<GameEvents> events;
    /// The order's design: the running mode's, or the scene's own when it is opened alone.
    int design = kCakeDefaultDesign;
};

/// The mode's persistent objects, made when a scene is opened without the mode's entry: then that scene's
/// `design` makes the order. When the mode is running, nothing happens.
void ensureCakeMode(int design);

/// Builds a portrait step scene's frame over `backdrop`, with the exit dialog and the scene's reports, and makes sure
/// the mode is running.
CakeFrame cakeFrame(Stage& stage, Art backdrop, int design);

}  // namespace pipkin

#pragma once

#include "core/props/pouring.h"
#include "modes/pasta_pancake/pasta/drag.h"
#include "platform/stage.h"

namespace pipkin::boil {

// The pieces of the boil scene, in world units; the pot's own parts are in its space.

/// Where the pot stands on the stove.
inline constexpr Vec2 kPotAt{0, 0.7f};
inline constexpr float kPotScale = 0.8f;
/// The pot's walls are straight, a little narrower at the bottom.
inline constexpr VesselShape kPotShape{.bottom = -2.3f, .brim = 0.3f, .bottomWidth = 0.92f, .brimWidth = 0.98f};
/// How full the water makes it.
inline constexpr float kWaterLevel = 0.85f;

// Drawing orders: the pot's inside lies between its back and front, and what is carried goes over its front.
inline constexpr int kStoveOrder = 2, kFlameOrder = 4, kWaterOrder = kInBowlOrder, kOilOrder = kInBowlOrder + 1,
                     kHeapOrder = kInBowlOrder + 2, kBubblesOrder = 17, kPotFrontOrder = 18, kItemOrder = 19,
                     kLidOrder = 22, kPourOrder = 24, kSteamOrder = 26;

/// What the steps change in the pot.
struct Pot {
    Node body;
    /// The hot water, and the cold water over it that clears as the pasta cooks.
    Node water, coldWater;
    Node oil;
    /// The cooked pasta, which grows from nothing.
    Node heap;
};

/// The pot, whose object is the scene's controller and the target of what goes in.
Pot addPot(Node world);
/// Shows the water poured in, then brings up the next step.
Node addWaterPour(Node world, const Pot& pot);
/// Shows the oil poured in; the oil fills while it runs, and then the next step comes.
Node addOilPour(Node world);
/// The pasta cooking: it grows while the water clears.
Node addCooking(Node world, const Pot& pot, int cursor);
/// The place on the pot where the lids go, with the lid that falls onto it.
Node addLidTarget(Node world, Node counter);

/// Something the child carries to the pot.
struct ToCarry {
    std::string_view name;
    Art art;
    Vec2 at;
    float scale = 1;
    /// What the pot or the lid's place takes: "Ingredient" or "Dhakan".
    std::string_view tag;
    Sound prompt;
    /// What its hand carries a ghost of, when not itself.
    Ref<Object> ghost;
};
struct Carried {
    Node item;
    Pasta::Drag& drag;
};
/// Built inactive, with its hand as its first child: a ghost that goes to `target`.
Carried carry(Node counter, const ToCarry& thing, Node target);

}  // namespace pipkin::boil

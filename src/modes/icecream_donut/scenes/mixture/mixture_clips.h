#pragma once

#include "modes/icecream_donut/kit/event_fun.h"
#include "modes/icecream_donut/scenes/mixture/mixture_recipe.h"

namespace pipkin {

// What the child sees go into the mixing bowl. Positions count from the middle of the bowl.

/// The beats of every pour, in seconds.
inline constexpr float kFlowStart = 0.4f, kFlowEnd = 1.9f, kPourSeconds = 2.7f;

/// The parts of the bowl that the clips draw on.
struct BowlInside {
    /// Shares the bowl's origin, for streams and splashes.
    Node air;
    Node liquid;
    /// On the liquid: all that has been added and not yet mixed in.
    Node toppings;
};

/// Where an ingredient's container hovers so that it pours onto its landing place.
Vec2 pouringPlace(const Ingredient& ingredient);

/// Empties `item` into the bowl, in the ingredient's own way, and shrinks it away.
Clip pourClip(const Ingredient& ingredient, Node item, const BowlInside& bowl, EventFun& events);

inline constexpr Vec2 kBeatingPlace{-0.4f, 3.15f};
inline constexpr float kBeatingSeconds = 5;

/// Whirls everything together until it has become the recipe's mixture, and lifts the beater away.
Clip beatingClip(const MixtureRecipe& recipe, Node beater, std::span<const Node> whisks, const BowlInside& bowl,
                 EventFun& events);

}  // namespace pipkin

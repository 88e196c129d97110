#pragma once

#include <array>
#include <span>

#include "core/props/pouring.h"
#include "platform/stage.h"

namespace pipkin {

/// How an ingredient leaves its container.
enum class Pour { Stream, Squirt, Drizzle, Sprinkle, Shake, Tumble, Crack };

struct Ingredient {
    /// Its object's name, which its reports begin with.
    std::string_view name;
    Art art;
    Sound prompt;
    Pour pour;
    Sound sound;
    /// Of its stream or grains.
    Color color;
    /// What it leaves in the bowl, and where, in units from the middle of the liquid.
    Art result;
    Vec2 landing{0};
    /// The container after each of the last pieces that tumble out of it.
    std::vector<Art> emptying;
};

/// All that differs between the mixing scenes of two dishes.
struct MixtureRecipe {
    bool isDonut = false;
    /// 2520 x 1570: the widest and tallest window's view, and below it room for the counter to rise above the bowl
    /// grid. Its 1920 x 1080 middle begins at 300, 180.
    Art backdrop;
    /// The backdrop's colour at its edges, for a screen of a shape beyond any view.
    Color margin;
    /// The vessels that the bowl grid offers, and where the liquid lies in them.
    std::span<const std::string_view> vessels;
    VesselShape shape;
    /// In the order in which they go in. The first is the liquid that the others float on.
    std::array<Ingredient, 6> ingredients;
    /// Seen from above, while the beater turns.
    Art swirl;
    Art mixed;
};

MixtureRecipe iceCreamRecipe();
MixtureRecipe donutRecipe();

}  // namespace pipkin

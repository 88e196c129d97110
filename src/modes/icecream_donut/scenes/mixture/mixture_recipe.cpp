/*
 * Describes the two dishes' mixtures as plain data, which one scene builder turns into a playable
 * counter. Position in the ingredient list is the turn: entries 0 to 2 stand on the counter first
 * and entries 3 to 5 replace them. Entry 0 also lends its colour to the liquid in the bowl. Both
 * dishes open with milk and have an egg third, so small helpers build those two.
 */
#include "modes/icecream_donut/scenes/mixture/mixture_recipe.h"

#include "modes/icecream_donut/scenes/mixture/vessels.h"

namespace pipkin {
namespace {

// Sets neither a result nor a landing place: milk becomes the liquid itself, so it leaves nothing
// floating on top. Only the container differs between the dishes.
Ingredient milk(Art container) {
    return {"milk", container, "icecream/say_add_milk", Pour::Stream, "icecream/long_pour", rgb(0xFFFDF5)};
}

// The landing place is a parameter because each dish keeps its egg clear of other toppings: the
// ice cream's lies at x 1.8, the donut's at x -1.7. The values are positional, so they must follow
// the order of the fields in Ingredient.
Ingredient egg(Vec2 landing) {
    return {"egg",          "icecream/mixture/egg", "common/say_add_egg",    Pour::Crack,
            "common/crack", rgb(0xFFC530),          "icecream/mixture/yolk", landing};
}

}  // namespace

// Names its own vessel shape because the churns are deeper than the mixing bowl. The strawberries
// list one emptying picture, so the container changes only after the last piece has tumbled out.
MixtureRecipe iceCreamRecipe() {
    return {
        .backdrop = "icecream/mixture/kitchen",
        .margin = rgb(0xBFEFE6),
        .vessels = kChurns,
        .shape = kChurnShape,
        .ingredients = {{
            milk("icecream/mixture/milk"),
            {"sugar",
             "icecream/mixture/sugar",
             "icecream/say_add_sugar",
             Pour::Sprinkle,
             "common/pour_powder",
             rgb(0xF6F1FF),
             "icecream/mixture/sugar_heap",
             {-1.3f, 0.4f}},
            egg({1.8f, 0.2f}),
            {"cream",
             "icecream/mixture/cream",
             "icecream/say_add_cream",
             Pour::Squirt,
             "icecream/squirt",
             rgb(0xFFFFFF),
             "icecream/mixture/dollop",
             {0.2f, 0.8f}},
            {"honey",
             "icecream/mixture/honey",
             "icecream/say_add_honey",
             Pour::Drizzle,
             "icecream/drizzle",
             rgb(0xFFBE33),
             "icecream/mixture/drizzle",
             {-1.1f, 0.05f}},
            {"strawberries",
             "icecream/mixture/strawberries",
             "icecream/say_add_strawberries",
             Pour::Tumble,
             "icecream/plops",
             rgb(0xFFFDF5),
             "icecream/mixture/strawberry",
             {0.6f, 0.15f},
             {"icecream/mixture/punnet"}},
        }},
        .swirl = "icecream/mixture/swirl",
        .mixed = "icecream/mixture/whipped",
    };
}

// Leaves the shape at its default, since these bowls have the mixing bowl's inside. Oil streams as
// milk does, but has a result, so it leaves a pool on the liquid. Butter lists three emptying
// pictures, one for each of its last three pieces, ending with the bare dish.
MixtureRecipe donutRecipe() {
    return {
        .isDonut = true,
        .backdrop = "donut/mixture/bakery",
        .margin = rgb(0xFFE6D6),
        .vessels = kBakersBowls,
        .ingredients = {{
            milk("donut/mixture/milk"),
            {"flour",
             "donut/mixture/flour",
             "donut/say_add_flour",
             Pour::Sprinkle,
             "common/pour_powder",
             rgb(0xFFF6E3),
             "donut/mixture/flour_heap",
             {-0.2f, 0.65f}},
            egg({-1.7f, 0}),
            {"oil",
             "donut/mixture/oil",
             "donut/say_add_oil",
             Pour::Stream,
             "icecream/long_pour",
             rgb(0xFFD84D),
             "donut/mixture/oil_pool",
             {0, -0.1f}},
            {"butter",
             "donut/mixture/butter",
             "donut/say_add_butter",
             Pour::Tumble,
             "icecream/plops",
             rgb(0xFFFDF5),
             "donut/mixture/butter_pat",
             {1.6f, 0.15f},
             {"donut/mixture/butter_half", "donut/mixture/butter_end", "donut/mixture/dish"}},
            {"cinnamon",
             "donut/mixture/cinnamon",
             "donut/say_add_cinnamon",
             Pour::Shake,
             "donut/long_shake",
             rgb(0xAD6830),
             "donut/mixture/cinnamon_dust",
             {-0.4f, 0.2f}},
        }},
        .swirl = "donut/mixture/swirl",
        .mixed = "donut/mixture/dough",
    };
}

}  // namespace pipkin

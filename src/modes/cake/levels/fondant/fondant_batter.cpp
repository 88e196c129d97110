/*
 * Builds the batter as pictures under the bowl's contents node, each kind drawn one order above
 * the last: marshmallows, flour, milk, yolks, then sugar. One list gathers them for fading
 * together, and the sugar is also returned by itself. A separate helper stores the next scene's
 * name in a level controller.
 */
#include "modes/cake/levels/fondant/fondant_batter.h"

#include "core/props/pouring.h"
#include "modes/cake/levels/fondant/level_conteroller.h"

namespace pipkin {
namespace {

/// Where the marshmallows rest under the flour, in the bowl's own pixels.
constexpr Vec2 kMarshmallowPlaces[] = {{-170, 20}, {-60, 40}, {60, 30},  {170, 15}, {-115, -10},
                                       {0, 0},     {115, -5}, {-20, 60}, {225, 45}};
constexpr Color kMilk = rgb(0xFFFDF5);

}  // namespace

FondantBatter fondantBatter(const FondantBowl& bowl, float sugarAlpha) {
    const Node contents = bowl.contents;
    std::vector<Node> layers;
    for (int i = 0; i < std::ssize(kMarshmallowPlaces); ++i) {
        // Odd indices take the pink picture, and the tilt cycles through -12, 0 and 12: index 4 is
        // plain and upright, as 4 % 3 - 1 is 0.
        layers.push_back(
            contents.sprite("marshmallow", i % 2 ? "cake/fondant/marshmallow_pink" : "cake/fondant/marshmallow")
                .at(kMarshmallowPlaces[i])
                .angle(float(i % 3 - 1) * 12)
                .order(kInBowlOrder)
                .alpha(0.2f));
    }
    layers.push_back(
        contents.sprite("flour", "cake/fondant/flour_heap").pivot(Anchor::Bottom).at(10, -40).order(kInBowlOrder + 1));
    layers.push_back(contents.sprite("milk", Art("common/bowls/surface").sharpAt(1.2f))
                         .tint(kMilk)
                         .at(0, 20)
                         .scale(0.86f, 0.8f)
                         .order(kInBowlOrder + 2));
    for (const Vec2 at : {Vec2{-70, 45}, Vec2{90, 35}}) {
        layers.push_back(contents.sprite("yolk", "icecream/mixture/yolk").at(at).scale(0.8f).order(kInBowlOrder + 3));
    }
    const Node sugar = contents.sprite("sugar", "cake/fondant/sugar_layer")
                           .at(20, 50)
                           .scale(0.9f)
                           .order(kInBowlOrder + 4)
                           .alpha(sugarAlpha);
    // The sugar is in the list too, so a fade over all the layers also changes its alpha.
    layers.push_back(sugar);
    return {layers, sugar};
}

void addLevelController(Node parent, std::string_view next) {
    parent.child("level controller").add<LevelConteroller>().ScaneName = std::string(next);
}

}  // namespace pipkin

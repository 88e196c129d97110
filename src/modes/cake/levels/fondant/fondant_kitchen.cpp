/*
 * Builds the mixing bowl in layers, back picture, contents, falling things and front picture, so
 * that what a scene adds to the two empty nodes looks as if it lay inside.
 */
#include "modes/cake/levels/fondant/fondant_kitchen.h"

#include "core/props/paint.h"
#include "core/props/pouring.h"
#include "core/props/scene_frame.h"

namespace pipkin {
namespace {

/// The shared yellow bowl, in the bakery's pink.
std::vector<ColorSwap> pinkBowl() {
    std::vector<ColorSwap> swaps = repaint({0xFFD24A, 0xF2B62B, 0xC98A12}, {0xFF9EC0, 0xF47FA8, 0xD14A7E});
    swaps.insert(swaps.end(), {{0xFFE58F, 0xFFC9DB}, {0xF0B630, 0xF595B8}, {0xE0A01E, 0xE8799F}, {0xFFF3C4, 0xFFF1F5}});
    return swaps;
}

}  // namespace

FondantBowl fondantBowl(Node canvas, Vec2 at, float scale) {
    const Node root = canvas.child("bowl").at(at).scale(scale);
    // Made under the root, the shadow moves and grows with the bowl: at scale 1.2 it lies 338
    // pixels below the bowl's origin, not 282.
    groundShadow(root, 560).at(0, -282);
    const auto swaps = pinkBowl();
    root.sprite("back", Art("common/bowls/yellow_back", swaps)).order(kBowlBackOrder);
    const Node contents = root.child("contents");
    const Node falling = root.child("falling");
    root.sprite("front", Art("common/bowls/yellow_front", swaps)).order(kBowlFrontOrder);
    return {root, contents, falling};
}

}  // namespace pipkin

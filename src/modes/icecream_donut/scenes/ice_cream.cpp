/*
 * Builds the cone and cream pictures for scenes and choice buttons from the tables in the header;
 * an index outside those tables throws `std::out_of_range`.
 */
#include "modes/icecream_donut/scenes/ice_cream.h"

namespace pipkin {

Art coneArt(int index) {
    return "icecream/cones/" + std::string(kCones.at(index));
}

Art creamArt(int index) {
    return "icecream/creams/" + std::string(kFlavours.at(index).name);
}

IceCream addIceCream(Node parent, std::string_view name, int cone, int cream) {
    const Node group = parent.child(name);
    // The offset is in art pixels, and the group's `pixel` converts it, so the same code serves
    // the world and a canvas.
    return {group, group.sprite("cone", coneArt(cone)),
            group.sprite("cream", creamArt(cream)).at(0, kCreamAboveCone * group->pixel)};
}

Node coneIcon(Node parent, std::initializer_list<Art> layers, float height) {
    // Positions below are for a 500-pixel icon; a height of 165 scales them by 0.33.
    constexpr float kDrawnHeight = 500, kBetweenPictureAndTile = 0.005f;
    const Node icon = parent.child("icon").scale(height / kDrawnHeight).depth(kBetweenPictureAndTile);
    icon.sprite("cone", "icecream/flavours/cone").at(0, -150).scale(1, 0.82f);
    for (const Art layer : layers) icon.sprite("layer", layer).at(0, 90);
    return icon;
}

Node flavourIcon(Node parent, int index, float height) {
    // Shifts the cone right, by 16.5 for a height of 165, to make room for the taste on its left.
    const Node icon = coneIcon(parent, {creamArt(index)}, height).at(height * 0.1f, 0);
    icon.sprite("taste", "icecream/flavours/" + std::string(kFlavours.at(index).name)).at(-170, -130).scale(2.2f);
    return icon;
}

}  // namespace pipkin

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
    return {group, group.sprite("cone", coneArt(cone)),
            group.sprite("cream", creamArt(cream)).at(0, kCreamAboveCone * group->pixel)};
}

}  // namespace pipkin

#include "modes/cake/levels/fondant/fondant_cake.h"

#include "core/props/scene_frame.h"

namespace pipkin {
namespace {

// In the cake's own pixels: the stand stands below the plate's middle, and the sponge's bottom rim sits on it.
constexpr Vec2 kStandAt{0, -81};
constexpr Vec2 kSpongeAt{0, 114};

}  // namespace

FondantCake fondantCake(Node parent, Vec2 at, float scale) {
    const Node root = parent.child("fondant cake").at(at).scale(scale);
    groundShadow(root, 420).at(0, -212);
    root.sprite("stand", Art(kCakeStandArt)).at(kStandAt).order(1);
    const Node sponge = root.sprite("sponge", Art(kCakeSpongeArt)).at(kSpongeAt).order(2);
    const Node drape = root.sprite("drape", Art(kCakeDrapeArt)).at(kSpongeAt).order(3).inactive();
    const Node cover = root.sprite("cover", Art(kCakeCoverArt)).at(kSpongeAt).order(4).filled(Fill::FromTop, 0);
    return {root, sponge, drape, cover};
}

void coverWholly(const FondantCake& cake) {
    cake.drape->setActive(false);
    cake.cover.filled(Fill::FromTop, 1);
}

}  // namespace pipkin

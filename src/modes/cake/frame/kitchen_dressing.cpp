#include "modes/cake/frame/kitchen_dressing.h"

namespace pipkin {

namespace {

/// Above the backdrop and below every order a scene gives its own things.
constexpr int kDressingOrder = 1;

}  // namespace

Node dressKitchen(Node canvas, std::initializer_list<Dressing> things) {
    const Node dressing = canvas.child("dressing").order(kDressingOrder);
    for (const Dressing& thing : things) {
        dressing.sprite("dressing", thing.art).pivot(Anchor::Bottom).at(thing.at).scale(thing.scale);
    }
    return dressing;
}

}  // namespace pipkin

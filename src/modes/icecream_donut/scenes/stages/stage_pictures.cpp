/*
 * Paints the small still lifes that stand for the stages on cards and panels. addStagePicture
 * makes a node with a shadow and hands it to the painter for that stage, which adds its things in
 * pixels from the node's origin. Callers move and scale the returned node, and the whole picture
 * follows.
 */
#include "modes/icecream_donut/scenes/stages/stage_pictures.h"

#include "core/props/scene_frame.h"
#include "modes/icecream_donut/scenes/factory/factory_ice_cream.h"
#include "modes/icecream_donut/scenes/ice_cream.h"

namespace pipkin {
namespace {

/// Stands a drawing of that height at (x, y).
Node stand(Node picture, Art art, float x, float y, float height) {
    // The bottom pivot makes (x, y) the foot of the drawing, so scaling does not lift it. A
    // drawing 460 high with a height of 230 gets a scale of 0.5.
    return picture.sprite("thing", art).pivot(Anchor::Bottom).at(x, y).scale(height / art.size().y);
}

void shop(Node picture) {
    // The goods reach about 410 to 440 before tilting, so their tops clear the trolley's, at 390.
    stand(picture, "icecream/mixture/milk", -60, 200, 230).angle(10);
    stand(picture, "icecream/goods/cones", 45, 220, 220);
    stand(picture, "icecream/goods/banana", 130, 210, 200).angle(-12);
    stand(picture, "icecream/shop/trolley_icon", -10, -10, 400);
}

void mixture(Node picture) {
    stand(picture, "icecream/mixture/whisk", 90, 130, 280).angle(-26);
    stand(picture, "icecream/mixture/milk", -190, 40, 300);
    stand(picture, "icecream/machine/churn_steel", 20, -10, 290);
    // Reaches 312, a little above the churn's top at 280.
    stand(picture, "icecream/mixture/whipped", 20, 96, 216);
    stand(picture, "icecream/mixture/egg", 220, -10, 140);
}

void coneMachine(Node picture) {
    stand(picture, "icecream/machine/blue_icon", -80, -10, 440);
    addIceCream(picture, "ice cream", 0, 1).group.at(190, 95).scale(0.56f).angle(-8);
}

void decoration(Node picture) {
    stand(picture, "icecream/decoration/icon_sauce", -180, -10, 200);
    stand(picture, "icecream/decoration/icon_sprinkles", 180, -10, 200);
    const IceCream treat = addIceCream(picture, "ice cream", 0, 3);
    treat.group.at(0, 100).scale(0.6f);
    // The toppings are children of the cream, so they take on the group's place and its 0.6; the
    // cherry ends up at 0.7 × 0.6 = 0.42.
    treat.cream.sprite("sauce", "icecream/decoration/sauce");
    treat.cream.sprite("sprinkles", "icecream/decoration/sprinkles_rainbow");
    treat.cream.sprite("cherry", "icecream/decoration/topping_cherry").at(6, 185).scale(0.7f);
}

void factory(Node picture) {
    stand(picture, "icecream/factory/flavour_machine", 0, -5, 450);
    addFactoryIceCream(picture.unitSpace("seat").at(47, 160), "ice cream", 0.4f);
}

}  // namespace

Node addStagePicture(Node parent, StagePicture stage) {
    // Indexed by the value of StagePicture, with no range check: a new stage needs its painter at
    // the same position here as in the enum.
    constexpr void (*kPainters[])(Node) = {shop, mixture, coneMachine, decoration, factory};
    const Node picture = parent.child("picture");
    groundShadow(picture, 520);
    kPainters[int(stage)](picture);
    return picture;
}

}  // namespace pipkin

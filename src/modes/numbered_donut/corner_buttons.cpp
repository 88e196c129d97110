/*
 * Makes the corner buttons for addCornerButtons and readies Next: it is left at the x it was built
 * at, not live, while the scene learns where it belongs once shown.
 */
#include "modes/numbered_donut/corner_buttons.h"

#include "monetization/funnel.h"

namespace pipkin::Donuts::detail {
namespace {
/// In content units, which the numbered scenes scale by 1.5: 170 pixels on the portrait frame.
constexpr Vec2 kButtonSize{113, 113};
}  // namespace

Node cornerButton(Node parent, std::string_view name, Art art, Vec2 at) {
    const Node button = parent.sprite(name, art)
                            .at(at)
                            .fit(kButtonSize)
                            .order(kCornerButtonOrder)
                            .box3D(kButtonSize)
                            .audio("common/click");
    button.add<tk2dButton>().buttonDownSound = "common/click";
    return button;
}

void parkNext(NumberedScene& scene, Node next) {
    auto& funnel = next.add<DepthFunnel>();
    funnel.parentScene = Events::Donut;
    funnel.sceneName = scene.row().sceneWord;
    funnel.ObjectName = "Next";
    scene.Next = next;
    // The resting x, not the present one: a scene that reveals Next brings it here from
    // kNextParkedX.
    scene.nextX = kCornerX;
    NumberedScene::setLive(next, false);
}

}  // namespace pipkin::Donuts::detail

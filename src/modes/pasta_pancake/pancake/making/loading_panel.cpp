/*
 * Builds the panel's drawings and a single clip, as long as the panel's time, that moves the bar,
 * the butter and the stack together.
 */
#include "modes/pasta_pancake/pancake/making/loading_panel.h"

#include "core/props/sorting.h"
#include "modes/pasta_pancake/pancake/scene_switch.h"
#include "platform/view.h"

namespace pipkin::pancake_making {
namespace {

constexpr float kSeconds = PanCakeloadescene::kPanelSeconds;
constexpr Vec2 kBarAt{0, -300};

}  // namespace

Node loadingPanel(Stage& stage) {
    const Node panel = stage.canvas("Loading").layer(Layer::Layer5).order(kClosingOrder);
    panel.colorRect("shade", kScreenCover, rgb(0xFFF1C7));
    panel.sprite("sun", "pancake/making/loading_glow").at(0, 60);
    // The bottom pivot keeps the foot of the stack still while it is squashed, and the butter is
    // its child so that it rides along.
    const Node stack = panel.sprite("stack", "pancake/making/loading_stack").pivot(Anchor::Bottom).at(0, -190);
    // The clip's fall ends at this same height of 330, so change both together.
    const Node butter = stack.sprite("butter", "pancake/making/loading_butter").at(0, 330);
    panel.sprite("bar", "pancake/making/loading_bar").at(kBarAt);
    const Node fill = panel.sprite("fill", "pancake/making/loading_fill").at(kBarAt).filled(Fill::FromLeft, 0);

    Clip clip{kSeconds};
    // The bar is full 0.2 seconds before the clip ends, so it can be seen complete.
    clip.on(fill).fill({{0, 0}, {kSeconds - 0.2f, 1, Ease::Linear}});
    // The stack squashes as the butter lands on it, then bounces back.
    clip.on(butter)
        .moveY({{0, 900}, {0.6f, 330, Ease::InQuad}})
        .on(stack)
        .stretch({{0.6f, {1, 1}}, {0.75f, {1.08f, 0.9f}}, {1.0f, {0.97f, 1.04f}}, {1.2f, {1, 1}}})
        .sound(0.6f, "common/plop");
    return panel.animate(std::move(clip)).inactive();
}

}  // namespace pipkin::pancake_making

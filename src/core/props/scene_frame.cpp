/*
 * Sets up what the cooking scenes share and hands the parts back for the scene to fill and wire.
 * The corner buttons get a canvas of their own on another layer, apart from the scene's UI.
 */
#include "core/props/scene_frame.h"

#include "core/dialogs/system_dialogs.h"
#include "core/kit/players.h"
#include "core/props/closing_effect.h"
#include "core/props/sorting.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

constexpr float kCornerInset = 115;

}  // namespace

SceneFrame sceneFrame(Stage& stage, Art backdrop) {
    if (backdrop) stage.backdrop(backdrop);
    playKitchenMusic(stage);
    addSystemDialogs(stage);
    addIdleCountdown(stage);
    const Node world = stage.root("world");
    const Node ui = stage.canvas("Canvas").order(kUiOrder);
    const Node corners = stage.canvas("corners").layer(Layer::Layer4);
    // These must follow the field order of `SceneFrame`: the fields are all `Node`s, so a swap
    // would still compile.
    return {world, ui, backButton(corners), nextButton(corners).inactive(), closingEffect(stage)};
}

Node backButton(Node canvas) {
    return canvas.button(kBackButtonName, "common/back").anchor(Anchor::TopLeft).at(kCornerInset, -kCornerInset);
}

Node nextButton(Node canvas) {
    return canvas.button("nextBtn", "common/next").anchor(Anchor::TopRight).at(-kCornerInset, -kCornerInset);
}

void raiseNextButton(Target next, float y) {
    next->setActive(true);
    if (const auto sound = next->get<AudioSource>()) sound->play();
    // It comes a long way up to the top edge, where an overshoot would carry half of it off the screen.
    tween(next).anchorMoveY(y, 1).ease(Ease::OutCubic);
}

Node groundShadow(Node parent, float width) {
    // The height is 14% of the width, kept within 22 to 64: a width of 300 gives 42, 100 gives 22
    // and 500 gives 64.
    return parent.sprite("shadow", "common/shadow").size({width, std::clamp(width * 0.14f, 22.0f, 64.0f)});
}

}  // namespace pipkin

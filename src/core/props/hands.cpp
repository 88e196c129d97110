#include "core/props/hands.h"

#include "core/props/closing_effect.h"
#include "core/props/prompt.h"
#include "core/props/sorting.h"
#include "platform/platform.h"

namespace pipkin {
namespace {

/// Leaning a little keeps the palm off what the finger points at.
constexpr float kLean = 18;

/// Keeps a pointing hand at its drawn size, and hides it behind the closing curtain and the dialogs.
class PointingHand : public Behaviour {
public:
    Ref<Object> body;

private:
    // Shown late in a frame, it is drawn once before its first update.
    void onEnabled() override { keepSize(); }
    void onLateUpdate() override { keepSize(); }

    void keepSize() {
        const Vec2 shown = object().worldScale() * object().pixel * kPixelsPerUnit;
        const bool flat = shown.x == 0 || shown.y == 0;
        // A dialog over the curtain keeps its hand, and the scene's hands wait behind a dialog that covers it.
        const bool curtained = ClosingEffect::isShown() && object().sortingOrder() < kClosingOrder;
        const bool behindDialog = HushesPrompts::any() && object().sortingOrder() < kSystemDialogOrder;
        body->setActive(!flat && !curtained && !behindDialog);
        if (!flat) body->setScale(1.0f / shown);
    }
};

Node glove(Node parent) {
    return parent.sprite("glove", kGloveArt).pivotAt(kGloveFingertip.x, kGloveFingertip.y).angle(kLean);
}

Node fingertip(Node parent, Gesture gesture) {
    const Node tip = parent.child("hint hand").layer(Layer::Layer5).order(kHandOrder).masked(Masking::None);
    tip.add<Hint>().gesture = gesture;
    return tip;
}

/// A hand whose `body` is placed in canvas pixels around the fingertip.
struct HandParts {
    Node tip;
    Node ring;
    Node glove;
};

HandParts pointingHand(Node parent, Gesture gesture, Sound prompt) {
    const Node tip = fingertip(parent, gesture);
    const Node body = tip.child("body");
    tip.add<PointingHand>().body = body;
    const Node pixels = body.pixelSpace("pixels");
    body.add<Prompt>().voice = body.sound(prompt);
    const Node ring = pixels.sprite("ring", "common/touch_ring").alpha(0);
    return {tip, ring, glove(pixels)};
}

/// Comes down on the target, stays until `lift`, and rises again.
Node pressingHand(Node parent, Gesture gesture, Sound prompt, float lift) {
    constexpr Vec2 kRaised{22, -34};
    constexpr float kTouch = 0.3f;
    const float end = lift + 0.55f;
    const HandParts hand = pointingHand(parent, gesture, prompt);
    return hand.tip.animate(Clip{end}
                                .on(hand.glove)
                                .move({{0, kRaised}, {kTouch, {0, 0}}, {lift, {0, 0}}, {end - 0.15f, kRaised}})
                                .scale({{0, 1}, {kTouch, 0.88f}, {lift, 0.88f}, {end - 0.15f, 1}})
                                .on(hand.ring)
                                .scale({{kTouch, 0.3f}, {end, 1.15f, Ease::OutQuad}})
                                .fade({{kTouch - 0.01f, 0}, {kTouch, 1}, {lift + 0.1f, 1}, {end, 0}})
                                .loop());
}

}  // namespace

Node tapHand(Node parent, Sound prompt) {
    return pressingHand(parent, Gesture::Tap, prompt, 0.45f);
}

Node holdHand(Node parent, Sound prompt) {
    return pressingHand(parent, Gesture::Hold, prompt, 1.7f);
}

Node rubHand(Node parent, Sound prompt, Vec2 reach) {
    const HandParts hand = pointingHand(parent, Gesture::Rub, prompt);
    return hand.tip.animate(Clip{1}.on(hand.glove).move({{0, -reach}, {0.5f, reach}, {1, -reach}}).loop());
}

Node dragHand(Node parent, Target item, Target target, Sound prompt) {
    HintLoop& loop = addHintLoop(parent, {*item}, target, prompt);
    loop.automatic = true;
    return loop.object();
}

Node dragAndHoldHand(Node parent, Target item, Target target, Sound prompt) {
    HintLoop& loop = addHintLoop(parent, {*item}, target, prompt, Gesture::DragAndHold);
    loop.automatic = true;
    return loop.object();
}

HintLoop& addHintLoop(Node parent, Refs<Object> items, Target target, Sound prompt, Gesture gesture) {
    const Node holder = parent.child("hints");
    const Node tip = fingertip(holder, gesture).inactive();
    auto& loop = holder.add<HintLoop>();
    loop.indicatorItems = std::move(items);
    loop.target = *target;
    loop.voice = holder.sound(prompt);
    loop.indicatorHand = tip;
    loop.indicator_item = tip.sprite("ghost", {});
    loop.ghostLoad = Node(loop.indicator_item->object()).sprite("ghost load", {});
    loop.hand_Indi = glove(tip);
    return loop;
}

}  // namespace pipkin

/*
 * Builds a figure behind a clipped window and makes her hop, with a sound, when she is pressed.
 */
#include "core/props/onlooker.h"

#include "core/props/girl.h"
#include "platform/input.h"

namespace pipkin {

void Onlooker::onPress() {
    if (isPointerOverUi()) return;
    object().get<AudioSource>()->play();
    cheer();
}

Onlooker& addOnlooker(Node parent, Vec2 edge, float size) {
    constexpr Vec2 kWindow{460, 440};
    constexpr float kHiddenUnits = 1.35f;
    const float halfHeight = kWindow.y / 2 / kPixelsPerUnit;
    // The window's centre is raised by half its scaled height, so its lower border rests on `edge`
    // and clipping hides whatever hangs below.
    const Node window =
        parent.child("onlooker").at(edge + Vec2{0, halfHeight * size}).scale(size).size(kWindow).clipped().order(-10);
    const Node seat = window.child("seat");
    const Girl girl = addGirl(seat);
    girl.root.at(0, -halfHeight - kHiddenUnits).scale(0.72f);

    auto& onlooker = window.box2D({240, 400}).audio("common/boing", 0.6f).add<Onlooker>();
    const Ref<Animator> arms = girl.arms;
    // Two hops of a quarter unit fill the first second; the clip runs on to 1.5 s, where "settle"
    // ends the arms' "cheer".
    girl.root.animate(Clip{1.5f}
                          .moveBy({{0, {0, 0}}, {0.25f, {0, 0.25f}}, {0.5f, {0, 0}}, {0.75f, {0, 0.25f}}, {1, {0, 0}}})
                          .event(0, arms, &Animator::play, "cheer")
                          .event(1.5f, arms, &Animator::play, "settle"));
    girl.root.animate("chew", Clip{}.event(0, arms, &Animator::play, "chew"));
    onlooker.seat = seat;
    onlooker.hop = girl.root.off<Animator>();
    return onlooker;
}

}  // namespace pipkin

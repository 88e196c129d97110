#include "core/props/onlooker.h"

#include "core/props/girl.h"
#include "platform/input.h"

namespace pipkin {

void Onlooker::cheer() {
    arms->restart("cheer");
    cancelInvoke(&Onlooker::rest);
    invoke(&Onlooker::rest, 1.5f);
}

void Onlooker::onPress() {
    if (isPointerOverUi()) return;
    object().get<AudioSource>()->play();
    cheer();
}

Onlooker& addOnlooker(Node parent, Vec2 edge) {
    constexpr Vec2 kWindow{460, 440};
    constexpr float kHiddenUnits = 1.35f;
    const float halfHeight = kWindow.y / 2 / kPixelsPerUnit;
    const Node window = parent.child("onlooker").at(edge + Vec2{0, halfHeight}).size(kWindow).clipped().order(-10);
    const Girl girl = addGirl(window);
    girl.root.at(0, -halfHeight - kHiddenUnits).scale(0.72f);

    auto& onlooker = window.box2D({240, 400}).audio("common/boing", 0.6f).add<Onlooker>();
    onlooker.arms = girl.arms;
    return onlooker;
}

}  // namespace pipkin

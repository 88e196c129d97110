#include "modes/cake/steps/drop_drag.h"

#include <cmath>

#include "core/dialogs/static_ref.h"
#include "platform/input.h"

namespace pipkin {

void DropDrag::onPress() {
    if (done_ || held_ || StaticRef::isExitPanelOpen()) return;
    held_ = true;
    // Caught on its way back, it is picked up where it is, and still belongs where it came from.
    if (!back_.running()) home_ = carried().localPosition();
    back_.kill();
    offset_ = carried().position() - input().pointerWorld();
    if (hand) hand->setActive(false);
}

void DropDrag::onDrag() {
    if (held_) carried().setPosition(input().pointerWorld() + offset_);
}

void DropDrag::onRelease() {
    if (!held_) return;
    held_ = false;
    if (target && overTarget()) {
        done_ = true;
        dropped();
        return;
    }
    back_ = tween(carried()).localMove(home_, 0.35f).ease(Ease::OutBack);
    if (hand) hand->setActive(true);
}

bool DropDrag::overTarget() const {
    const Object& thing = carried();
    const Vec2 apart = thing.localPosition() - thing.worldToParent(target->position());
    return std::abs(apart.x) <= reach.x && std::abs(apart.y) <= reach.y;
}

}  // namespace pipkin

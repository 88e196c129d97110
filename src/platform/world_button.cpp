/*
 * Clicks on release only when a press was held and the pointer lies on the enabled collider.
 */
#include "platform/world_button.h"

#include "platform/collider.h"
#include "platform/input.h"
#include "platform/object.h"

namespace pipkin {

void WorldButton::onRelease() {
    if (!std::exchange(pressed_, false)) return;
    const auto box = object().get<Collider>();
    if (box && box->enabled() && box->contains(input().pointerWorld())) onClick();
}

}  // namespace pipkin

#include "modes/burger/scenes/kitchen.h"

#include "core/effects/motion_effects.h"
#include "core/props/onlooker.h"
#include "platform/platform.h"

namespace pipkin {

Action addBurgerKitchen(Node parent, Art room, float cookX) {
    constexpr int kRoomOrder = -100;
    constexpr float kCounterEdgeY = 0.2f;
    parent.sprite("room", room).at(0, (kViewSize.y - room.size().y) / 2 / kPixelsPerUnit).order(kRoomOrder);
    return call(addOnlooker(parent, {cookX, kCounterEdgeY}), &Onlooker::cheer);
}

Node bobbingArrow(Node parent, Vec2 position) {
    const Node holder = parent.child("arrow").at(position).inactive();
    holder.sprite("picture", "common/arrow_down").with<DownArrowEffect>();
    return holder;
}

}  // namespace pipkin

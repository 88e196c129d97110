#include "modes/burger/scenes/kitchen.h"

#include "core/effects/motion_effects.h"
#include "core/props/onlooker.h"
#include "platform/platform.h"

namespace pipkin {
namespace {

/// While the room is lifted, the cook ducks and peeks over the counter, so that her hat stays in view.
class Ducking : public Behaviour {
    void onLateUpdate() override {
        constexpr float kHighestMiddle = 3.6f;
        object().get<Onlooker>()->seat->setLocalPosition({0, std::min(0.0f, kHighestMiddle - object().position().y)});
    }
};

}  // namespace

Action addBurgerKitchen(Node parent, Art room, float cookX) {
    constexpr int kRoomOrder = -100;
    constexpr float kCounterEdgeY = 0.2f;
    // The drawing is a backdrop's height or taller, and hangs from where a backdrop's top edge is.
    parent.sprite("room", room).at(0, (kBackdropSize.y - room.size().y) / 2 / kPixelsPerUnit).order(kRoomOrder);
    Onlooker& cook = addOnlooker(parent, {cookX, kCounterEdgeY});
    cook.object().add<Ducking>();
    return call(cook, &Onlooker::cheer);
}

Node bobbingArrow(Node parent, Vec2 position) {
    const Node holder = parent.child("arrow").at(position).inactive();
    holder.sprite("picture", "common/arrow_down").with<DownArrowEffect>();
    return holder;
}

}  // namespace pipkin

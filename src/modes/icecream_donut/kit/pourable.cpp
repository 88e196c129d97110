/*
 * Wires an item so that contact with its target restarts the item's animator, with its `Drag`,
 * `TriggerScript` and `EventFun` sharing the work. Both the collider and the pulse start switched
 * off.
 */
#include "modes/icecream_donut/kit/pourable.h"

#include "core/props/props.h"
#include "core/props/ticklish.h"
#include "core/scene_kit.h"

namespace pipkin {

Pourable makePourable(Node item, Vec2 grip, Node target, Vec2 place) {
    ticklish(item, grip).box3D(grip).off<BoxCollider3D>();
    item.add<Scale_script>().scale_pos = item->scale() * 1.08f;
    item.off<Scale_script>();

    auto& drag = item.add<Drag>();
    drag.destinationPoint = target;

    auto& drop = item.add<TriggerScript>();
    drop.parent_name = item->name;
    drop.child_name = target->name;
    // `child_placePosition` doubles as the switch for the glide: at zero length the rule reacts at
    // once and leaves the item where it is.
    drop.placePosition = drop.child_placePosition = place;
    drop.placeScale = item->scale();
    drop.listofbc_false = {item};
    drop.listofanimator_true = {item.add<Animator>()};
    drop.obj_false = {item->findChild("tickle")};

    auto& events = item.add<EventFun>();
    events.listofanime_false = {item};
    return {drag, drop, events};
}

void setPourClip(Node item, Clip clip) {
    item.animate(std::move(clip)).off<Animator>();
}

void addRestingShadow(Node item, float width, float y) {
    // Needs the `Drag` that `makePourable` adds, and replaces the whole list.
    item.get<Drag>().listofhand_false = {groundShadow(item, width).at(0, y).depth(1)};
}

}  // namespace pipkin

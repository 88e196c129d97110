#pragma once

#include "modes/icecream_donut/kit/drag.h"
#include "modes/icecream_donut/kit/event_fun.h"
#include "modes/icecream_donut/kit/trigger_script.h"

namespace pipkin {

/// The parts of an item that is dragged to a target and then plays a clip there.
struct Pourable {
    Drag& drag;
    TriggerScript& drop;
    EventFun& events;
};

/// Gives an item a grip of that many pixels and wires it to `target`, a drop zone. On meeting it the item glides to the
/// local position `place` and its animator starts. It cannot be dragged until something switches its collider on.
/// Give it its clip afterwards with `setPourClip`, since the clip needs the `events` made here.
Pourable makePourable(Node item, Vec2 grip, Node target, Vec2 place);
void setPourClip(Node item, Clip clip);

/// A shadow under an item, which stays behind when the item is picked up.
void addRestingShadow(Node item, float width, float y);

}  // namespace pipkin

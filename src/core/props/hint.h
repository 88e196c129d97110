#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace pipkin {

enum class Gesture {
    Tap,
    /// Press, and keep pressing until something comes of it.
    Hold,
    /// Press and move to and fro.
    Rub,
    /// Press where the fingertip sets off, and let go where it lands.
    Drag,
    /// Press where the fingertip sets off, and keep the item where it lands until something comes of it.
    DragAndHold,
};

/// Marks a hint hand and says what it asks for. Its object's origin is the fingertip, and the hand counts as shown
/// while that object is active and a picture below it is switched on.
class Hint : public Component {
public:
    Gesture gesture = Gesture::Tap;
};

/// Where a drag hand takes an item whose middle is a hole or a gap, such as a ring of dough or a pair of cherries:
/// so many of the item's own pixels from the middle of its collider, or from its origin when it has none.
class Grip : public Component {
public:
    Vec2 offset{0};
};

}  // namespace pipkin

#pragma once

#include "platform/component.h"

namespace pipkin {

enum class Gesture {
    Tap,
    /// Press, and keep pressing until something comes of it.
    Hold,
    /// Press and move to and fro.
    Rub,
    /// Press where the fingertip sets off, and let go where it lands.
    Drag,
};

/// Marks a hint hand and says what it asks for. Its object's origin is the fingertip, and the hand counts as shown
/// while that object is active and a picture below it is switched on.
class Hint : public Component {
public:
    Gesture gesture = Gesture::Tap;
};

}  // namespace pipkin

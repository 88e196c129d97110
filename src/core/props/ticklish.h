#pragma once

#include "platform/stage.h"

namespace pipkin {

/// Lets a thing answer a touch with a wobble and a sound while it has nothing else to do. A live collider of its own
/// still comes first.
Node ticklish(Node thing, Vec2 pixels, Vec2 centre = {});

}  // namespace pipkin

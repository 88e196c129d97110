#pragma once

#include "platform/stage.h"

namespace pipkin {

/// The customer's order card with the doll cake on it, pinned up at the top left of a doll cake scene.
Node dollOrderCard(Node ui);

}  // namespace pipkin

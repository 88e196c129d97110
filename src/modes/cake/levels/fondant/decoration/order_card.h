#pragma once

#include "platform/stage.h"

namespace pipkin {

/// The customer's order, pinned up at the top left of every fondant scene: the cake she asked for, with the cream
/// and topper of the order's variant. The card of the order's first scene is the one that chooses the variant.
Node fondantOrderCard(Node ui, bool choosesVariant = false);

}  // namespace pipkin

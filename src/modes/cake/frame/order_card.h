#pragma once

#include "platform/stage.h"

namespace pipkin {

/// The blank card of the customer's order, pinned up at the top left of a step scene and swinging a little on its
/// pin. The scene puts the ordered cake on it.
Node pinnedOrderCard(Node ui);

}  // namespace pipkin

#pragma once

#include "platform/stage.h"

namespace pipkin {

/// The customer's order card of the fountain cake, pinned up at the top left of a fountain cake scene: the cake,
/// the flavour asked for and the two chocolate pieces. The first scene of the cake `decides` what is asked for;
/// the later ones show it again.
Node fountainOrderCard(Node ui, bool decides = false);

}  // namespace pipkin

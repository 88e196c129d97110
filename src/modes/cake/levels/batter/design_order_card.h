#pragma once

#include <optional>

#include "platform/stage.h"

namespace pipkin {

/// The order card of `design`, pinned at the top left of a scene: the design's own card, or the picture of its
/// order as Home shows it. A design that makes no order shows none.
std::optional<Node> designOrderCard(Node ui, int design);

}  // namespace pipkin

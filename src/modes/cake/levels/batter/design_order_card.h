#pragma once

#include <optional>

#include "platform/stage.h"

namespace pipkin {

/// The order card of `design`, pinned at the top left of a scene that several designs share; a design whose order
/// has no picture yet shows no card.
std::optional<Node> designOrderCard(Node ui, int design);

}  // namespace pipkin

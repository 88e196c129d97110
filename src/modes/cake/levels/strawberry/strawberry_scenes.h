#pragma once

#include "platform/stage.h"

namespace pipkin {

// The strawberry cake's own scenes.

/// A strawberry chopped on the board, piece after piece, for as long as the chop button is held; the pieces fly into
/// a bowl and the board leaves for the juicer.
void buildStrawberryCutting2(Stage& stage);

}  // namespace pipkin

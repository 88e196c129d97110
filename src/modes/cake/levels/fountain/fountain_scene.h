#pragma once

#include "platform/stage.h"

namespace pipkin {

/// The fountain cake's fountain: the jug of melted chocolate, or vanilla, is tipped onto the fountain, which fills
/// and runs; then the level goes on to its batter.
void buildCholateToFontain(Stage& stage);

}  // namespace pipkin

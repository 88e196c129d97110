#pragma once

#include "platform/stage.h"

namespace pipkin {

/// The fountain cake's last scene: two dipped sticks go into the decorated cake, and the cake is served at Home.
void buildDecoratingStickon(Stage& stage);

}  // namespace pipkin

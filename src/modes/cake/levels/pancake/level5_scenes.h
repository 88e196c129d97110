#pragma once

#include "platform/stage.h"

namespace pipkin {

// The new level's scenes, in play order after Home.

/// "PineAppleLvl5": pineapple juice is poured into a bowl on a plate.
void buildPineAppleLvl5(Stage& stage);
/// "Ovenlvl5": the level's oven, with its countdown.
void buildOvenlvl5(Stage& stage);

}  // namespace pipkin

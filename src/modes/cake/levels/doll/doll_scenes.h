#pragma once

#include "platform/stage.h"

namespace pipkin {

/// "CakeCuttingLvl4": the baked dome is turned out onto the plate, its top cut off, and the cream rubbed on.
void buildCakeCuttingLvl4(Stage& stage);

}  // namespace pipkin

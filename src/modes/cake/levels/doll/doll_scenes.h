#pragma once

#include "platform/stage.h"

namespace pipkin {

// The doll cake's own scenes.

/// The doll's pink dough rolled flat on the floured table.
void buildDoughPrePareLvl4(Stage& stage);

/// The baked dome turned out onto the plate, its top cut off, and the cream rubbed on.
void buildCakeCuttingLvl4(Stage& stage);

/// The skirt piped in three layers, sugar pearls dropped on, the doll set in, and the cake served at Home.
void buildDecoreLvl4(Stage& stage);

}  // namespace pipkin

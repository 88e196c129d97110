#pragma once

#include "platform/stage.h"

namespace pipkin {

// The doll cake's own scenes.

/// The doll's pink dough rolled flat on the floured table.
void buildDoughPrePareLvl4(Stage& stage);

}  // namespace pipkin

#pragma once

#include "platform/stage.h"

namespace pipkin {

/// "13 Boil": the stove is lit, oil goes in the pan, and four pancakes are poured, flipped, cooked and stacked on
/// the plate.
void buildPancakeBoilScene(Stage& stage);

}  // namespace pipkin

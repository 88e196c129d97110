#pragma once

#include "platform/stage.h"

namespace pipkin {

/// The shared batter scene: flour, eggs and sugar into a bowl, mixed smooth, and poured into the baking bowl.
void buildFlour(Stage& stage);

}  // namespace pipkin

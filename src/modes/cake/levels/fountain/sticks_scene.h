#pragma once

#include "platform/stage.h"

namespace pipkin {

/// The fountain cake's sticks: a stick shape picked, and a bunch of them dipped twice into the running fountain.
void buildStickDip(Stage& stage);

}  // namespace pipkin

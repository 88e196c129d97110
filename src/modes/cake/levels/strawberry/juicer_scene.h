#pragma once

#include "platform/stage.h"

namespace pipkin {

// The strawberry cake's own scenes.

/// Strawberries dropped into the juicer's jug, milk and sugar poured over them, and the juice blended red.
void buildStrawberryJuicer(Stage& stage);

}  // namespace pipkin

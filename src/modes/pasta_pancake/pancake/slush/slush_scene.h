#pragma once

#include "platform/stage.h"

namespace pipkin {

/// "16 Slush": one of five levers sends the machine's head to its tank, and the cup under it fills with that
/// flavour; Next takes the slush back to the meal.
void buildPancakeSlushScene(Stage& stage);

}  // namespace pipkin

#pragma once

#include "platform/stage.h"

namespace pipkin {

/// "19 PastaMaking": flour, an egg, salt, oil and water go into the bowl one by one, and the mixer makes the dough.
void buildPastaMakingScene(Stage& stage);

}  // namespace pipkin

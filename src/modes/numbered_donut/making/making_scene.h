#pragma once

#include "platform/stage.h"

namespace pipkin {

/// "4 Scene_Making": milk, flour, sugar, salt, the egg and the butter into the bowl, then the mixer.
void buildNumberedMakingScene(Stage& stage);

}  // namespace pipkin

#pragma once

#include "platform/stage.h"

namespace pipkin {

/// "7 Scene_Decoration": the donut is decorated with a plate, a cream, sprinkles and a sauce, then eaten.
void buildNumberedDecorationScene(Stage& stage);

}  // namespace pipkin

#pragma once

#include "platform/stage.h"

namespace pipkin {

/// "5 Scene_Shape": the shape table stood upright, on the numbered game's own road.
void buildNumberedShapeScene(Stage& stage);

}  // namespace pipkin

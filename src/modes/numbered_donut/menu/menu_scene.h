#pragma once

#include "platform/stage.h"

namespace pipkin {

/// "0 MainMenu": the numbered donut game's title, Play, the sound switch and the hub's links, upright.
void buildNumberedMenuScene(Stage& stage);

}  // namespace pipkin

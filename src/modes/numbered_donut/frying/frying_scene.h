#pragma once

#include "platform/stage.h"

namespace pipkin {

/// The numbered donut game's frying: two batches of three donuts fried and served.
void buildNumberedFryingScene(Stage& stage);

}  // namespace pipkin

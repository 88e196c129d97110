#pragma once

#include "platform/stage.h"

namespace pipkin {

/// "14 Decorating": the pancakes are decorated layer by layer, then eaten with the fries and the slush that the
/// child makes in the side scenes.
void buildPancakeDecoratingScene(Stage& stage);

}  // namespace pipkin

#pragma once

#include "platform/stage.h"

namespace pipkin {

/// The fountain cake's cut and filling, "CakeCutting2": the round cake is sawn across, filled with the level's
/// flavour, and closed again.
void buildCakeCutting2(Stage& stage);

}  // namespace pipkin

#pragma once

#include "platform/stage.h"

namespace pipkin {

/// The fountain cake's first scene: the chocolate or vanilla is melted in a pan and poured into a jug.
void buildCholateMelting(Stage& stage);

}  // namespace pipkin

#pragma once

#include "platform/stage.h"

namespace pipkin {

/// "FundateCakePart1": marshmallows, flour, milk and eggs go into the bowl.
void buildFundateCakePart1(Stage& stage);

}  // namespace pipkin

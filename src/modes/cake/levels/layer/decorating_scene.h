#pragma once

#include "platform/stage.h"

namespace pipkin {

/// The layer cake's decoration, "Decorating": a topping piped on with the cone filler, sprinkles, and a fruit or
/// none. The layer cake serves its order and goes Home; the fountain cake goes on to its sticks.
void buildDecorating(Stage& stage);

}  // namespace pipkin

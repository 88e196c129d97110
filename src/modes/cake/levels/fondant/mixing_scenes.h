#pragma once

#include "platform/stage.h"

namespace pipkin {

/// The fondant bowl comes in for its sugar, and leaves for the mixer.
void buildFundateCakeSugar(Stage& stage);
/// A mixer is chosen and started, and what is in the bowl turns into a ball of dough.
void buildFundateCakeMachineMaxing(Stage& stage);

}  // namespace pipkin

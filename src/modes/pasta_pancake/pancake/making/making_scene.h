#pragma once

#include "platform/stage.h"

namespace pipkin {

/// "12 Making": flour, sugar, two eggs and milk go into the bowl, and the beater whisks them into a smooth batter.
void buildPancakeMakingScene(Stage& stage);

}  // namespace pipkin

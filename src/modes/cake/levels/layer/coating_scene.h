#pragma once

#include "platform/stage.h"

namespace pipkin {

/// "Coating", shared by the first two designs: the baked cake lands on its plate, the child picks a coating colour
/// and spreads it over the cake with the spatula from the coating bowl.
void buildCoating(Stage& stage);

}  // namespace pipkin

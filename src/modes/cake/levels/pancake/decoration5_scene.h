#pragma once

#include "platform/stage.h"

namespace pipkin {

/// "DecorationLvl5": the pancake stack coated with piped icing, showered with pieces, crowned with a fruit and set
/// part by part on a stand; then the order is served at Home.
void buildDecorationLvl5(Stage& stage);

}  // namespace pipkin

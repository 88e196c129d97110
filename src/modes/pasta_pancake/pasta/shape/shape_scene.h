#pragma once

#include "platform/stage.h"

namespace pipkin {

/// "20 PastaShape": the dough is rolled flat, a pasta shape is chosen, and four slices of dough go through the pasta
/// machine, which makes pasta of that shape.
void buildPastaShapeScene(Stage& stage);

}  // namespace pipkin

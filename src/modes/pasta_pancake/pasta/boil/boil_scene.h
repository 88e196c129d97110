#pragma once

#include "platform/stage.h"

namespace pipkin {

/// "21 PastaBoil": the stove is lit, water, oil and the pasta go into the pot, and two lids close it.
void buildPastaBoilScene(Stage& stage);

}  // namespace pipkin

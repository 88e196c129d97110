#pragma once

#include "platform/stage.h"

namespace pipkin {

/// "22 PastaEating": the pasta of the chosen shape on a plate at the table, dressed with toppings and salt, then
/// eaten bite by bite.
void buildPastaEatingScene(Stage& stage);

}  // namespace pipkin

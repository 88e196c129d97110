#pragma once

#include "platform/stage.h"

namespace pipkin {

/// "15 Fries": a potato is cut into sticks, fried golden in the basket, tipped into a paper cone and salted; the
/// fries then go back to the meal.
void buildPancakeFriesScene(Stage& stage);

}  // namespace pipkin

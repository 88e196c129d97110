#pragma once

#include "platform/stage.h"

namespace pipkin {

/// "FundateCakeDoughPrePare": the dough is tipped out onto the floured table and rolled flat.
void buildFundateCakeDoughPrePare(Stage& stage);

/// "FundateCakeDoughOnCake": the rolled dough is laid over the cake and smoothed down with the pin.
void buildFundateCakeDoughOnCake(Stage& stage);

}  // namespace pipkin

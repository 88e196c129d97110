#pragma once

#include "modes/cake/home/home_screen.h"

namespace pipkin {

/// The level design that makes each order, 1 to 8. Until a design is built, its orders are made by the fondant's.
inline constexpr int kOrderDesigns[kOrderCount] = {3, 2, 4, 1, 3, 1, 3, 5};

}  // namespace pipkin

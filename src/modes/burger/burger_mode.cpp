#include "modes/burger/burger_mode.h"

#include "monetization/rewards.h"

namespace pipkin {

void registerBurgerMode() {
    // The burger.

    // The cold drink.

    // The fries.
}

}  // namespace pipkin

#pragma once

namespace pipkin {

class Stage;

/// Adds the mode's rows to the reward table.
void registerBurgerMode();

// The burger.

// The cold drink.

// The fries.

}  // namespace pipkin

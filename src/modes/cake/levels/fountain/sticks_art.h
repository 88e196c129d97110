#pragma once

#include <vector>

#include "platform/assets.h"

namespace pipkin {

/// The colour swaps that turn the sticks' chocolate coats, and the fountain's chocolate, to a flavour: none for
/// chocolate (0), vanilla's tones for any other.
std::vector<ColorSwap> stickFlavourSwaps(int flavour);

}  // namespace pipkin

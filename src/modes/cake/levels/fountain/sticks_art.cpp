/*
 * Extends the flavour's own colour swaps by one pair, leaving an empty list empty so that
 * chocolate art stays as drawn.
 */
#include "modes/cake/levels/fountain/sticks_art.h"

#include "modes/cake/levels/fountain/fountain_flavour.h"

namespace pipkin {

std::vector<ColorSwap> stickFlavourSwaps(int flavour) {
    std::vector<ColorSwap> swaps = flavourSwaps(flavour);
    // The flower's middle.
    if (!swaps.empty()) swaps.push_back({0xA9603A, 0xFFC94D});
    return swaps;
}

}  // namespace pipkin

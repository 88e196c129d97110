#include "modes/cake/levels/fountain/sticks_art.h"

namespace pipkin {

std::vector<ColorSwap> stickFlavourSwaps(int flavour) {
    if (flavour == 0) return {};
    // Fill, shade (in both spellings the drawings use), outline, sheen, and the flower's middle.
    return {{0x8A4B2A, 0xFFE8A8}, {0x6E3A1E, 0xF3CF7A}, {0x6E3A1F, 0xF3CF7A},
            {0x582C14, 0xC9924A}, {0xA9653C, 0xFFF4CF}, {0xA9603A, 0xFFC94D}};
}

}  // namespace pipkin

#include "modes/pasta_pancake/pancake/slush/flavours.h"

#include <cstdint>
#include <vector>

namespace pipkin {
namespace {

using Tones = std::array<std::uint32_t, 4>;

/// Fill, shade, outline and the light of the ice, as drawn, and in each flavour.
constexpr Tones kDrawn{0xFF7096, 0xF0507C, 0xC2365E, 0xFFB3C8};
constexpr std::array<Tones, kSlushFlavours.size() + 1> kTones{{
    kDrawn,
    {0xFFA43A, 0xF08A1E, 0xC0650E, 0xFFD19A},
    {0xFFE45C, 0xF5CE2E, 0xC9A012, 0xFFF3AA},
    {0x8EDB5A, 0x72C443, 0x3E8F3A, 0xC8F0A8},
    {0x6AA8FF, 0x4F8DF0, 0x2F5FC1, 0xB5D3FF},
    // Drunk: the glass shows through.
    {0xF4FAFE, 0xE3F0F9, 0x9DC3DE, 0xFFFFFF},
}};

const Tones& tonesOf(int flavour) {
    return flavour >= 0 && flavour < int(kTones.size()) ? kTones[std::size_t(flavour)] : kDrawn;
}

}  // namespace

Art inSlushFlavour(std::string_view art, int flavour) {
    const Tones& tones = tonesOf(flavour);
    std::vector<ColorSwap> swaps;
    for (std::size_t i = 0; i < kDrawn.size(); ++i) {
        if (tones[i] != kDrawn[i]) swaps.push_back({kDrawn[i], tones[i]});
    }
    return swaps.empty() ? Art(art) : Art(art, swaps);
}

Color slushColour(int flavour) {
    return rgb(tonesOf(flavour)[0]);
}

}  // namespace pipkin

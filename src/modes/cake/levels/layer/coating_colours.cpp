/*
 * Gives the coatings' drawings and particles their colours from one table of tones, swapping the
 * pink tones a drawing is painted in for the matching tones of the chosen coating.
 */
#include "modes/cake/levels/layer/coating_colours.h"

#include <fmt/format.h>
#include <array>

namespace pipkin {
namespace {

/// A coating's tones, from its outline to its palest swirl.
struct CoatingTones {
    std::uint32_t outline, shade, fill, top, light;
};

// A row's place is the coating's index, and row 0 must hold the very tones of the drawings, since
// every swap starts from it.
constexpr std::array<CoatingTones, kCoatingColours> kTones{{
    {0xD14A7E, 0xF27AA3, 0xFF8FB5, 0xFFA6C4, 0xFFC9DB},
    {0x582C14, 0x74391D, 0x8A4B2A, 0x9A5A36, 0xB98160},
    {0x34A37A, 0x7FD6B2, 0x9CE8C8, 0xB4EFD6, 0xD6F8EA},
    {0xC98A12, 0xF2B62B, 0xFFD24A, 0xFFDD6E, 0xFFEDA8},
}};

const CoatingTones& tonesOf(int colour) {
    return colour > 0 && colour < kCoatingColours ? kTones[std::size_t(colour)] : kTones[0];
}

}  // namespace

Art coatingArt(std::string_view drawing, int colour) {
    const CoatingTones& pink = kTones[0];
    const CoatingTones& to = tonesOf(colour);
    const std::string name = fmt::format("cake/coating/{}", drawing);
    // Compares addresses, so an index that fell back to row 0, such as 7 or -1, also skips the
    // swaps.
    if (&to == &pink) return Art(name);
    return Art(name, {{pink.outline, to.outline},
                      {pink.shade, to.shade},
                      {pink.fill, to.fill},
                      {pink.top, to.top},
                      {pink.light, to.light}});
}

std::uint32_t coatingFill(int colour) {
    return tonesOf(colour).fill;
}

}  // namespace pipkin

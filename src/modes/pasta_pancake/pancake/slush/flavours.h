#pragma once

#include <array>
#include <string_view>

#include "platform/assets.h"
#include "platform/math.h"

namespace pipkin {

/// The slush flavours, in the order of the machine's levers: a flavour is its place here, and `SlushID` is it + 1.
inline constexpr std::array<std::string_view, 5> kSlushFlavours{"strawberry", "orange", "lemon", "apple", "blueberry"};
/// The value of each flavour's lever, which is also where it stands: a hundredth of it in world units.
inline constexpr std::array<int, kSlushFlavours.size()> kSlushLevers{-380, -195, 0, 195, 380};

/// Not a flavour: the tones of a cup that has been drunk, for `inSlushFlavour`.
inline constexpr int kDrunkSlush = int(kSlushFlavours.size());

/// Every drawing of slush, such as "pancake/common/slush_cup", is drawn in strawberry; this is it in a flavour, or
/// drunk.
Art inSlushFlavour(std::string_view art, int flavour);
/// The flavour's main tone, for what is tinted rather than drawn: the stream, the splashes.
Color slushColour(int flavour);

}  // namespace pipkin

#pragma once

#include <array>

#include "core/props/paint.h"
#include "platform/stage.h"

namespace pipkin {

/// Something poured, and its colours.
struct Sauce {
    std::string_view name;
    Paint paint;
};

inline constexpr Sauce kChocolate{"chocolate", {0x8A4B2A, 0x733B1E, 0x582C14}};
inline constexpr Sauce kStrawberry{"strawberry", {0xFF8FB5, 0xF677A3, 0xD14A7E}};
inline constexpr Sauce kCherry{"cherry", {0xFF5468, 0xE83E55, 0xB8253C}};
inline constexpr Sauce kHoney{"honey", {0xFFD24A, 0xF2B62B, 0xC98A12}};
inline constexpr Sauce kBubblegum{"bubblegum", {0x5BB8FF, 0x45A3EE, 0x2F7FC1}};
inline constexpr Sauce kGrape{"grape", {0xB79BFF, 0x9F7FF2, 0x7554CF}};
inline constexpr Sauce kMint{"mint", {0x9CE8C8, 0x7DD8B1, 0x34A37A}};
inline constexpr Sauce kWhipped{"whipped", {0xFFFFFF, 0xEDE9F7, 0xB9B2CF}};

/// Six to choose from, free ones first.
using SauceMenu = std::array<Sauce, 6>;
inline constexpr SauceMenu kSyrups{kChocolate, kCherry, kHoney, kBubblegum, kGrape, kMint};

/// A drawing made in the colours of one sauce, in those of another.
inline Art recoloured(std::string_view drawing, const Sauce& drawn, const Sauce& wanted) {
    return {drawing, repaint(drawn.paint, wanted.paint)};
}

/// Shows a choice button's picture on the bare food that it decorates, which is drawn in the same frame.
inline void showOnFood(Node button, Art food) {
    constexpr float kBetweenPictureAndTile = 0.005f;
    button.sprite("food", food).fit(button.get<Image>().size).depth(kBetweenPictureAndTile);
}

}  // namespace pipkin

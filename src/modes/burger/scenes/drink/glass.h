#pragma once

#include <cstdint>
#include <string_view>

#include "core/kit/lists.h"
#include "core/props/paint.h"

namespace pipkin::drink {

// What the drink's two scenes share: its flavours, and the glass it is made and drunk in.

struct Flavour {
    std::string_view fruit;
    std::uint32_t juice;
    Paint machine;
    bool locked = false;
};

/// In slot order.
inline constexpr Flavour kFlavours[] = {{"grape", 0xB98BFF, {0xB79BFF, 0x9F7FF2, 0x7554CF}, true},
                                        {"strawberry", 0xFF7096, {0xFF8FB5, 0xF573A1, 0xD14A7E}},
                                        {"orange", 0xFFB02E, {0xFF9A4D, 0xF07F2A, 0xC25E14}},
                                        {"lime", 0x9BE352, {0x7ED957, 0x66C645, 0x3E8F3A}},
                                        {"blueberry", 0x55B4FF, {0x5BB8FF, 0x3FA0EE, 0x2F7FC1}, true}};
inline constexpr std::string_view kStraws[] = {"stripes", "star", "heart", "flower", "umbrella"};

/// The y of the drink in its glass. It is cut to the glass's shape, so it fills by rising.
inline constexpr float kFull = -29, kEmpty = -335;
inline constexpr int kGlassOrder = 20;

/// A drawing made in the middle machine's flavour, in the colours of `to`.
Art inFlavour(std::string_view drawing, const Flavour& to);
Art juiceOf(const Flavour& flavour);
Art fruitOf(const Flavour& flavour);

struct Glass {
    Node root, juice, lines;
    Refs<Object> straws;
};

/// The glass with its drink at `level`, a straw of each kind hidden in it.
Glass addGlass(Node parent, float level);

}  // namespace pipkin::drink

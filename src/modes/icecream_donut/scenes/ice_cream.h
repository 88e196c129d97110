#pragma once

#include <array>

#include "platform/stage.h"

namespace pipkin {

/// A cream that the machines can serve, and its colour for streams and drips.
struct Flavour {
    std::string_view name;
    Color color;
};

/// In the order of the choice cards. Cones 2 and 3 are the large ones.
inline constexpr std::array<std::string_view, 9> kCones{"waffle", "dipped",  "basket", "wafer", "hearts",
                                                        "cocoa",  "rainbow", "kitten", "stars"};

inline constexpr std::array<Flavour, 9> kFlavours{{
    {"vanilla", rgb(0xFFF6DC)},
    {"strawberry", rgb(0xFFB0CB)},
    {"chocolate", rgb(0x9A5832)},
    {"mint", rgb(0xA8EDD0)},
    {"blueberry", rgb(0xC4ADFF)},
    {"lemon", rgb(0xFFE36E)},
    {"orange", rgb(0xFFB866)},
    {"bubblegum", rgb(0x9AD8FF)},
    {"rainbow", rgb(0xFFB0CB)},
}};

/// How far the middle of a cream lies above the middle of its cone, in art pixels.
inline constexpr float kCreamAboveCone = 280;

Art coneArt(int index);
Art creamArt(int index);

/// A cone with its cream in front, 300 x 620 pixels in all. The group's origin is the middle of the cone.
struct IceCream {
    Node group;
    Node cone;
    Node cream;
};

/// In the world or on a canvas.
IceCream addIceCream(Node parent, std::string_view name, int cone, int cream);

/// For a button on a canvas: drawings of a cream's size, on a stubby cone, `height` pixels in all.
Node coneIcon(Node parent, std::initializer_list<Art> layers, float height);
/// The same for a cream, with what it tastes of beside it.
Node flavourIcon(Node parent, int index, float height);

}  // namespace pipkin

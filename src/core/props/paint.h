#pragma once

#include "platform/assets.h"

namespace pipkin {

/// The three tones in which one part of a drawing is coloured, each as 0xRRGGBB.
struct Paint {
    std::uint32_t fill, shade, outline;
};

/// The swaps that turn a part that is drawn in one paint into another.
inline std::vector<ColorSwap> repaint(const Paint& drawn, const Paint& wanted) {
    return {{drawn.fill, wanted.fill}, {drawn.shade, wanted.shade}, {drawn.outline, wanted.outline}};
}

}  // namespace pipkin

#pragma once

#include "platform/assets.h"

namespace pipkin::Donuts {

// One ring drawing in three bakes: pale dough, golden, and burnt. Each is drawn small, and may first show when its
// donut has grown from nothing in the oil.

/// Sharp enough for a donut in the scene, and for the ghost of one that a hint hand carries.
inline constexpr float kDonutZoom = 1;

inline Art rawDonutArt() {
    return Art{"donut/decoration/donut",
               {{0xF8BC62, 0xFBE0B4},
                {0xF3AA48, 0xF5D49E},
                {0xE59A3C, 0xE9C48E},
                {0xDB8D33, 0xD8AE78},
                {0xB9691C, 0xB58B57},
                {0xEFC47C, 0xFDEBC8},
                {0xF6D08C, 0xFCEFD4},
                {0xFFE3A6, 0xFFF6E2},
                {0xA9702F, 0xA88456}}}
        .sharpAt(kDonutZoom);
}

inline Art friedDonutArt() {
    return Art{"donut/decoration/donut"}.sharpAt(kDonutZoom);
}

inline const Art& burntDonutArt() {
    // Made once: a donut that burns while the scene waits takes no new memory.
    static const Art burnt = Art{
        "donut/decoration/donut",
        {{0xF8BC62, 0x8C5532},
         {0xF3AA48, 0x7C4828},
         {0xE59A3C, 0x6C3C22},
         {0xDB8D33, 0x60351E},
         {0xB9691C, 0x4C2816},
         {0xEFC47C, 0x9C6842},
         {0xF6D08C, 0xA8744C},
         {0xFFE3A6, 0xBA8462},
         {0xA9702F, 0x3E2414}}}.sharpAt(kDonutZoom);
    return burnt;
}

}  // namespace pipkin::Donuts

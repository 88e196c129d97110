#pragma once

#include <array>

#include "platform/math.h"

namespace pipkin {

/// How one fry lies, in units from the middle of its heap.
struct FryPose {
    Vec2 position;
    float angle;
};

/// From back to front. The drawings of whole heaps use the same poses, so that either can take the other's place.
inline constexpr std::array<FryPose, 12> kHeapOfFries{{
    {{-0.60f, 0.52f}, -48},
    {{0.56f, 0.56f}, 52},
    {{0, 0.62f}, 80},
    {{-1.12f, 0.14f}, -66},
    {{1.10f, 0.16f}, 68},
    {{-0.30f, 0.28f}, 58},
    {{0.44f, 0.22f}, -62},
    {{-0.96f, -0.22f}, 80},
    {{0.98f, -0.22f}, -78},
    {{-0.06f, -0.04f}, -84},
    {{-0.60f, -0.44f}, -76},
    {{0.62f, -0.46f}, 78},
}};

}  // namespace pipkin

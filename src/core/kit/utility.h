#pragma once

#include "platform/collider.h"
#include "platform/input.h"
#include "platform/per_run.h"

namespace pipkin {

/// A set of sorting layers, a bit each.
using LayerMask = unsigned;
constexpr LayerMask maskOf(Layer layer) {
    return 1u << unsigned(layer);
}

/// Touch tests for things with a 2D collider. They answer to exactly one finger.
struct Utility {
    /// The result of the last tap test.
    static inline PerRun<bool> status{false};
    static inline PerRun<TouchPhase> touchPhase{TouchPhase::Began};
    static inline PerRun<Vec2> vector2D_getPositonVector2{Vec2(0)};

    /// True in the frame in which a lone finger comes down where the object's 2D collider is the topmost.
    static bool isClicked_2D(Target object);
    /// The same, looking only at the colliders on those layers.
    static bool isClicked_2Dlayer(const BoxCollider2D& collider, LayerMask layerMask);
    static bool isTouched();
    /// Where the lone finger is in the world, or last was.
    static Vec2 getPositionVector2();
    /// The phase of that touch, or the one read last when there is no such touch.
    static TouchPhase getTouched_Phase2D(int index);
    /// Another 2D collider on those layers that overlaps this one's bounds.
    static Ref<BoxCollider2D> getCollider2DFromOverlapArea(const BoxCollider2D& collider, LayerMask layerMask);
};

}  // namespace pipkin

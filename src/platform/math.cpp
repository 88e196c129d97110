/*
 * Inverts affine maps and finds the box around a transformed rectangle.
 */
#include "platform/math.h"

namespace pipkin {

Affine Affine::inverse() const {
    // Divided by below, so callers check invertible() first.
    const float d = determinant();
    Affine result{Vec2{y.y, -x.y} / d, Vec2{-y.x, x.x} / d};
    result.origin = -result.vector(origin);
    return result;
}

Rect Affine::bounds(const Rect& rect) const {
    const Vec2 size = rect.size();
    // A unit square turned by 45 degrees gets about 0.71 + 0.71 = 1.41 each way.
    const Vec2 extent{std::abs(x.x * size.x) + std::abs(y.x * size.y), std::abs(x.y * size.x) + std::abs(y.y * size.y)};
    return Rect::around(*this * rect.centre(), extent);
}

}  // namespace pipkin

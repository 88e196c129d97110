#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace pipkin {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = 3.14159265358979f;

constexpr float toRadians(float degrees) {
    return degrees * kPi / 180;
}
constexpr float toDegrees(float radians) {
    return radians * 180 / kPi;
}

inline float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
inline float distance(Vec2 a, Vec2 b) {
    return length(b - a);
}

/// The unit vector at `degrees`, anticlockwise from the right.
inline Vec2 heading(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

/// From `a` at t = 0 to exactly `b` at t = 1; not clamped.
template <class T>
T blend(const T& a, const T& b, float t) {
    return t == 1 ? b : a + (b - a) * t;
}

/// `value` wrapped into [0, period).
inline float wrap(float value, float period) {
    return value - std::floor(value / period) * period;
}

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.0f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Rect& r) const {
        return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y;
    }
    Rect including(const Rect& r) const {
        return {{std::min(min.x, r.min.x), std::min(min.y, r.min.y)},
                {std::max(max.x, r.max.x), std::max(max.y, r.max.y)}};
    }
    Rect intersection(const Rect& r) const {
        return {{std::max(min.x, r.min.x), std::max(min.y, r.min.y)},
                {std::min(max.x, r.max.x), std::min(max.y, r.max.y)}};
    }
    bool operator==(const Rect&) const = default;
};

/// A 2D affine map: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    Vec2 vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 operator*(Vec2 p) const { return vector(p) + origin; }
    Affine operator*(const Affine& inner) const { return {vector(inner.x), vector(inner.y), *this * inner.origin}; }

    float determinant() const { return x.x * y.y - x.y * y.x; }
    /// False when a scale of 0 has flattened the plane.
    bool invertible() const { return std::abs(determinant()) > 1e-20f; }
    Affine inverse() const;
    /// The smallest rectangle that holds the image of `rect`.
    Rect bounds(const Rect& rect) const;
};

/// Straight (not premultiplied) colour, each channel from 0 to 1. White leaves a drawing as it is.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    bool operator==(const Color&) const = default;
};

/// `rgb(0xFF8FB5)`
constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
    return {float(hex >> 16 & 0xFF) / 255, float(hex >> 8 & 0xFF) / 255, float(hex & 0xFF) / 255, alpha};
}

}  // namespace pipkin

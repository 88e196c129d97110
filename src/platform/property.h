#pragma once

#include <glm/vec4.hpp>

#include "platform/math.h"

namespace pipkin {

class Object;

/// What tweens and clips can animate on an object.
enum class Property : std::uint8_t { None, Position, LocalPosition, AnchoredPosition, Scale, Euler, Alpha, Tint, Fill };

/// A property's value; unused channels are 0.
using Channels = glm::vec4;

/// Which channels to write, a bit each.
using Axes = std::uint8_t;
inline constexpr Axes kAxisX = 1, kAxisY = 2, kAxisZ = 4, kAxesXY = 3, kAxesXYZ = 7, kAllAxes = 15;

/// Throws when the object lacks the component that holds the property.
Channels readProperty(const Object& object, Property property);
void writeProperty(Object& object, Property property, Channels value, Axes axes);

}  // namespace pipkin

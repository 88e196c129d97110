#pragma once

#include "platform/stage.h"

namespace pipkin {

// The stove and the hot oil of the frying scenes, in world units.

/// The middle of the oil in a pan that stands on the stove.
inline constexpr Vec2 kOilAt{0, -0.25f};
/// Where the stove's button goes, from the stove's origin.
inline constexpr Vec2 kStoveButtonAt{0, -1.12f};
inline constexpr Color kOilColor = rgb(0xFFD966);
inline constexpr int kBubblesOrder = 17;

struct Stove {
    Node body;
    /// Inactive; they flare up when activated.
    Node flames;
};

/// A drawing of a cooker whose hob is as wide and as high as the gas stove's; what lies below its top 460 pixels
/// reaches down past the bottom edge.
Stove gasStove(Node world, Art drawing = "burger/fries/stove");

/// Bubbles on the oil, that many a second, with their sound. Inactive; it boils while it is active.
Node boiling(Node world, std::string_view name, float rate, Sound sound);
ParticleStyle steam();
/// The drops that one thing throws up as it lands in the oil.
ParticleStyle oilSplash();

}  // namespace pipkin

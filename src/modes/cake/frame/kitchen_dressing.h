#pragma once

#include <initializer_list>

#include "platform/stage.h"

namespace pipkin {

/// A thing of the kitchen's own on the far back of the worktop: small, calm and never touched.
struct Dressing {
    Art art;
    /// Where it stands, in canvas pixels from the middle of the frame.
    Vec2 at;
    float scale = 0.95f;
};

/// The far back of the kitchen's worktop, in canvas pixels from the middle of the frame.
inline constexpr float kBackOfWorktop = -330;
/// Where dressing stands there clear of the work: beside it, inside the narrowest frame.
inline constexpr Vec2 kBackLeft{-415, kBackOfWorktop}, kBackRight{415, kBackOfWorktop};
/// Further out, wholly in what the widest frame shows more: for things no wider than 180 pixels.
inline constexpr Vec2 kFarLeft{-630, kBackOfWorktop}, kFarRight{630, kBackOfWorktop};

/// Sets `things` out on a scene's canvas behind all that the scene itself sets out there.
Node dressKitchen(Node canvas, std::initializer_list<Dressing> things);

}  // namespace pipkin

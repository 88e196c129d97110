#pragma once

#include "modes/cake/levels/fountain/cutting_steps.h"
#include "platform/stage.h"

namespace pipkin {

// The pieces of the fountain cake's cutting scene, which share its layout. Places are canvas pixels from the middle
// of the frame; the cake's own parts are in the pixels of its drawings.

/// The cake's drawings stand on its plate, which stands on the worktop left of the middle.
inline constexpr Vec2 kStandAt{-230, -430};
inline constexpr float kStandScale = 0.8f;
inline constexpr Vec2 kCakeOnPlate{0, 180};
/// The middle of the lower layer's cut face, in the cake's pixels; the layers part there.
inline constexpr Vec2 kCutFace{0, -10};

inline constexpr int kPlateOrder = 10, kCakeOrder = 12, kFillingOrder = 13, kTopOrder = 14, kKnifeOrder = 30,
                     kJugOrder = 40, kBarOrder = 34;

/// The jug of the filling, from the right, with its streams and the filling it pours on `cake`.
void addFillingJug(Node work, Node cake, CholateDropOnCake& step);

}  // namespace pipkin

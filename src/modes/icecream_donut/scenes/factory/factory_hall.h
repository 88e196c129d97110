#pragma once

#include "platform/stage.h"

namespace pipkin {

/// The factory's plan, in pixels of the close-up. The ride runs to the right along the upper belt, down in the lift,
/// and back along the lower belt to the plate. Each machine stands where the view stops for it.
namespace hall {
inline constexpr float kUpperBelt = 190, kLowerBelt = -690;
inline constexpr Vec2 kConeMachine{-1081, kUpperBelt}, kCreamMachine{-219, kUpperBelt}, kNutMachine{640, kUpperBelt};
inline constexpr Vec2 kLiftTop{1380, kUpperBelt}, kLiftBottom{1380, kLowerBelt};
inline constexpr Vec2 kFlavourMachine{970, kLowerBelt}, kCooler{375, kLowerBelt};
inline constexpr Vec2 kLinesMachine{-40, kLowerBelt}, kTopMachine{-730, kLowerBelt};
inline constexpr Vec2 kBeltEnd{-1150, kLowerBelt}, kPlate{-1480, -670};

// Back to front.
inline constexpr int kMachineOrder = 5, kStreamOrder = 8, kCartOrder = 10, kGlassOrder = 20;
}  // namespace hall

/// Everything in the factory that the child does not operate.
struct FactoryHall {
    /// Its animator turns the belts' wheels.
    Node belts;
    /// The origin of each is the middle of its floor.
    Node lift, cooler;
    Node plate;
};

FactoryHall furnishHall(Node floor);

}  // namespace pipkin

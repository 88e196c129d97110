#pragma once

#include "core/props/pouring.h"
#include "modes/burger/kit/steps.h"
#include "modes/burger/patty/pouring.h"

/// The things that go into the pouring scene's bowl, each with its animation.
namespace pipkin::Grelvane::pouring {

inline constexpr Vec2 kBowlAt{-0.2f, -1.6f};
/// The middle of the bowl's mouth.
inline constexpr Vec2 kRimAt = kBowlAt + Vec2{0, 0.5f};
inline constexpr Color kPepperColor = rgb(0x4A2C2A);

inline constexpr int kItemOrder = kBowlFrontOrder + 1;

/// The bowl's contents, and where the things for it stand and go.
struct Bowlful {
    Node table;
    Node spot;
    /// Everything that the beater turns into `mixture`; `toppings` is the part of it that lies on the mince.
    Node unmixed;
    Node toppings;
    Node mixture;
};

Step addJug(const Bowlful& bowl);
Step addEgg(const Bowlful& bowl);
Step addCrumbs(const Bowlful& bowl);
Step addPepper(const Bowlful& bowl);
/// The last of the seasonings: it calls for the beater.
Step addSalt(const Bowlful& bowl);
/// When it has mixed, `tools` pop in.
Step addBeater(const Bowlful& bowl, Refs<Object> tools);

}  // namespace pipkin::Grelvane::pouring

#pragma once

#include <span>

#include "core/props/props.h"
#include "modes/icecream_donut/eating.h"

namespace pipkin {

/// What the three eating scenes put around their dish. All but the sounds start inactive.
struct EatingPlace {
    Node eatButton;
    Node eatHand;
    Node bites;
    /// The cook, who pops up to watch.
    Node company;
    Node munch;
    /// The stars and hearts that only a large cone ends with.
    Refs<Object> extraParticles;
};

struct Meal {
    /// Thirteen, in the dish's art pixels.
    std::span<const Vec2> spots;
    float biteRadius = 91;
    Color crumbs;
    /// What the hands say.
    Sound prompt;
    /// The dish is the factory's ice cream.
    bool endScene = false;
};

EatingPlace layEatingPlace(const SceneFrame& frame, Node dish, const Meal& meal);

/// A stand for a cone, at the origin of `parent`. Returns where the ice cream goes: an object `height` units up and
/// of that `scale`, which sways in the stand as `eating` says.
Node standForIceCream(Node parent, float height, float scale, EatingMotion& eating);

}  // namespace pipkin

#pragma once

#include <span>

#include "core/props/props.h"
#include "modes/icecream_donut/decoration/eating.h"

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
    float biteRadius = 135;
    /// Eaten from the top down, as an ice cream is.
    bool upright = false;
    Color crumbs;
    /// What the hands say.
    Sound prompt;
    /// The dish is the factory's ice cream.
    bool endScene = false;
    /// The point of the table's far edge that the cook comes up behind, and her size as an onlooker.
    Vec2 cookAt{-6.2f, 0.08f};
    float cookSize = 1;
};

EatingPlace layEatingPlace(const SceneFrame& frame, Node dish, const Meal& meal);

/// Spots from side to side down an ice cream, between two heights in its art pixels.
std::array<Vec2, BiteScript::kBites> bitesDownACone(float top, float bottom);

/// A stand for a cone, at the origin of `parent`. Returns where the ice cream goes: an object `height` units up and
/// of that `scale`, which sways in the stand as `eating` says.
Node standForIceCream(Node parent, float height, float scale, EatingMotion& eating);

}  // namespace pipkin

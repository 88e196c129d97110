#pragma once

#include <span>

#include "core/kit/lists.h"

namespace pipkin {

/// The bites that a dish is eaten in. They cut whatever is `masked(Masking::Outside)`.
struct BiteHoles {
    Node group;
    /// In the order of the spots. Each has a 2D collider, and a sprite mask that is off until it is bitten.
    std::vector<Node> areas;
};

/// A dish that is masked in this group is cut a little wider than the holes, which bares a rim of whatever lies
/// under it and is masked in the usual one.
inline constexpr int kCrustMask = 1;

struct BiteStyle {
    /// Of a hole, in the dish's art pixels. Spots should lie a little further apart than this.
    float radius = 100;
    std::vector<Color> crumbs;
    /// What the hand says.
    Sound prompt;
    /// For a dish that stands upright, whose spots zigzag down from its top: each hole reaches in from its side.
    bool upright = false;
    /// Of a hole.
    Art shape = "common/bite";
    /// Run at each bite, and when the dish is finished.
    Action onBite, onFinished;
};

/// Builds the bites as a child of `dish`, at `spots` (art pixels from its origin). While the group is active, a hand
/// points at the first one that is left. What a press on an area does is up to the caller. Whichever area is bitten,
/// the hole opens at that first spot, so that no sliver is cut loose or left hanging in the air.
BiteHoles biteHoles(Node dish, std::span<const Vec2> spots, const BiteStyle& style);

/// The crumbs that fly from each bite, in the dish's colours.
ParticleStyle crumbShower(const std::vector<Color>& colors);

/// Opens the area's hole, once, with a shower of crumbs. The hand goes, and comes back at the next bite.
void takeBite(Target area);
/// Opens every hole of the area's group and clears away the scraps between them.
void finishBites(Target area);

}  // namespace pipkin

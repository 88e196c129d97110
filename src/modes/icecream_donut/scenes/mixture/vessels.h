#pragma once

#include <string_view>

#include "core/props/pouring.h"

namespace pipkin {

// What each dish is mixed in, in the order in which the bowl grid offers them: the free one, then the watermelon and
// the rabbit, which a video unlocks. Each is drawn in the mixing bowl's frame, as a back and a front.

/// The ice-cream parlour's deep steel churns on their stands.
inline constexpr std::string_view kChurns[] = {"icecream/mixture/churns/steel", "icecream/mixture/churns/melon",
                                               "icecream/mixture/churns/rabbit"};
/// The churn, full of mixture, as the cone machine shows it in the hand.
inline constexpr std::string_view kFullChurns[] = {"icecream/machine/churn_steel", "icecream/machine/churn_melon",
                                                   "icecream/machine/churn_rabbit"};
/// Straight sides: the surface hardly grows as it rises, and its brim lies lower inside the deep pot.
inline constexpr VesselShape kChurnShape{.bottom = -0.7f, .brim = 0.3f, .bottomWidth = 0.8f, .brimWidth = 0.87f};

/// The bakery's wide glazed bowls, whose inside is the mixing bowl's.
inline constexpr std::string_view kBakersBowls[] = {"donut/mixture/bowls/cream", "donut/mixture/bowls/melon",
                                                    "donut/mixture/bowls/rabbit"};

}  // namespace pipkin

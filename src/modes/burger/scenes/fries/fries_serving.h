#pragma once

#include "core/props/choice_grid.h"
#include "modes/burger/fries/fries_decoration.h"

namespace pipkin {

/// Where the cup of dip stands, in the pixels of the box, which are those of the fries in it too.
inline constexpr Vec2 kDipInBox{320, -135};

/// The fries on their table with every plate, box, sauce and powder they can get. It is placed in canvas pixels.
struct FriesServing {
    /// The buttons that each category offers.
    std::array<std::vector<Choice>, 4> options;
    /// The fries that stand in the box, from back to front.
    std::vector<Node> fries;
};

/// Builds it, and hands its parts to the controller.
FriesServing friesServing(Scene13& scene, Node canvas);

}  // namespace pipkin

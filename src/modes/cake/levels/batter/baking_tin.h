#pragma once

#include <string_view>

namespace pipkin {

/// A tin and what bakes in it, drawn on one canvas so that they line up wherever they are placed together: the tin's
/// back and front, with the raw batter and the baked cake between them.
struct BakingTin {
    std::string_view back, front, batter, baked;
};

/// The tin that `design` bakes in: the deep bowl of the doll's dome, or the round tin of the layer cakes.
const BakingTin& bakingTinOf(int design);

}  // namespace pipkin

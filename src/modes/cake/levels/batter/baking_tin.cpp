/*
 * Picks one of two constant sets of tin pictures by design number; the returned reference stays
 * valid for the whole run.
 */
#include "modes/cake/levels/batter/baking_tin.h"

namespace pipkin {
namespace {

constexpr int kDollDesign = 4;

constexpr BakingTin kDomeBowl{"cake/batter/tin_back", "cake/batter/tin_front", "cake/batter/tin_batter",
                              "cake/batter/tin_cake_baked"};
constexpr BakingTin kRoundTin{"cake/layer/tin_round_back", "cake/layer/tin_round_front", "cake/layer/tin_round_batter",
                              "cake/layer/tin_round_baked"};

}  // namespace

const BakingTin& bakingTinOf(int design) {
    // Any number but 4, even 0, gets the round tin.
    return design == kDollDesign ? kDomeBowl : kRoundTin;
}

}  // namespace pipkin

#pragma once

#include <string_view>

#include "platform/stage.h"

namespace pipkin {

/// What tells one oven scene from another: they are one scene with other data.
struct OvenScene {
    /// The level design, as the oven's behaviour knows it, and the design a scene opened alone makes.
    int level = 4;
    int design = 4;
    /// The scene asked for when the cake is out.
    std::string_view next;
    /// The new level's countdown, from this many seconds; with none the oven shows no time.
    float countdown = 0;
};

/// An oven scene over the bakery kitchen.
void buildOvenScene(Stage& stage, const OvenScene& scene);

/// The strawberry cake's oven, "Oven".
void buildOven(Stage& stage);
/// The fountain cake's oven, "Oven2".
void buildOven2(Stage& stage);
/// The doll cake's oven, "Oven4".
void buildOven4(Stage& stage);

}  // namespace pipkin

// The new level's oven: the shared oven, with a countdown on its front that reaches 00:00 as the baking ends.

#include "modes/cake/levels/batter/oven_scenes.h"
#include "modes/cake/levels/pancake/level5_scenes.h"

namespace pipkin {
namespace {

constexpr int kNewLevel = 5;
/// Ten ticks of 0.55 s fall within the 5.1 s bake, the last showing 00:00.
constexpr float kCountdownSeconds = 10;

}  // namespace

void buildOvenlvl5(Stage& stage) {
    buildOvenScene(stage,
                   {.level = kNewLevel, .design = kNewLevel, .next = "DecorationLvl5", .countdown = kCountdownSeconds});
}

}  // namespace pipkin

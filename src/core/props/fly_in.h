#pragma once

#include "core/kit/lists.h"
#include "platform/routine.h"

namespace pipkin {

/// Hides a choice panel at the point from which they all fly in, and returns the anchored position it had.
Vec2 gatherForFlyIn(Target panel);
/// The same for each panel, in order.
std::vector<Vec2> gatherForFlyIn(const Refs<Object>& panels);

/// Flies a panel back to `home` as it grows to `scale`, and fades its shadow in as it lands.
void flyIn(Target panel, Target shadow, Vec2 home, Vec2 scale, float seconds);
/// Flies a screen's panels in one after another, each with its own sound, and ends as the last one lands.
Routine flyInTurn(Refs<Object> panels, Refs<Object> shadows, std::vector<Vec2> homes);

}  // namespace pipkin

#pragma once

#include "modes/cake/steps/suger_drop.h"
#include "platform/stage.h"

namespace pipkin {

/// Where a sugar cup stands on the worktop and where it tips over the bowl, in its canvas's pixels, and its draw
/// order.
struct SugarCupPlaces {
    Vec2 home{0}, over{0};
    int order = 0;
};

/// The sugar cup with its heap of sugar, on `ui`, wired to `step`: it tips over `bowl` and fades `sugarLayer` in.
void addSugarCup(Node ui, SugerDrop& step, Node bowl, Ref<Object> sugarLayer, const SugarCupPlaces& places);

}  // namespace pipkin

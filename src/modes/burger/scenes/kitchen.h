#pragma once

#include "platform/stage.h"

namespace pipkin {

/// A room with the little cook watching from behind its counter, at `cookX`. The drawing hangs from the top of a
/// backdrop, so a taller one can be lifted over a choice grid. Returns an action that makes her cheer.
Action addBurgerKitchen(Node parent, Art room, float cookX);

/// An inactive arrow that bobs over the place where something should go.
Node bobbingArrow(Node parent, Vec2 position);

}  // namespace pipkin

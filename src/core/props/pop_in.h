#pragma once

#include "platform/tween.h"

namespace pipkin {

/// Activates a thing and grows it from nothing to its authored scale, even if an earlier pop-in is under way.
Tween popIn(Target thing, float seconds = 0.3f, Ease ease = Ease::OutQuad);
/// Shrinks a thing to nothing now, for a later `popIn` to bring back.
void hideForPopIn(Target thing);

/// A quick wobble of size that answers a touch. It leaves the scale itself alone.
void bounce(Target thing);

}  // namespace pipkin

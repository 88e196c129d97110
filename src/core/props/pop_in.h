#pragma once

#include "core/kit/lists.h"
#include "platform/tween.h"

namespace pipkin {

/// Activates a thing and grows it from nothing to its authored scale, even if an earlier pop-in is under way.
Tween popIn(Target thing, float seconds = 0.3f, Ease ease = Ease::OutQuad);
/// Shrinks a thing to nothing now, for a later `popIn` to bring back.
void hideForPopIn(Target thing);

struct PopRhythm {
    float seconds = 0.5f;
    Ease ease = Ease::OutBack;
    /// The wait after each one has begun.
    float gap = 0.2f;
    Sound sound = "common/pop";
};

/// Pops things in one after another.
Routine popInTurn(Refs<Object> things, PopRhythm rhythm = {});

/// A quick wobble of size that answers a touch. It leaves the scale itself alone.
void bounce(Target thing);

}  // namespace pipkin

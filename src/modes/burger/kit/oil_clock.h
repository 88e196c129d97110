#pragma once

#include "platform/behaviour.h"
#include "platform/stage.h"
#include "platform/tween.h"

namespace pipkin {

/// The alarm clock that drops in from the top of the screen while a pan of oil heats.
struct OilClock {
    Ref<Object> clockTimer;
    Ref<Object> clockNeedle;
    Ref<AudioSource> clockSound, tunSound, pleaseWaitToHeatOil;
    /// Its object is shown when the needle sets off.
    Ref<ParticleSystem> heatingParticles;

    /// Asks the child to wait, slides in, ticks for five seconds, and ends as it rings.
    Routine run() const;
    Tween slideAway() const;
};

/// Hangs the clock above a canvas, clear of the banner and of Next.
OilClock oilClock(Node canvas, Ref<ParticleSystem> heatingParticles);

}  // namespace pipkin

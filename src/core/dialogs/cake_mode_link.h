#pragma once

#include "platform/per_run.h"
#include "platform/signal.h"

namespace pipkin {

/// What the shared panels and the reward dispatch know of the cake mode, which fills this in.
struct CakeModeLink {
    /// The mode's controller, which lives only while the mode runs.
    static inline Ref<Entity> controller;
    /// Raised for every earned item video while the mode runs.
    static inline PerRun<Signal<>> onReward;

    static bool isRunning() { return bool(controller); }
};

}  // namespace pipkin

#pragma once

#include "platform/behaviour.h"

namespace pipkin {

/// Hands out one shared wait for each length of time.
struct WaitFor {
    static const Wait& Seconds(float seconds);
};

/// Delayed calls that belong to a behaviour.
struct HelperFunctions {
    /// Runs `action` after `time` scaled seconds, never in this frame, unless `host` is deactivated or destroyed first.
    static TaskHandle Invoke(Ref<Behaviour> host, Action action, float time, bool useCachedYields = true);
};

}  // namespace pipkin

#pragma once

#include "platform/audio.h"

namespace pipkin {

/// Small helpers of the cake mode.
struct Utilities {
    /// Sets the source's loop flag, volume and clip, and plays it from the start. A source that has gone is skipped.
    static void PlaySFX(const Ref<AudioSource>& source, Sound clip, float volume, bool loop);
};

}  // namespace pipkin

#pragma once

#include "platform/assets.h"

namespace pipkin {

/// Something the player or the system did: all that goes into the simulation.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        BackKey,
        /// Releases every pointer that is down.
        FocusLost,
        /// The app left the screen; pointers are released too.
        Pause,
        Resume,
    };

    Kind kind;
    /// Tells fingers apart; any number will do.
    std::int64_t pointer = 0;
    /// In view pixels, from the top left, y down.
    Vec2 position{0};
};

/// An order to the mixer. The simulation keeps its own time, so it needs no answer.
struct SoundCommand {
    enum class Kind { Play, Stop, SetVolume, SetMasterVolume, PauseAll, ResumeAll };

    Kind kind;
    /// Names one playing of a sound. Never reused.
    std::uint32_t voice = 0;
    Sound sound;
    float volume = 1;
    bool loop = false;
};

}  // namespace pipkin

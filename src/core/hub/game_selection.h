#pragma once

#include "platform/behaviour.h"
#include "platform/per_run.h"
#include "platform/stage.h"

namespace pipkin {

/// The hub: flies the mode cards in, points at the next dish to cook, starts it, and serves the settings menu.
class GameSelection : public Behaviour {
public:
    static inline Ref<GameSelection> Instance;
    /// True while all sound is muted.
    static inline PerRun<bool> soundToggle{false};
    /// 2 after a direct load of the burger's stage selection, 1 after any other direct load.
    static inline PerRun<int> SelectedGame{0};
    /// Raised whenever the hub opens, for modes to clear what they keep for one visit.
    static inline PerRun<Signal<>> opened;
};

}  // namespace pipkin

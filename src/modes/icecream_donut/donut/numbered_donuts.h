#pragma once

#include "platform/behaviour.h"
#include "platform/per_run.h"

// The parts of the numbered donut scenes that the shape scene and the music reach for.

namespace pipkin::Donuts {

/// The menu of the numbered scenes.
struct MainMenuDonut {
    /// Its sound is on. Each background-music object sets this from the hub's switch.
    static inline PerRun<bool> ss{true};
};

/// Marks a button of the numbered scenes, which is out of use while this is disabled.
class tk2dButton : public Behaviour {};

}  // namespace pipkin::Donuts

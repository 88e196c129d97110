#pragma once

#include "platform/behaviour.h"
#include "platform/per_run.h"

// The parts of the numbered donut scenes that the shape scene, its drag item and the music reach for.

namespace pipkin::Donuts {

/// The menu of the numbered scenes.
struct MainMenuDonut {
    /// Its sound is on. Each background-music object sets this from the hub's switch.
    static inline PerRun<bool> ss{true};
};

/// Marks a button of the numbered scenes, which is out of use while this is disabled.
class tk2dButton : public Behaviour {};

/// The controller of the numbered frying scene, on the object of the same name.
class Scene_Frying : public Behaviour {
public:
    /// Has an animator.
    Ref<Object> BubblesAnim;
};

}  // namespace pipkin::Donuts

#pragma once

#include "platform/behaviour.h"

// The parts of the numbered donut scenes that the shape scene and its drag item reach for.

namespace pipkin::Donuts {

/// Marks a button of the numbered scenes, which is out of use while this is disabled.
class tk2dButton : public Behaviour {};

/// The controller of the numbered frying scene, on the object of the same name.
class Scene_Frying : public Behaviour {
public:
    /// Has an animator.
    Ref<Object> BubblesAnim;
};

}  // namespace pipkin::Donuts

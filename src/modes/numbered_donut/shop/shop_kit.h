#pragma once

#include <string_view>

#include "core/props/scene_controller.h"

namespace pipkin::Donuts {

class Drag_1;

// What the numbered game's shop and its cash desk do alike.

inline constexpr float kOpeningDelay = 0.8f;
inline constexpr float kEndCheerDelay = 1;

/// Plays that state of the girl's animator, "CharacterGirl", when she is there.
void playGirl(std::string_view state);
/// Makes a prop draggable, wobbling to say so, with the scene's hints stopped while it is held.
Drag_1& makeDraggable(const Ref<Object>& prop, const Ref<SceneController>& hints);
/// Starts the host's hint loop, when it has something to hint.
void beginHints(const Ref<SceneController>& host);
void stopHints(const Ref<SceneController>& host);

}  // namespace pipkin::Donuts

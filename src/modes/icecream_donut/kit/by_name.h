#pragma once

#include "platform/object.h"

namespace pipkin::Donuts {

// The donut scenes find their hints and sounds by name. These do nothing in a scene that has no such object.

void setOpaque(std::string_view name, bool opaque);
/// A hint that shows by its sprite's alpha and moves by its animator.
void showHandHint(std::string_view name, bool shown);
/// Plays the sound of the object of that name, and its particles: a scene names its bursts as it names its sounds.
void playNamed(std::string_view name);
void stopNamed(std::string_view name);

}  // namespace pipkin::Donuts

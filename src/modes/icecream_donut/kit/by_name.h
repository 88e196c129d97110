#pragma once

#include "platform/object.h"

namespace pipkin::Donuts {

// The donut scenes find their hints and sounds by name. These do nothing in a scene that has no such object.

void setOpaque(std::string_view name, bool opaque);
/// A hint that shows by its sprite's alpha and moves by its animator.
void showHandHint(std::string_view name, bool shown);
void playNamed(std::string_view name);
void stopNamed(std::string_view name);

}  // namespace pipkin::Donuts

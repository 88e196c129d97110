#pragma once

#include <optional>

#include "host/bitmap.h"
#include "host/sdl.h"
#include "platform/events.h"

namespace pipkin::host {

/// What an SDL event means to the game, if anything. `window` is in points.
std::optional<InputEvent> toInputEvent(const SDL_Event& event, Vec2 viewSize, PixelSize window);

}  // namespace pipkin::host

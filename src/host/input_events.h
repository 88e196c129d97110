#pragma once

#include <optional>

#include "host/bitmap.h"
#include "host/sdl.h"
#include "platform/events.h"

namespace pipkin::host {

/// A window measured twice: in the points the mouse is given in, and in the pixels the picture is drawn on.
struct WindowSize {
    PixelSize points;
    PixelSize pixels;
};

/// What an SDL event means to the game, if anything.
std::optional<InputEvent> toInputEvent(const SDL_Event& event, Vec2 viewSize, const WindowSize& window);

}  // namespace pipkin::host

#pragma once

#include <optional>
#include <utility>

#include "host/bitmap.h"
#include "host/sdl.h"

namespace pipkin::host {

/// The game's window and the SDL renderer that draws in it.
class Window {
public:
    /// Throws when there is no display.
    Window(bool fullscreen, PixelSize size);

    SDL_Renderer* device() const { return device_.get(); }
    /// In pixels, of which a high-DPI screen has several to a point.
    PixelSize pixels() const;
    /// In the points that the mouse is measured in.
    PixelSize points() const;
    bool inSight() const;
    /// Turns a window of the other orientation as a phone turns, keeping its area as far as the display allows.
    /// A full-screen window stays as it is.
    void turnTo(bool portrait);

private:
    sdl::Subsystem video_;
    sdl::Window window_;
    sdl::Renderer device_;
    /// The size it was turned to, and the size it had before.
    std::optional<std::pair<PixelSize, PixelSize>> turnedFrom_;
};

}  // namespace pipkin::host

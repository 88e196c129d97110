#pragma once

#include "host/bitmap.h"
#include "host/sdl.h"

namespace pipkin::host {

/// The game's window and the SDL renderer that draws in it.
class Window {
public:
    /// Throws when there is no display.
    explicit Window(bool fullscreen);

    SDL_Renderer* device() const { return device_.get(); }
    /// In pixels, of which a high-DPI screen has several to a point.
    PixelSize pixels() const;
    /// In the points that the mouse is measured in.
    PixelSize points() const;
    bool inSight() const;

private:
    sdl::Subsystem video_;
    sdl::Window window_;
    sdl::Renderer device_;
};

}  // namespace pipkin::host

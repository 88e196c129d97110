#pragma once

#include "host/bitmap.h"
#include "host/sdl.h"

namespace pipkin::sdl {

/// A surface over the image's own pixels, which must outlive it.
inline Surface surfaceOver(const Bitmap& image) {
    auto* pixels = const_cast<std::uint32_t*>(image.pixels.data());
    return Surface{
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 32, image.pitch(), kPixelFormat)};
}

}  // namespace pipkin::sdl

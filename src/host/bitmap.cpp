/*
 * Works on pixels packed as 0xAARRGGBB, with alpha in the top byte. Colours are premultiplied
 * before a bitmap is averaged down and can be divided back afterwards; `spreadEdgeColors` serves
 * pixels that stay unmultiplied. All but `halved` and `savePng` either change the bitmap in place
 * or only read it.
 */
#include "host/bitmap.h"

#include <algorithm>

#include <SDL_image.h>

#include "host/surface.h"

namespace pipkin {
namespace {

std::uint32_t average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    constexpr std::uint32_t kPair = 0x00FF00FF;
    const auto averagePair = [&](int shift) {
        // Each mask keeps two channels with 8 free bits above each. Four times 255 is 1020, so a
        // sum never carries into its neighbour.
        const auto sum = (a >> shift & kPair) + (b >> shift & kPair) + (c >> shift & kPair) + (d >> shift & kPair);
        // Adding 2 to each sum rounds to nearest: 1, 2, 2 and 2 make 7, and (7 + 2) >> 2 is 2.
        return ((sum + 0x00020002) >> 2 & kPair) << shift;
    };
    return averagePair(0) | averagePair(8);
}

}  // namespace

bool Bitmap::opaque() const {
    return std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; });
}

void Bitmap::premultiply() {
    // Alpha is set to 255 first, so that scaling by the old alpha gives exactly the old alpha
    // back.
    for (auto& pixel : pixels) pixel = scalePixel(pixel | 0xFF000000, pixel >> 24);
}

void Bitmap::unpremultiply() {
    for (auto& pixel : pixels) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 0 || alpha == 0xFF) continue;
        // A channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127. The cap keeps a colour
        // brighter than its alpha from spilling into the next channel.
        const auto channel = [&](int shift) { return std::min((pixel >> shift & 0xFF) * 255 / alpha, 255u) << shift; };
        pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
}

void Bitmap::spreadEdgeColors() {
    const auto colorBeside = [this](int x, int y) -> std::uint32_t {
        for (int row = std::max(y - 1, 0); row < std::min(y + 2, height); ++row) {
            for (int column = std::max(x - 1, 0); column < std::min(x + 2, width); ++column) {
                if (at(column, row) >> 24 != 0) return rgbAt(column, row);
            }
        }
        return 0;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A filled pixel keeps alpha 0, so it is no source for the next ones and colours
            // spread by one pixel only.
            if (at(x, y) >> 24 == 0) at(x, y) = colorBeside(x, y);
        }
    }
}

Bitmap Bitmap::halved() const {
    Bitmap half({(width + 1) / 2, (height + 1) / 2});
    for (int y = 0; y < half.height; ++y) {
        const int top = 2 * y;
        // An odd last row is paired with itself: of 5 rows, the third output row averages row 4
        // twice.
        const int bottom = std::min(top + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, width - 1);
            half.at(x, y) = average(at(left, top), at(right, top), at(left, bottom), at(right, bottom));
        }
    }
    return half;
}

bool Bitmap::savePng(const std::string& path) const {
    const sdl::Surface surface = sdl::surfaceOver(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace pipkin

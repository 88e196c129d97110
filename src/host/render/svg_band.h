#pragma once

#include <optional>
#include <string_view>

#include "host/bitmap.h"
#include "platform/math.h"

namespace pipkin::host {

/// Some rows of a drawing's picture. Big drawings are cut into bands so that several threads can share one.
struct SvgBand {
    std::string_view svg;
    /// The drawing's own size. Its view box, when it has one, says which part of its plane that size shows.
    Vec2 artSize;
    /// Of the whole picture.
    PixelSize size;
    int top = 0;
    int rows = 0;
};

/// Straight alpha; nothing when the text is not SVG. Safe on any thread.
std::optional<Bitmap> rasterise(const SvgBand& band);

}  // namespace pipkin::host

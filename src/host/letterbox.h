#pragma once

#include "host/bitmap.h"
#include "platform/math.h"

namespace pipkin::host {

/// Where the view lies in a window of any shape: as large as fits, centred, on whole pixels.
class Letterbox {
public:
    Letterbox(Vec2 view, PixelSize window) {
        const Vec2 room{std::max(window.width, 1), std::max(window.height, 1)};
        const float fit = std::min(room.x / view.x, room.y / view.y);
        const Vec2 size{std::ceil(view.x * fit - 0.5f), std::ceil(view.y * fit - 0.5f)};
        const Vec2 corner{std::floor((room.x - size.x) / 2), std::floor((room.y - size.y) / 2)};
        area_ = {corner, corner + size};
        scale_ = size / view;
    }

    /// In window pixels.
    const Rect& area() const { return area_; }
    /// Window pixels to a view pixel. The two differ only by rounding.
    Vec2 scale() const { return scale_; }

    Vec2 toWindow(Vec2 point) const { return area_.min + point * scale_; }
    Rect toWindow(const Rect& rect) const { return {toWindow(rect.min), toWindow(rect.max)}; }
    Vec2 toView(Vec2 point) const { return (point - area_.min) / scale_; }

private:
    Rect area_;
    Vec2 scale_;
};

}  // namespace pipkin::host

#include "platform/view.h"

#include <algorithm>

namespace pipkin {
namespace {

View current;
Vec2 offset{0};

}  // namespace

View viewFor(Orientation orientation, Vec2 screen) {
    View view{orientation};
    const Vec2 frame = view.frame();
    const bool landscape = orientation == Orientation::Landscape;
    // Long side over short side, as the scene is meant to be held.
    const float wanted =
        screen.x > 0 && screen.y > 0 ? (landscape ? screen.x / screen.y : screen.y / screen.x) : frame.x / frame.y;
    const float shape = std::clamp(wanted, kNarrowestShape, kWidestShape);
    const float frameShape = landscape ? frame.x / frame.y : frame.y / frame.x;
    // The frame's short side stays; a wider shape adds to the long side, a narrower one to the short side.
    const float shortSide = std::min(frame.x, frame.y), longSide = std::max(frame.x, frame.y);
    const Vec2 sides = shape >= frameShape ? Vec2{shortSide * shape, shortSide} : Vec2{longSide, longSide / shape};
    view.size = landscape ? sides : Vec2{sides.y, sides.x};
    return view;
}

const View& currentView() {
    return current;
}

void detail::setCurrentView(const View& view) {
    current = view;
}

Vec2 viewOffset() {
    return offset;
}

void detail::setViewOffset(Vec2 to) {
    offset = to;
}

}  // namespace pipkin

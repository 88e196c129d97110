#include "platform/overlay.h"

#include "platform/graphics.h"

namespace pipkin {
namespace {

/// A brush works with y up, so a painter hands it mirrored rectangles and mirrors them back.
Brush brushFor(DrawList& list) {
    return {.list = &list, .toView = {{1, 0}, {0, -1}}};
}

Rect mirrored(const Rect& area) {
    return {{area.min.x, -area.max.y}, {area.max.x, -area.min.y}};
}

}  // namespace

void Painter::fill(const Rect& area, Color color) {
    picture({}, area, color);
}

void Painter::picture(Art art, const Rect& area, Color tint) {
    const Brush brush = brushFor(list_);
    brush.add(brush.quad(art, mirrored(area)), tint);
}

void Painter::panel(Art art, const Rect& area, float border, Color tint) {
    brushFor(list_).addSliced(art, mirrored(area), border, border, tint);
}

void Painter::text(std::string_view text, Vec2 position, float size, Color color, TextAlign align) {
    if (!text.empty()) list_.items.push_back({.text = {text, size, align, {.origin = position}}, .color = color});
}

}  // namespace pipkin

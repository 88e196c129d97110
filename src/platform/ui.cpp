/*
 * Narrows, fades or blocks the brush that a walk of the world hands down, and finds what a finger
 * meets with that same brush, so a clipped graphic is untouchable as well as unseen. The scroll
 * view keeps no position of its own: it derives it from where the content stands.
 */
#include "platform/ui.h"

#include <algorithm>

#include "platform/internal/systems.h"

namespace pipkin {

void CanvasGroup::prepare(Brush& brush) const {
    brush.tint.a *= alpha;
    brush.blocksRaycasts &= blocksRaycasts;
}

void RectClip::prepare(Brush& brush) const {
    // Kept in view space, where uiAt compares the finger; intersecting means that a nested clip
    // can only narrow.
    brush.clip = brush.clip.intersection(brush.toView.bounds(Rect::around(Vec2(0), object().rectSize)));
}

void Button::prepare(Brush& brush) const {
    constexpr float kFaded = 0.42f;
    if (!interactable) brush.tint.a *= kFaded;
}

void Button::click() {
    if (usable()) detail::systems().world.guard(name(), onClick);
}

Vec2 ScrollView::slack() const {
    const Vec2 spare = content->rectSize * content->scale() - object().rectSize;
    return {std::max(spare.x, 0.0f), std::max(spare.y, 0.0f)};
}

Vec2 ScrollView::normalizedPosition() const {
    const Vec2 room = slack();
    const Vec2 at = content->localPosition();
    // With 400 of slack, content at x 200 reads 0 and at -200 reads 1; an axis without slack reads
    // 0, which avoids a division by zero.
    return {room.x > 0 ? 0.5f - at.x / room.x : 0, room.y > 0 ? 0.5f - at.y / room.y : 0};
}

void ScrollView::setNormalizedPosition(Vec2 position) {
    const Vec2 clamped{std::clamp(position.x, 0.0f, 1.0f), std::clamp(position.y, 0.0f, 1.0f)};
    content->setLocalPosition((0.5f - clamped) * slack());
}

void ScrollView::scrollBy(Vec2 world) {
    content->setPosition(content->position() + Vec2{horizontal ? world.x : 0, vertical ? world.y : 0});
    // Reading the place back and setting it clamps an overshoot.
    setNormalizedPosition(normalizedPosition());
}

Ref<Graphic> uiAt(Vec2 world) {
    using namespace detail;
    const Vec2 view = worldToView(world);
    Topmost<Graphic> topmost;
    walk(systems().world, Squash::Ignored, [&](const Object& object, const Brush& brush, const SortKey& key) {
        if (!brush.raycaster || !brush.blocksRaycasts || !brush.clip.contains(view) || !brush.toView.invertible())
            return;
        for (Drawable* drawable : object.drawables()) {
            auto* graphic = dynamic_cast<Graphic*>(drawable);
            if (!graphic || !graphic->enabled() || !graphic->catchesTouches) continue;
            if (graphic->bounds().contains(brush.toView.inverse() * view)) topmost.offer(*graphic, key);
        }
    });
    return topmost.found;
}

bool isPointerOverUi() {
    return bool(uiAt(input().pointerWorld()));
}

Ref<Object> selectedObject() {
    return detail::systems().pointers.selected();
}

void Slider::setValue(float value) {
    // The upper bound is never below the lower, as std::clamp requires: a range from 2 to 1 gives
    // 2.
    value_ = std::clamp(value, minValue, std::max(minValue, maxValue));
    if (!fill) return;
    const float span = maxValue - minValue;
    const float part = span > 0 ? (value_ - minValue) / span : 0;
    fill->setScale({part, fill->scale().y});
}

}  // namespace pipkin

/*
 * Answers touch questions from the current input and the 2D colliders. A tap test needs one finger
 * in its first phase, finds the topmost collider under it and compares that with the one asked
 * about, so a covered thing does not count as tapped. The last result, position and phase stay in
 * shared fields, from which callers get a value when no fitting touch exists.
 */
#include "core/kit/utility.h"

namespace pipkin {

namespace {

bool loneFingerCameDown() {
    // The count is checked first, so `front` is never read from an empty list.
    return Utility::isTouched() && input().touches.front().phase == TouchPhase::Began;
}

/// The topmost live 2D collider on those layers that passes `test`.
template <class Test>
Ref<BoxCollider2D> topmostOn(LayerMask layerMask, Test test) {
    // The layer decides first and the order only within a layer: order 0 on a higher layer beats
    // order 100 on a lower one.
    const auto rank = [](const Object& object) { return std::pair(object.sortingLayer(), object.sortingOrder()); };
    Ref<BoxCollider2D> found;
    for (const auto& box : findAll<BoxCollider2D>()) {
        if (!box->isLive() || !(layerMask & maskOf(box->object().sortingLayer())) || !test(*box)) continue;
        // Between equal ranks the later one found wins.
        if (!found || rank(box->object()) >= rank(found->object())) found = box;
    }
    return found;
}

}  // namespace

bool Utility::isClicked_2D(Target object) {
    // Cleared first, so that an early return does not leave the last tap's result behind.
    status = false;
    if (!loneFingerCameDown()) return false;
    const Ref<Collider> hit = colliderAt(input().touches.front().world(), Collider::Kind::Box2D);
    return status = hit && &hit->object() == &*object;
}

bool Utility::isClicked_2Dlayer(const BoxCollider2D& collider, LayerMask layerMask) {
    status = false;
    if (!loneFingerCameDown()) return false;
    const Vec2 point = input().touches.front().world();
    const auto hit = topmostOn(layerMask, [&](const Collider& box) { return box.contains(point); });
    // With no hit the pointer is null and matches no collider, so the answer is false.
    return status = hit.get() == &collider;
}

bool Utility::isTouched() {
    return input().touches.size() == 1;
}

Vec2 Utility::getPositionVector2() {
    // With no finger or several, the last stored position is returned, which is (0, 0) before the
    // first touch.
    if (isTouched()) vector2D_getPositonVector2 = input().touches.front().world();
    return *vector2D_getPositonVector2;
}

TouchPhase Utility::getTouched_Phase2D(int index) {
    if (index >= 0 && index < std::ssize(input().touches)) touchPhase = input().touches[index].phase;
    return *touchPhase;
}

Ref<BoxCollider2D> Utility::getCollider2DFromOverlapArea(const BoxCollider2D& collider, LayerMask layerMask) {
    const Rect area = collider.worldBounds();
    // The collider overlaps its own bounds, so it has to be left out.
    return topmostOn(layerMask,
                     [&](const Collider& box) { return &box != &collider && box.worldBounds().overlaps(area); });
}

}  // namespace pipkin

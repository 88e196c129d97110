#pragma once

#include <tuple>

#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/internal/world.h"

namespace pipkin::detail {

/// Where something lies in the one order that drawing and touching share. Greater is nearer.
struct SortKey {
    Layer layer = Layer::Default;
    int order = 0;
    float nearness = 0;
    int treeIndex = 0;

    auto operator<=>(const SortKey&) const = default;
};

/// From world units to view pixels, for the running scene's view: through the camera for the world, and without it
/// for canvases, which stay where the screen is.
inline Affine worldToViewAffine(bool canvas = false) {
    const Vec2 shift = canvas ? Vec2(0) : viewOffset() * kPixelsPerUnit;
    return {{kPixelsPerUnit, 0}, {0, -kPixelsPerUnit}, viewSize() / 2.0f + Vec2{-shift.x, shift.y}};
}

/// Whether it lies under a canvas, which the camera does not move.
inline bool isOnCanvas(const Object& object) {
    const Object* root = &object;
    while (root->parent()) root = root->parent();
    return root->pixel > 0.5f;
}

/// Where it stands, in view pixels.
inline Vec2 viewPointOf(const Object& object) {
    return worldToViewAffine(isOnCanvas(object)) * object.position();
}

/// Whether the walk sees things as they are drawn, or where they really are.
enum class Squash { Applied, Ignored };

template <class Visit>
void walk(const Object& object, Brush brush, SortKey key, Squash squash, int& treeIndex, Visit& visit) {
    if (!object.isActive()) return;
    brush.toView = brush.toView * object.local.affine();
    if (squash == Squash::Applied) {
        brush.toView.x *= object.squash;
        brush.toView.y *= object.squash;
    }
    if (object.mask) brush.mask = *object.mask;
    for (const Drawable* drawable : object.drawables()) {
        if (drawable->enabled()) drawable->prepare(brush);
    }
    key = {object.layer.value_or(key.layer), object.order.value_or(key.order), key.nearness - object.local.position.z,
           treeIndex++};
    visit(object, brush, key);
    for (int i = 0; i < object.childCount(); ++i) walk(object.child(i), brush, key, squash, treeIndex, visit);
}

/// Calls `visit(object, brush, key)` for every active object, with all that it inherits.
template <class Visit>
void walk(const World& world, Squash squash, Visit visit) {
    int treeIndex = 0;
    const Brush brush{.toView = worldToViewAffine(), .clip = {{0, 0}, viewSize()}};
    Brush canvasBrush = brush;
    canvasBrush.toView = worldToViewAffine(true);
    for (const auto& root : world.roots()) {
        walk(*root, root->pixel > 0.5f ? canvasBrush : brush, {}, squash, treeIndex, visit);
    }
}

/// Keeps the nearest of the things it is offered.
template <class T>
struct Topmost {
    Ref<T> found;
    SortKey key;

    void offer(T& candidate, const SortKey& candidateKey) {
        if (found && candidateKey < key) return;
        found = candidate;
        key = candidateKey;
    }
};

}  // namespace pipkin::detail

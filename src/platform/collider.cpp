/*
 * Tests points against boxes in the box's own space and picks the topmost hit by walking the world
 * with its sort keys. A collider that is disabled is also dropped from the contacts.
 */
#include "platform/collider.h"

#include "platform/internal/systems.h"

namespace pipkin {

bool Collider::contains(Vec2 world) const {
    const Affine toWorld = object().toWorld();
    // Bringing the point into local space makes rotated boxes exact; an object scaled to zero has
    // no inverse and contains nothing.
    return toWorld.invertible() && Rect::around(center, size).contains(toWorld.inverse() * world);
}

void Collider::onDisabled() {
    detail::systems().contacts.forget(*this);
}

Ref<Collider> colliderAt(Vec2 world, std::optional<Collider::Kind> kind) {
    using namespace detail;
    Topmost<Collider> topmost;
    walk(systems().world, Squash::Ignored, [&](const Object& object, const Brush&, const SortKey& key) {
        for (const auto& component : object.components()) {
            auto* collider = dynamic_cast<Collider*>(component.get());
            if (!collider || !collider->isLive() || !collider->takesPress) continue;
            if ((!kind || kind == collider->kind()) && collider->contains(world)) topmost.offer(*collider, key);
        }
    });
    return topmost.found;
}

}  // namespace pipkin

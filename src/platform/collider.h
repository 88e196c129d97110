#pragma once

#include "platform/object.h"

namespace pipkin {

/// A box that takes presses and makes contacts with boxes of its own kind. Depth is ignored.
///
/// A contact begins, for both sides, when two live boxes start to overlap, also when one is switched on while
/// already overlapping.
class Collider : public Component {
public:
    enum class Kind : std::uint8_t { Box2D, Box3D };

    /// In the object's space.
    Vec2 center{0};
    Vec2 size{1};
    /// Off for a drop zone, so that it never hides what lies under it from a finger.
    bool takesPress = true;

    Kind kind() const { return kind_; }
    Rect worldBounds() const { return object().toWorld().bounds(Rect::around(center, size)); }
    bool contains(Vec2 world) const;

protected:
    explicit Collider(Kind kind) : Component(detail::Phase::Contacts), kind_(kind) {}

private:
    void onDisabled() override;

    Kind kind_;
};

class BoxCollider2D final : public Collider {
public:
    BoxCollider2D() : Collider(Kind::Box2D) {}
};

class BoxCollider3D final : public Collider {
public:
    BoxCollider3D() : Collider(Kind::Box3D) {}
};

/// The topmost live collider that takes presses at a world point, of any kind or of one.
Ref<Collider> colliderAt(Vec2 world, std::optional<Collider::Kind> kind = {});

}  // namespace pipkin

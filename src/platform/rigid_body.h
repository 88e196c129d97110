#pragma once

#include <array>
#include <cstdint>

#include "platform/component.h"
#include "platform/math.h"

namespace pipkin {

namespace detail {
class Bodies;
struct BodyHandle;
}  // namespace detail

/// The number of collision layers, which are apart from the sorting layers.
inline constexpr int kBodyLayers = 16;

/// A body that the physics moves: under gravity, pushed by impulses, and colliding with the bodies of the layers that
/// its own meets. Its shape is a circle or a box in its object's space, at the object's scale when the body wakes.
///
/// The physics steps at the fixed 50 Hz with the behaviours' physics step, the same way for the same inputs, so a
/// seed replays the same. After each step an object follows its dynamic body; a static or kinematic body, or a
/// dynamic one that something else has moved, is put where its object is before the next.
class RigidBody2D : public Component {
public:
    enum class Motion : std::uint8_t { Dynamic, Kinematic, Static };
    enum class Shape : std::uint8_t { Circle, Box };

    Motion motion = Motion::Dynamic;
    Shape shape = Shape::Circle;
    /// Of a circle, in the object's space.
    float radius = 0.5f;
    /// Of a box, in the object's space.
    Vec2 size{1};
    Vec2 center{0};
    float density = 1;
    float friction = 0.4f;
    float bounciness = 0.2f;
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.1f;
    bool fixedRotation = false;
    /// From 0 to `kBodyLayers` - 1.
    int layer = 0;

    RigidBody2D() = default;
    ~RigidBody2D() override;
    RigidBody2D(const RigidBody2D&) = delete;
    RigidBody2D& operator=(const RigidBody2D&) = delete;

    /// At its centre of mass, in world units times kilograms per second.
    void applyImpulse(Vec2 impulse);
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    /// In degrees per second.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    /// Whether it is in the world: live and not yet removed.
    bool simulated() const { return handle_ != nullptr; }

private:
    friend class detail::Bodies;

    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;

    detail::BodyHandle* handle_ = nullptr;
};

/// How the running engine's bodies move and meet. Each scene starts with the defaults.
class Physics2D {
public:
    /// In world units per second squared.
    Vec2 gravity{0, -9.81f};

    /// Every layer meets every other until told otherwise.
    void setLayersMeet(int a, int b, bool meet);
    bool layersMeet(int a, int b) const;
    /// The layers that `layer` meets, a bit each.
    std::uint16_t meets(int layer) const;
    /// Grows with every change of which layers meet.
    int changes() const { return changes_; }
    /// Back to the defaults.
    void reset();

private:
    std::array<std::uint16_t, kBodyLayers> meets_ = everyLayer();
    int changes_ = 0;
    static std::array<std::uint16_t, kBodyLayers> everyLayer();
};

Physics2D& physics2D();

}  // namespace pipkin

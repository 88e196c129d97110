#pragma once

#include <memory>
#include <vector>

#include "platform/rigid_body.h"

class b2World;
class b2Body;

namespace pipkin::detail {

/// A body in the physics world, and where it last put its object.
struct BodyHandle {
    b2Body* body = nullptr;
    Vec2 placedAt{0};
    float placedAngle = 0;
};

/// The physics world of one launch: the live bodies, stepped at the fixed rate.
class Bodies {
public:
    Bodies();
    ~Bodies();
    Bodies(const Bodies&) = delete;
    Bodies& operator=(const Bodies&) = delete;

    void add(RigidBody2D& body);
    void remove(RigidBody2D& body);
    /// Puts the bodies where their objects have been moved to, steps, and moves the objects after their bodies.
    void step(float seconds);

    Physics2D settings;

private:
    void follow(RigidBody2D& body, float seconds);
    void refilter();

    std::unique_ptr<b2World> world_;
    /// In the order they were added, which keeps a run the same.
    std::vector<RigidBody2D*> bodies_;
    int filtered_ = 0;
};

}  // namespace pipkin::detail

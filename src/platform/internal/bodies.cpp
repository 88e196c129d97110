/*
 * Keeps a Box2D world and the scene's objects in agreement. Enabling a `RigidBody2D` creates its
 * body, and disabling or destroying it takes the body away. Each `step` first brings bodies to
 * objects that the game has moved, then simulates, then writes dynamic bodies back to their
 * objects. The handle's last placement is how the next step tells a move by the game from one by
 * the physics. Layer rules sit in `Physics2D`, whose change count tells `step` when to copy them
 * to the fixtures again.
 */
#include "platform/internal/bodies.h"

#include <box2d/box2d.h>
#include <algorithm>
#include <numbers>

#include "platform/internal/systems.h"

namespace pipkin::detail {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr int kVelocityIterations = 8, kPositionIterations = 3;
/// Closer than this, an object is where its body left it.
constexpr float kStill = 1e-4f;

b2Vec2 toBox(Vec2 v) {
    return {v.x, v.y};
}

Vec2 fromBox(const b2Vec2& v) {
    return {v.x, v.y};
}

b2BodyType typeOf(RigidBody2D::Motion motion) {
    switch (motion) {
        case RigidBody2D::Motion::Kinematic: return b2_kinematicBody;
        case RigidBody2D::Motion::Static: return b2_staticBody;
        case RigidBody2D::Motion::Dynamic: break;
    }
    return b2_dynamicBody;
}

b2Filter filterOf(const RigidBody2D& body, const Physics2D& settings) {
    b2Filter filter;
    // A layer out of range counts as the nearest valid one, so -1 acts as 0. Layer 3 gives
    // category bits of 8.
    const int layer = std::clamp(body.layer, 0, kBodyLayers - 1);
    filter.categoryBits = std::uint16_t(1U << unsigned(layer));
    filter.maskBits = settings.meets(layer);
    return filter;
}

}  // namespace

// Reads `settings`, which must stay declared before `world_` so that it is initialised first.
Bodies::Bodies() : world_(std::make_unique<b2World>(toBox(settings.gravity))) {}

Bodies::~Bodies() {
    for (RigidBody2D* body : bodies_) {
        // Only the handles are freed here; the Box2D bodies go with `world_`. Clearing the pointer
        // turns later velocity and impulse calls on the component into no-ops.
        delete body->handle_;
        body->handle_ = nullptr;
    }
}

void Bodies::add(RigidBody2D& body) {
    if (body.handle_) return;
    const Object& object = body.object();
    b2BodyDef definition;
    definition.type = typeOf(body.motion);
    definition.position = toBox(object.position());
    definition.angle = object.worldAngle() * kRadiansPerDegree;
    definition.gravityScale = body.gravityScale;
    definition.linearDamping = body.linearDamping;
    definition.angularDamping = body.angularDamping;
    definition.fixedRotation = body.fixedRotation;
    b2Body* simulated = world_->CreateBody(&definition);

    // Scale, shape and material are read only here, so a later change to them does not reach the
    // body until it is removed and added again.
    const Vec2 scale = object.worldScale();
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef fixture;
    if (body.shape == RigidBody2D::Shape::Circle) {
        // A circle cannot be stretched, so it takes the mean scale: a radius of 10 at scale (2, 1)
        // becomes 15.
        circle.m_radius = body.radius * (std::abs(scale.x) + std::abs(scale.y)) / 2;
        circle.m_p = toBox(body.center * scale);
        fixture.shape = &circle;
    } else {
        box.SetAsBox(std::abs(body.size.x * scale.x) / 2, std::abs(body.size.y * scale.y) / 2,
                     toBox(body.center * scale), 0);
        fixture.shape = &box;
    }
    fixture.density = body.density;
    fixture.friction = body.friction;
    fixture.restitution = body.bounciness;
    fixture.filter = filterOf(body, settings);
    simulated->CreateFixture(&fixture);

    // Starting from the object's present place keeps the first `follow` from seeing a move.
    body.handle_ = new BodyHandle{simulated, object.position(), object.worldAngle()};
    bodies_.push_back(&body);
}

void Bodies::remove(RigidBody2D& body) {
    if (!body.handle_) return;
    world_->DestroyBody(body.handle_->body);
    delete body.handle_;
    body.handle_ = nullptr;
    std::erase(bodies_, &body);
}

void Bodies::step(float seconds) {
    if (bodies_.empty()) return;
    if (filtered_ != settings.changes()) refilter();
    world_->SetGravity(toBox(settings.gravity));
    for (RigidBody2D* body : bodies_) follow(*body, seconds);
    world_->Step(seconds, kVelocityIterations, kPositionIterations);
    for (RigidBody2D* body : bodies_) {
        BodyHandle& handle = *body->handle_;
        // Kinematic and static bodies take their place from their objects, never the reverse.
        if (body->motion != RigidBody2D::Motion::Dynamic) continue;
        Object& object = body->object();
        handle.placedAt = fromBox(handle.body->GetPosition());
        object.setPosition(handle.placedAt);
        if (!body->fixedRotation) {
            handle.placedAngle = handle.body->GetAngle() / kRadiansPerDegree;
            object.setWorldAngle(handle.placedAngle);
        }
    }
}

void Bodies::follow(RigidBody2D& body, float seconds) {
    BodyHandle& handle = *body.handle_;
    const Object& object = body.object();
    const Vec2 at = object.position();
    const float angle = object.worldAngle();
    const bool moved = length(at - handle.placedAt) > kStill || std::abs(angle - handle.placedAngle) > kStill;
    if (!moved) {
        // Otherwise it would slide on at the linear velocity of its last carry.
        if (body.motion == RigidBody2D::Motion::Kinematic) handle.body->SetLinearVelocity({0, 0});
        return;
    }
    // A kinematic body is carried there, so that it pushes what it meets on the way; any other jumps.
    if (body.motion == RigidBody2D::Motion::Kinematic) {
        // The gap over the step's length: 0.5 units in 1/60 s makes 30 units a second. `seconds`
        // must be the value given to `Step`, and not zero.
        handle.body->SetLinearVelocity(toBox((at - handle.placedAt) / seconds));
        handle.body->SetAngularVelocity((angle - handle.placedAngle) * kRadiansPerDegree / seconds);
    } else {
        handle.body->SetTransform(toBox(at), angle * kRadiansPerDegree);
        // A sleeping body is not simulated and could hang where it was put.
        handle.body->SetAwake(true);
    }
    handle.placedAt = at;
    handle.placedAngle = angle;
}

void Bodies::refilter() {
    filtered_ = settings.changes();
    for (RigidBody2D* body : bodies_) {
        for (b2Fixture* fixture = body->handle_->body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            fixture->SetFilterData(filterOf(*body, settings));
        }
    }
}

}  // namespace pipkin::detail

namespace pipkin {

RigidBody2D::~RigidBody2D() = default;

void RigidBody2D::onEnabled() {
    detail::systems().bodies.add(*this);
}

void RigidBody2D::onDisabled() {
    if (detail::Systems* all = detail::runningSystems()) all->bodies.remove(*this);
}

void RigidBody2D::onDestroyed() {
    onDisabled();
}

void RigidBody2D::applyImpulse(Vec2 impulse) {
    // A disabled body has no handle: impulses and velocities given to it are lost, and its
    // velocity reads zero.
    if (handle_) handle_->body->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
}

Vec2 RigidBody2D::velocity() const {
    return handle_ ? Vec2{handle_->body->GetLinearVelocity().x, handle_->body->GetLinearVelocity().y} : Vec2{0};
}

void RigidBody2D::setVelocity(Vec2 velocity) {
    // On a kinematic body this lasts only until the next step, where `follow` sets the velocity
    // itself.
    if (handle_) handle_->body->SetLinearVelocity({velocity.x, velocity.y});
}

float RigidBody2D::angularVelocity() const {
    return handle_ ? handle_->body->GetAngularVelocity() / detail::kRadiansPerDegree : 0;
}

void RigidBody2D::setAngularVelocity(float degreesPerSecond) {
    if (handle_) handle_->body->SetAngularVelocity(degreesPerSecond * detail::kRadiansPerDegree);
}

std::array<std::uint16_t, kBodyLayers> Physics2D::everyLayer() {
    std::array<std::uint16_t, kBodyLayers> all{};
    all.fill(0xFFFF);
    return all;
}

void Physics2D::setLayersMeet(int a, int b, bool meet) {
    if (a < 0 || b < 0 || a >= kBodyLayers || b >= kBodyLayers) return;
    const auto bit = [](int layer) { return std::uint16_t(1U << unsigned(layer)); };
    // Box2D needs each side's mask to allow the other, so both change: from full masks, parting
    // layers 1 and 3 leaves 0xFFF7 for layer 1 and 0xFFFD for layer 3.
    meets_[std::size_t(a)] = meet ? meets_[std::size_t(a)] | bit(b) : meets_[std::size_t(a)] & ~bit(b);
    meets_[std::size_t(b)] = meet ? meets_[std::size_t(b)] | bit(a) : meets_[std::size_t(b)] & ~bit(a);
    ++changes_;
}

void Physics2D::reset() {
    gravity = Physics2D{}.gravity;
    meets_ = everyLayer();
    // Counts on and does not return to 0, which could match the count `step` last saw and leave
    // old filters in place.
    ++changes_;
}

bool Physics2D::layersMeet(int a, int b) const {
    return b >= 0 && b < kBodyLayers && (meets(a) >> unsigned(b) & 1U) != 0;
}

std::uint16_t Physics2D::meets(int layer) const {
    return layer >= 0 && layer < kBodyLayers ? meets_[std::size_t(layer)] : 0;
}

Physics2D& physics2D() {
    return detail::systems().bodies.settings;
}

}  // namespace pipkin

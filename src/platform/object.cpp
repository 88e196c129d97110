/*
 * Implements the nodes of the tree: poses, searches, sorting lookups and requests to change the
 * structure. World poses are not stored but worked out through the parents at each call, so moving
 * a parent shows at once in its children. Creation, moves, activity and destruction go to the
 * World, which owns the roots, while each object owns its children and components.
 */
#include "platform/object.h"

#include <stdexcept>

#include "platform/graphics.h"
#include "platform/internal/systems.h"

namespace pipkin {
namespace {

detail::World& world() {
    return detail::systems().world;
}

/// The first active object, parents first, that matches.
template <class Match>
Object* findActive(Object& object, const Match& matches) {
    // isActive reads the object's own flag only. That is enough, because the descent starts at a
    // root and stops at the first object that is off.
    if (!object.isActive()) return nullptr;
    if (matches(object)) return &object;
    for (int i = 0; i < object.childCount(); ++i) {
        if (Object* found = findActive(object.child(i), matches)) return found;
    }
    return nullptr;
}

template <class Match>
Ref<Object> findFirst(const Match& matches) {
    for (const auto& root : world().roots()) {
        if (Object* found = findActive(*root, matches)) return found;
    }
    return {};
}

void visitActive(Object& object, const std::function<void(Object&)>& visit) {
    if (!object.isActive()) return;
    visit(object);
    // The count is read again after each visit, so children added by the visitor are visited too.
    for (int i = 0; i < object.childCount(); ++i) visitActive(object.child(i), visit);
}

// Depths simply add up, untouched by scale: z 2 under a parent at z 3 gives 5.
float worldDepth(const Object* object) {
    return object ? object->local.position.z + worldDepth(object->parent()) : 0;
}

/// Under a mirrored parent a local turn goes the other way round.
float turnSign(const Object* parent) {
    return parent && parent->toWorld().determinant() < 0 ? -1.0f : 1.0f;
}

}  // namespace

Affine Transform::affine() const {
    Vec2 flat{scale.x, scale.y};
    // Turning about y narrows the width by the cosine: scale 2 at 60 degrees draws 1 wide, and at
    // 180 degrees it is mirrored.
    if (euler.y != 0) flat.x *= std::cos(toRadians(euler.y));
    if (euler.x != 0) flat.y *= std::cos(toRadians(euler.x));
    const Vec2 right = euler.z == 0 ? Vec2{1, 0} : heading(euler.z);
    return {right * flat.x, Vec2{-right.y, right.x} * flat.y, {position.x, position.y}};
}

Object::Object(std::string objectName) : name(std::move(objectName)) {}

Object::~Object() = default;

void Object::setActive(bool on) {
    if (std::exchange(switchedOn_, on) != on) world().refresh(*this);
}

void Object::destroy() {
    world().destroyLater(*this);
}

void Object::keepAcrossScenes() {
    // Must come first, since only a root can be persistent.
    if (parent_) setParent(nullptr);
    persistent_ = true;
}

std::vector<Ref<Object>> Object::children() const {
    std::vector<Ref<Object>> list;
    for (const auto& owned : children_) list.emplace_back(*owned);
    return list;
}

Ref<Object> Object::findChild(std::string_view childName) const {
    for (const auto& owned : children_) {
        if (owned->name == childName) return *owned;
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child wins over a direct second child.
        if (const Ref<Object> found = owned->findChild(childName)) return found;
    }
    return {};
}

Object& Object::addChild(std::string childName) {
    return world().create(std::move(childName), this);
}

void Object::setParent(Ref<Object> newParent) {
    // isInside counts the object itself, so making it its own parent throws as well, before
    // anything has changed.
    if (newParent && newParent->isInside(*this)) throw std::logic_error("'" + name + "' cannot be its own ancestor");
    // The world pose has to be read while the old parents are still in place.
    const Vec2 oldPosition = position();
    const Vec2 oldScale = worldScale();
    const float oldAngle = worldAngle();
    const float oldDepth = worldDepth(this);

    world().reparent(*this, newParent.get());

    // An axis that the new parent flattens has no pose to keep, so it keeps its local scale.
    const Vec2 parentScale = parent_ ? parent_->worldScale() : Vec2(1);
    // A world scale of 2 under a parent of scale 4 becomes a local 0.5.
    if (parentScale.x != 0) local.scale.x = oldScale.x / parentScale.x;
    if (parentScale.y != 0) local.scale.y = oldScale.y / parentScale.y;
    setPosition(oldPosition);
    setWorldAngle(oldAngle);
    local.position.z = oldDepth - worldDepth(parent_);
    // The new parent may differ in activity, so the subtree is brought into line last, with the
    // pose already settled.
    world().refresh(*this);
}

bool Object::isInside(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isInside(ancestor));
}

void Object::resizeRect(Vec2 size) {
    const Vec2 grown = size - rectSize;
    if (grown == Vec2(0)) return;
    rectSize = size;
    if (const Ref<SpriteRenderer> picture = get<SpriteRenderer>(); picture && stretches && pixel > 0) {
        // From local lengths to art pixels: a width of 2 with pixel 0.01 gives 200.
        picture->size = size / pixel;
    }
    for (const auto& child : children_) {
        // Growing by 100 moves a child anchored at the right edge (1) by 50 and a centred one
        // (0.5) by nothing. anchoredPosition() stays the same, as its anchor point moves equally.
        const Vec2 shift = (child->anchor - 0.5f) * grown;
        child->local.position += Vec3{shift, 0};
        const Vec2 scale = child->scale();
        // Divided by the child's scale so that it covers the parent: 300 at scale 0.5 needs a
        // rectangle of 600. A scale of 0 has no such size.
        if (child->stretches && scale.x != 0 && scale.y != 0) child->resizeRect(size / scale);
    }
}

Vec2 Object::position() const {
    return parent_ ? parent_->toWorld() * localPosition() : localPosition();
}

void Object::setPosition(Vec2 world) {
    setLocalPosition(worldToParent(world));
}

float Object::worldAngle() const {
    // Under a mirrored parent at 30 degrees, a local 10 gives 30 - 10 = 20; setWorldAngle(20)
    // undoes this as -(20 - 30) = 10.
    return (parent_ ? parent_->worldAngle() : 0) + turnSign(parent_) * angle();
}

void Object::setWorldAngle(float degrees) {
    setAngle(turnSign(parent_) * (degrees - (parent_ ? parent_->worldAngle() : 0)));
}

Vec2 Object::worldScale() const {
    return parent_ ? parent_->worldScale() * scale() : scale();
}

Affine Object::toWorld() const {
    return parent_ ? parent_->toWorld() * local.affine() : local.affine();
}

Vec2 Object::worldToParent(Vec2 world) const {
    if (!parent_) return world;
    const Affine parentToWorld = parent_->toWorld();
    // Under a flattened parent no local point can be worked out, so the present one is returned
    // and setPosition leaves the object where it is.
    return parentToWorld.invertible() ? parentToWorld.inverse() * world : localPosition();
}

Layer Object::sortingLayer() const {
    return layer ? *layer : parent_ ? parent_->sortingLayer() : Layer::Default;
}

int Object::sortingOrder() const {
    return order ? *order : parent_ ? parent_->sortingOrder() : 0;
}

Component& Object::adopt(std::unique_ptr<Component> component) {
    // This only links and queues the component. Its callbacks come later, when it is already held
    // in components_.
    world().adopt(*component, *this);
    return *components_.emplace_back(std::move(component));
}

Object& createObject(std::string name) {
    return world().create(std::move(name), nullptr);
}

bool Object::tagContains(std::string_view word) const {
    // find reports an empty word at position 0, so it has to be ruled out separately.
    return !word.empty() && tag.find(word) != std::string::npos;
}

Ref<Object> findObject(std::string_view name) {
    return findFirst([name](const Object& object) { return object.name == name; });
}

Ref<Object> findWithTag(std::string_view tag) {
    // Tags are empty by default, so an empty one would match the untagged objects.
    if (tag.empty()) return {};
    return findFirst([tag](const Object& object) { return object.tag == tag; });
}

std::vector<Ref<Object>> findAllWithTag(std::string_view tag) {
    std::vector<Ref<Object>> found;
    if (tag.empty()) return found;
    forEachActiveObject([&](Object& object) {
        if (object.tag == tag) found.emplace_back(&object);
    });
    return found;
}

void forEachActiveObject(const std::function<void(Object&)>& visit) {
    const auto& roots = world().roots();
    // Walked by index, because the visitor may create roots; these join at the end and are visited
    // as well.
    for (std::size_t i = 0; i < roots.size(); ++i) visitActive(*roots[i], visit);
}

}  // namespace pipkin

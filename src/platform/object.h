#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/draw_list.h"

namespace pipkin {

class Drawable;

/// Sorting layers, back to front.
enum class Layer : std::uint8_t { Default, Layer1, Layer2, Layer3, Layer4, Layer5 };

/// A pose relative to the parent. Angles are in degrees, z anticlockwise; turning about x or y foreshortens.
/// A greater z lies further back.
struct Transform {
    Vec3 position{0};
    Vec3 euler{0};
    Vec3 scale{1};

    Affine affine() const;
};

/// A node of the one tree that holds world and UI.
///
/// Things are drawn by layer, then order, then depth, then place in the tree. Layer, order and mask rule are
/// inherited from the parent unless set, so raising an item raises its parts with it.
class Object final : public Entity {
public:
    std::string name;
    std::string tag;
    Transform local;
    std::optional<Layer> layer;
    std::optional<int> order;
    std::optional<MaskRule> mask;
    /// The length of one art pixel in this object's own space: 1 on a canvas, 0.01 among world units.
    float pixel = 0.01f;
    /// The rectangle that children anchor to and that clipping keeps, in local lengths.
    Vec2 rectSize{0};
    /// The point of the parent's rectangle that the anchored position counts from; (0, 0) is its bottom left.
    Vec2 anchor{0.5f};
    /// A scale for the eye only, such as a pressed button's squash. Positions and colliders ignore it.
    float squash = 1;
    /// Keeps its rectangle, and its picture, the size of its parent's; a root's follows the view.
    bool stretches = false;

    ~Object() override;

    // Activity and life.
    /// Its own flag; and that of it and all its parents.
    bool isActive() const { return switchedOn_; }
    bool isActiveInTree() const { return active_; }
    void setActive(bool on);
    /// Removes the object and its children at the end of the frame.
    void destroy();
    bool isDoomed() const { return doomed_ || (parent_ && parent_->isDoomed()); }
    /// Makes this a root object that survives scene loads.
    void keepAcrossScenes();

    // The tree.
    Object* parent() const { return parent_; }
    int childCount() const { return int(children_.size()); }
    /// Throws past the end.
    Object& child(int index) const { return *children_.at(index); }
    /// A copy, so the tree may change while it is walked.
    std::vector<Ref<Object>> children() const;
    /// The first descendant of that name, active or not.
    Ref<Object> findChild(std::string_view childName) const;
    Object& addChild(std::string childName);
    /// Keeps the world pose and goes last among its new siblings. Null makes a root object.
    void setParent(Ref<Object> newParent);
    bool isInside(const Object& ancestor) const;
    /// Gives the rectangle a new size. What is anchored to it keeps its place along its edges, and the children that
    /// stretch grow with it.
    void resizeRect(Vec2 size);

    // The pose, in two dimensions. The third is in `local`.
    Vec2 localPosition() const { return {local.position.x, local.position.y}; }
    void setLocalPosition(Vec2 p) { local.position = {p, local.position.z}; }
    Vec2 position() const;
    void setPosition(Vec2 world);
    Vec2 anchoredPosition() const { return localPosition() - anchorPoint(); }
    void setAnchoredPosition(Vec2 p) { setLocalPosition(p + anchorPoint()); }
    Vec2 scale() const { return {local.scale.x, local.scale.y}; }
    void setScale(Vec2 s) { local.scale = {s, local.scale.z}; }
    void setScale(float s) { setScale(Vec2(s)); }
    float angle() const { return local.euler.z; }
    void setAngle(float degrees) { local.euler.z = degrees; }
    float worldAngle() const;
    void setWorldAngle(float degrees);
    Vec2 worldScale() const;
    /// From this object's space to the world.
    Affine toWorld() const;
    /// A world point as a local position of this object, that is, in its parent's space.
    Vec2 worldToParent(Vec2 world) const;
    /// Whether it is placed in canvas pixels.
    bool isUi() const { return parent_ && parent_->pixel > 0.5f; }

    /// Whether the tag holds the word anywhere in it, as "Oil" is held by "OilPan". No tag holds the empty word.
    bool tagContains(std::string_view word) const;

    // Sorting, with what is inherited.
    Layer sortingLayer() const;
    int sortingOrder() const;

    // Components.
    template <std::derived_from<Component> T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(adopt(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
    }
    /// The first component of that type, or an empty reference.
    template <class T>
    Ref<T> get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }
    /// The same, from this object or the nearest parent that has one.
    template <class T>
    Ref<T> getInParents() const {
        const Ref<T> own = get<T>();
        return own || !parent_ ? own : parent_->getInParents<T>();
    }

    std::span<const std::unique_ptr<Component>> components() const { return components_; }
    std::span<Drawable* const> drawables() const { return drawables_; }

private:
    friend class detail::World;

    explicit Object(std::string objectName);
    Component& adopt(std::unique_ptr<Component> component);
    Vec2 anchorPoint() const { return parent_ ? (anchor - 0.5f) * parent_->rectSize : Vec2(0); }

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Drawable*> drawables_;
    bool switchedOn_ = true;
    bool active_ = true;
    bool persistent_ = false;
    bool doomed_ = false;
};

/// A parameter that takes an object, a component standing for its object, or a reference to either.
class Target {
public:
    Target(Object& object) : object_(object) {}
    Target(const Component& component) : object_(component.object()) {}
    template <class T>
    Target(const Ref<T>& ref) : Target(*ref) {}

    Object& operator*() const { return object_; }
    Object* operator->() const { return &object_; }

private:
    Object& object_;
};

/// A new, active root object of the running scene.
Object& createObject(std::string name);

/// The first active object of that name.
Ref<Object> findObject(std::string_view name);

/// The first active object, parents first, of exactly that tag. An empty tag finds nothing.
Ref<Object> findWithTag(std::string_view tag);
/// Every active object of exactly that tag, parents first; none for an empty tag.
std::vector<Ref<Object>> findAllWithTag(std::string_view tag);

/// Visits the active objects, parents first.
void forEachActiveObject(const std::function<void(Object&)>& visit);

/// The components of that type on active objects.
template <class T>
std::vector<Ref<T>> findAll() {
    std::vector<Ref<T>> found;
    forEachActiveObject([&](Object& object) {
        if (const Ref<T> match = object.get<T>()) found.push_back(match);
    });
    return found;
}

}  // namespace pipkin

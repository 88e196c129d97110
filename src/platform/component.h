#pragma once

#include <string>

#include "platform/ref.h"

namespace pipkin {

class Object;
namespace detail {
class World;
/// The step of the frame that visits a component.
enum class Phase { None, Behaviour, Animation, Particles, Trails, Contacts, Count };
}  // namespace detail

/// A part of an object, with its own enabled flag.
///
/// `onCreated` runs once, when the object is first active, and `onEnabled` whenever the component becomes live.
/// Neither runs inside `Object::add`: they wait until the builder, or the behaviour that added the component,
/// has returned, so its fields can be set first.
class Component : public Entity {
public:
    Object& object() const { return *object_; }
    /// The object's name.
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    /// Enabled, awake, and on an object that is active along with all its parents.
    bool isLive() const { return live_; }
    /// Whether it, or its object, will be gone at the end of the frame.
    bool isDoomed() const;
    /// Removes this component at the end of the frame.
    void destroy();

protected:
    explicit Component(detail::Phase phase = detail::Phase::None) : phase_(phase) {}

    virtual void onCreated() {}
    virtual void onEnabled() {}
    virtual void onDisabled() {}
    /// The object or a parent was switched off, whether or not this component is enabled.
    virtual void onDeactivated() {}
    /// Only for a component that was created.
    virtual void onDestroyed() {}

private:
    friend class Object;
    friend class detail::World;

    Object* object_ = nullptr;
    detail::Phase phase_;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool doomed_ = false;
};

}  // namespace pipkin

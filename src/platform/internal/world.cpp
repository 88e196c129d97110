/*
 * Keeps the object tree and takes components through waking, enabling, disabling and destruction,
 * calling game code through guard. New components wait in pending_ until the outermost guarded
 * call or build ends; wake then runs onCreated, and refresh decides whether onEnabled follows.
 * Destruction has two steps: destroyLater only marks and lists, and finishDestruction later runs
 * the closing callbacks and frees the memory.
 */
#include "platform/internal/world.h"

#include "platform/graphics.h"
#include "platform/internal/systems.h"
#include "platform/log.h"

namespace pipkin::detail {

Object& World::create(std::string name, Object* parent) {
    std::unique_ptr<Object> object(new Object(std::move(name)));
    if (parent) {
        object->parent_ = parent;
        object->active_ = parent->active_;
        object->pixel = parent->pixel;
    }
    // siblingsOf picks the list by parent_, so parent_ has to be set by now.
    Objects& siblings = siblingsOf(*object);
    return *siblings.emplace_back(std::move(object));
}

std::unique_ptr<Object> World::detach(Object& object) {
    Objects& siblings = siblingsOf(object);
    const auto place = std::ranges::find(siblings, &object, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> owned = std::move(*place);
    siblings.erase(place);
    return owned;
}

// The order matters: detach finds the old list through the old parent_, and siblingsOf finds the
// new one only after parent_ has changed. A child gives up persistence because destroyScene looks
// at roots alone.
void World::reparent(Object& object, Object* parent) {
    std::unique_ptr<Object> owned = detach(object);
    object.parent_ = parent;
    if (parent) object.persistent_ = false;
    siblingsOf(object).push_back(std::move(owned));
}

void World::adopt(Component& component, Object& owner) {
    component.object_ = &owner;
    if (auto* drawable = dynamic_cast<Drawable*>(&component)) owner.drawables_.push_back(drawable);
    pending_.emplace_back(component);
}

void World::spreadActivity(Object& object) {
    const bool active = object.switchedOn_ && (!object.parent_ || object.parent_->active_);
    // An unchanged flag ends the descent, since nothing below can change either. Switching on a
    // parent therefore leaves a child that is itself switched off, and its subtree, untouched.
    if (active == object.active_) return;
    object.active_ = active;
    for (const auto& component : object.components_) affected_.emplace_back(*component);
    for (const auto& child : object.children_) spreadActivity(*child);
}

// Every flag is settled before the first callback, so that each sees the whole subtree as it now is.
void World::refresh(Object& object) {
    // Entries from this index on belong to this call. A callback that switches another object
    // pushes its own above them and trims back before it returns.
    const std::size_t first = affected_.size();
    spreadActivity(object);
    const bool activated = object.active_;
    if (!activated) systems().scheduler.endRoutinesOfInactiveObjects();

    for (std::size_t i = first; i < affected_.size(); ++i) {
        // A copy, because a nested refresh may grow affected_ and move its elements.
        const Ref<Component> component = affected_[i];
        if (activated && building_) {
            pending_.push_back(component);
        } else if (activated) {
            wake(*component);
        } else if (component->created_) {
            refresh(*component);
            // onDisabled has run by now and may have switched the object on again, in which case
            // onDeactivated is skipped.
            if (!component->object_->active_) guard(component->name(), [&] { component->onDeactivated(); });
        }
    }
    affected_.resize(first);
}

void World::refresh(Component& component) {
    const bool live = component.created_ && component.enabled_ && component.object_->active_;
    if (live == component.live_ || (live && component.isDoomed())) return;
    // Stored before the callback, so that a nested refresh sees the new state and does not call it
    // twice.
    component.live_ = live;
    guard(component.name(), [&] { live ? component.onEnabled() : component.onDisabled(); });
}

void World::wake(Component& component) {
    // A component passed over because its object is inactive is not lost: refresh wakes it once
    // the object becomes active.
    if (!component.object_->active_ || component.doomed_) return;
    if (!component.created_) {
        component.created_ = true;
        // Joined before onCreated runs, so a component woken from inside that callback comes later
        // in the phase.
        if (component.phase_ != Phase::None) phases_[std::size_t(component.phase_)].emplace_back(component);
        guard(component.name(), [&] { component.onCreated(); });
    }
    refresh(component);
}

void World::build(std::string_view what, const std::function<void()>& builder) {
    // The extra level stops guard from waking anything when the builder returns; with nested
    // calls, only the outermost one wakes what is pending.
    ++depth_;
    building_ = true;
    guard(what, builder);
    building_ = false;
    if (--depth_ == 0) wakePending();
}

void World::wakePending() {
    ++depth_;
    // Callbacks may append to pending_, so the size is read again each time round. The raised
    // depth_ keeps their guards from starting a second pass and clearing the list under this one.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        if (Component* component = pending_[i].get()) wake(*component);
    }
    pending_.clear();
    --depth_;
}

void World::destroyLater(Object& object) {
    if (!std::exchange(object.doomed_, true)) doomedObjects_.emplace_back(object);
}

void World::destroyLater(Component& component) {
    if (!std::exchange(component.doomed_, true)) doomedComponents_.emplace_back(component);
}

void World::destroyScene(bool persistentToo) {
    for (const auto& root : roots_) {
        if (persistentToo || !root->persistent_) destroyLater(*root);
    }
}

void World::collect(const Object& object, std::vector<Ref<Component>>& components) {
    for (const auto& component : object.components_) components.emplace_back(*component);
    for (const auto& child : object.children_) collect(*child, components);
}

// All are disabled before any is destroyed, and all are destroyed before any is freed, so the callbacks can
// still reach one another.
void World::retire(const std::vector<Ref<Component>>& components) {
    for (const auto& component : components) {
        // Marked first, so wake refuses a component that has not woken yet.
        component->doomed_ = true;
        component->setEnabled(false);
    }
    for (const auto& component : components) {
        // Clearing created_ gives one onDestroyed at most, and none to a component that never
        // woke.
        if (std::exchange(component->created_, false)) guard(component->name(), [&] { component->onDestroyed(); });
    }
}

void World::remove(Component& component) {
    Object& owner = *component.object_;
    std::erase(owner.drawables_, &component);
    std::erase_if(owner.components_, [&](const auto& owned) { return owned.get() == &component; });
}

void World::finishDestruction() {
    if (doomedObjects_.empty() && doomedComponents_.empty()) return;

    // The callbacks may doom more, or add to what is doomed, so nothing is freed until a round finds nothing new.
    std::vector<Ref<Component>> leaving;
    do {
        leaving = doomedComponents_;
        for (const auto& object : doomedObjects_) collect(*object, leaving);
        // Drops what an earlier round has retired. With two components doomed, the first round
        // retires both, the second finds none left, and the loop ends.
        std::erase_if(leaving, [](const auto& component) { return !component->created_ && component->doomed_; });
        retire(leaving);
    } while (!leaving.empty());

    // Components go before objects, as remove needs the owner to be still there.
    for (const auto& component : std::exchange(doomedComponents_, {})) remove(*component);
    for (const auto& object : std::exchange(doomedObjects_, {})) {
        // Dropping the pointer that detach returns frees the whole subtree. A doomed child listed
        // after its doomed parent is already gone here, hence the test.
        if (object) detach(*object);
    }
    for (auto& members : phases_) std::erase(members, nullptr);
}

void World::report(std::string_view who, const std::exception& error) {
    log::error("{} (in '{}', scene '{}')", error.what(), who, activeScene().name);
}

}  // namespace pipkin::detail

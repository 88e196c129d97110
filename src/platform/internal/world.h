#pragma once

#include <array>
#include <exception>

#include "platform/object.h"

namespace pipkin::detail {

/// Owns the tree and takes its components through their life cycle.
class World {
public:
    using Objects = std::vector<std::unique_ptr<Object>>;

    const Objects& roots() const { return roots_; }
    Object& create(std::string name, Object* parent);
    void reparent(Object& object, Object* parent);
    void adopt(Component& component, Object& owner);

    /// Brings an object and its children, or one component, into line with the flags just set.
    void refresh(Object& object);
    void refresh(Component& component);

    /// Runs a builder: nothing wakes until it has returned.
    void build(std::string_view what, const std::function<void()>& builder);
    /// Wakes the components that were added since the last time.
    void wakePending();
    /// Wakes one ahead of its turn.
    void wake(Component& component);

    void destroyLater(Object& object);
    void destroyLater(Component& component);
    /// Marks everything that a scene load takes away; with `persistentToo`, everything.
    void destroyScene(bool persistentToo);
    void finishDestruction();

    /// Calls into game code on behalf of `who`. An error is logged, and what the call added wakes afterwards.
    template <class Call>
    void guard(std::string_view who, Call&& call) {
        ++depth_;
        try {
            call();
        } catch (const std::exception& error) {
            report(who, error);
        }
        if (--depth_ == 0 && !pending_.empty()) wakePending();
    }

    /// Visits the live components of a phase in the order in which they woke. They may add more meanwhile.
    template <class T, class Visit>
    void forEachLive(Phase phase, Visit&& visit) {
        const auto& members = phases_[std::size_t(phase)];
        for (std::size_t i = 0; i < members.size(); ++i) {
            Component* component = members[i].get();
            if (component && component->live_) visit(static_cast<T&>(*component));
        }
    }

private:
    static void report(std::string_view who, const std::exception& error);
    static void collect(const Object& object, std::vector<Ref<Component>>& components);

    Objects& siblingsOf(const Object& object) { return object.parent_ ? object.parent_->children_ : roots_; }
    std::unique_ptr<Object> detach(Object& object);
    void spreadActivity(Object& object);
    void retire(const std::vector<Ref<Component>>& components);
    void remove(Component& component);

    Objects roots_;
    std::array<std::vector<Ref<Component>>, std::size_t(Phase::Count)> phases_;
    std::vector<Ref<Component>> pending_;
    /// A stack, as callbacks switch further objects; kept so that showing and hiding allocates nothing.
    std::vector<Ref<Component>> affected_;
    std::vector<Ref<Object>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    int depth_ = 0;
    bool building_ = false;
};

}  // namespace pipkin::detail

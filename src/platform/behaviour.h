#pragma once

#include <array>
#include <cstring>
#include <variant>

#include "platform/object.h"
#include "platform/routine.h"
#include "platform/signal.h"

namespace pipkin {

class Collider;
class ParticleSystem;

namespace detail {
struct Systems;
class Pointers;
class Contacts;

/// The bits of a pointer to a member function, by which delayed calls are found again.
using MethodKey = std::array<std::uintptr_t, 2>;

template <class Method>
MethodKey keyOf(Method method) {
    static_assert(sizeof(Method) <= sizeof(MethodKey));
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof(Method));
    return key;
}
}  // namespace detail

/// A started routine or a delayed action. Empty, or finished, is as good as stopped.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::uint64_t id) : id_(id) {}

    bool running() const;
    void stop();

private:
    std::uint64_t id_ = 0;
};

/// A call by name from another object.
struct Message {
    std::string_view name;
    std::variant<std::monostate, int, std::string, Ref<Object>> argument;
};

/// A component that holds rules of the game. The engine guards every call into it: an error is logged and play
/// goes on. Things that fall due together run in the order in which they were requested, never in the same frame.
class Behaviour : public Component {
public:
    /// Runs `routine` up to its first wait. It ends when the object is deactivated or this behaviour is destroyed,
    /// not when the behaviour is only disabled. On an inactive object it does not start.
    TaskHandle start(Routine routine);
    /// Runs `action` after `delay` scaled seconds, under the same rules as a routine.
    TaskHandle after(float delay, Action action);

    /// Calls "by name": `invoke(&Scene2::nextBtn_sub, 2.5f)`. They go on while the object is inactive, and end with
    /// `cancelInvoke` or the behaviour.
    template <class T>
    void invoke(void (T::*method)(), float delay) {
        invokeRepeating(method, delay, 0);
    }
    template <class T>
    void invokeRepeating(void (T::*method)(), float delay, float period) {
        schedule(detail::keyOf(method), delay, period, [self = static_cast<T*>(this), method] { (self->*method)(); });
    }
    template <class T>
    void cancelInvoke(void (T::*method)()) {
        cancel(detail::keyOf(method));
    }
    void cancelInvoke();
    template <class T>
    bool isInvoking(void (T::*method)()) const {
        return isScheduled(detail::keyOf(method));
    }

protected:
    Behaviour() : Component(detail::Phase::Behaviour) {}

    /// Once, before the first update in which it is enabled.
    virtual void onStarted() {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}
    /// Fifty times a scaled second.
    virtual void onPhysicsStep() {}

    /// The pointer came down on this object's collider, which was the topmost there (UI does not shield it).
    virtual void onPress() {}
    /// Every later frame in which it is held, wherever it goes and even if the collider is switched off.
    virtual void onDrag() {}
    /// It came up, or was cut off by a pause or a loss of focus.
    virtual void onRelease() {}
    /// A collider of this object began to overlap `other`.
    virtual void onContact(Collider& /*other*/) {}
    /// At each physics step after the frame its contact with `other` began, while the two still overlap.
    virtual void onContactStay(Collider& /*other*/) {}
    /// A collider of this object that overlapped `other` no longer does, and both are still switched on.
    virtual void onContactEnd(Collider& /*other*/) {}
    /// A particle thrown by this object's emitter came into a collider of `hit` and ended there.
    virtual void onParticleHit(Object& /*hit*/) {}

    virtual void onAppPause(bool /*paused*/) {}
    /// Returns whether it knows the message.
    virtual bool onMessage(const Message&) { return false; }

private:
    friend struct detail::Systems;
    friend class detail::Pointers;
    friend class detail::Contacts;
    friend class ParticleSystem;
    friend void sendMessage(Target, const Message&);

    void schedule(detail::MethodKey key, float delay, float period, Action action);
    void cancel(detail::MethodKey key);
    bool isScheduled(detail::MethodKey key) const;

    bool started_ = false;
};

/// Offers a message to every behaviour of an active object, and logs an error when none knows it.
void sendMessage(Target receiver, const Message& message);

/// Runs `action`; if it throws, logs an error that names `what` and returns.
void runGuarded(std::string_view what, const Action& action);

}  // namespace pipkin

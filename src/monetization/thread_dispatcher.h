#pragma once

#include "platform/behaviour.h"

namespace pipkin {

/// Carries the services' callbacks to the main thread, where they run in order at the end of the frame.
class ThreadDispatcher : public Behaviour {
public:
    /// Creates the dispatcher unless there is one.
    static void Initialize();
    /// From any thread.
    static void Enqueue(Action action);

private:
    void onLateUpdate() override;
    void onDisabled() override;
};

/// A callback for a service: on whichever thread it is called, `handler` runs later on the main thread.
template <class Handler>
auto posted(Handler handler) {
    return [handler](auto... arguments) { ThreadDispatcher::Enqueue([=] { handler(arguments...); }); };
}

/// The same for a behaviour's method, which gets `bound` before the service's own arguments. It is skipped when
/// the behaviour is gone.
template <class T, class Method, class... Bound>
auto posted(T* behaviour, Method method, Bound... bound) {
    return posted([target = Ref<T>(behaviour), method, bound...](auto... arguments) {
        if (T* live = target.get()) (live->*method)(bound..., arguments...);
    });
}

}  // namespace pipkin

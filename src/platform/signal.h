#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/ref.h"

namespace pipkin {

using Action = std::function<void()>;

/// An action that calls `method` on `target` (a behaviour, a pointer or a `Ref` to one) unless it is gone by then.
template <class Target, class Method, class... Args>
requires std::is_member_function_pointer_v<Method> Action call(Target&& target, Method method, Args... args) {
    return [ref = Ref(target), method, args...] {
        static_assert(std::is_void_v<decltype((ref.get()->*method)(args...))>, "a routine must be started, not called");
        if (auto* live = ref.get()) (live->*method)(args...);
    };
}

/// A list of handlers, run in the order in which they were connected.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    /// Returns an id for `disconnect`.
    int connect(Handler handler) {
        handlers_.emplace_back(++lastId_, std::move(handler));
        return lastId_;
    }
    void disconnect(int id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    void clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }

    void operator()(Args... args) const {
        // A handler may connect or disconnect others.
        const auto snapshot = handlers_;
        for (const auto& entry : snapshot) entry.second(args...);
    }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastId_ = 0;
};

}  // namespace pipkin

#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace pipkin {

namespace detail {
struct Task;
}

/// A timed sequence, written as a coroutine. It does nothing until a behaviour starts it or another routine awaits
/// it. Take parameters by value, and never make a capturing lambda a routine: both would dangle at the first wait.
///
/// It can await `seconds`, `realSeconds`, `nextFrame`, a `Tween` and another `Routine`.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        /// Hands control back to the routine that awaited this one, if any.
        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
        };

        detail::Task* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle handle() const { return handle_; }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) {
        handle_.promise().task = caller.promise().task;
        handle_.promise().caller = caller;
        return handle_;
    }
    void await_resume() const {
        if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// A length of time to await. Every wait lasts until the next frame at least.
struct [[nodiscard]] Wait {
    float seconds = 0;
    bool realTime = false;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}
};

/// On the scaled clock, so time scale 0 holds it.
inline Wait seconds(float length) {
    return {length, false};
}
inline Wait realSeconds(float length) {
    return {length, true};
}
/// Comes whatever the time scale.
inline Wait nextFrame() {
    return {0, true};
}

}  // namespace pipkin

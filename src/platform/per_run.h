#pragma once

#include <utility>

namespace pipkin {

namespace detail {
/// Links every `PerRun` together so that a launch can reset them all.
class RunState {
public:
    RunState(const RunState&) = delete;
    static void resetAll();

protected:
    RunState();
    ~RunState() = default;

private:
    virtual void reset() = 0;
    RunState* next_;
};
}  // namespace detail

/// A static that lasts for one run of the app: `static inline PerRun<int> count{0};`. A new launch puts the first
/// value back, so a test can restart the app. A static `Ref` needs no wrapper, since it empties by itself.
template <class T>
class PerRun final : detail::RunState {
public:
    PerRun() : initial_(), value_() {}
    explicit PerRun(T initial) : initial_(initial), value_(std::move(initial)) {}

    PerRun& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    operator T&() { return value_; }
    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    void reset() override { value_ = initial_; }

    const T initial_;
    T value_;
};

}  // namespace pipkin

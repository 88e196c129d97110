#pragma once

#include "platform/behaviour.h"

namespace pipkin {

/// An action that a step leaves with the controller, which runs only while that step still exists.
struct StepHook {
    Ref<Behaviour> step;
    Action action;

    bool live() const { return step && action; }
    /// Returns whether it ran.
    bool operator()() const {
        if (!live()) return false;
        action();
        return true;
    }
};

/// A hook that calls `method` on `step`: `hookTo(*this, &PureToBigContainer::BigBowlIn)`.
template <class T>
StepHook hookTo(T& step, void (T::*method)()) {
    return {Ref<Behaviour>(&step), call(&step, method)};
}

}  // namespace pipkin

#pragma once

#include "platform/behaviour.h"
#include "platform/routine.h"
#include "platform/ui.h"

namespace pipkin::Harlune_Developer {

/// Shows a child that a strip of choices scrolls: each time it is enabled, the strip runs once from one end to the
/// other by itself, a hundredth of the way at a time.
class NormalizePosition : public Behaviour {
public:
    enum class State { up = 0, down = 1, left = 2, right = 3 };

    /// Between two steps, in seconds.
    float Speed = 0.1f;
    float startDelay = 0.2f;
    /// Found on its own object when empty.
    Ref<ScrollView> ScrollRect;
    /// Where the run ends, 0 or 1.
    float Target = 0;
    State MoveState = State::up;

    /// Whether a run is going on.
    bool scrolling() const { return run_.running(); }

private:
    void onCreated() override;
    void onEnabled() override;
    Routine scroll();

    TaskHandle run_;
};

}  // namespace pipkin::Harlune_Developer

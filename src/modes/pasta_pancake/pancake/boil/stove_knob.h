#pragma once

#include "platform/behaviour.h"

namespace pipkin {

/// The stove's knob: a tap lights the flame under the pan, and the oil's turn comes.
class PanCakeStoveKnob : public Behaviour {
public:
    /// The knob's hint, hidden once it is turned.
    Ref<Object> hand;

    static constexpr float kTurnDegrees = -90;
    static constexpr float kTurnSeconds = 0.3f;

private:
    void onPress() override;
};

}  // namespace pipkin

#pragma once

#include "platform/behaviour.h"
#include "platform/signal.h"

namespace pipkin {

/// A button that stands in the world, on its object's collider: it is pressed like any collider, and clicks when the
/// finger that pressed it lifts over that collider again.
class WorldButton : public Behaviour {
public:
    Signal<> onClick;

    bool isPressed() const { return pressed_; }

protected:
    void onPress() override { pressed_ = true; }
    void onRelease() override;
    void onDisabled() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

}  // namespace pipkin

#pragma once

#include "core/kit/lists.h"
#include "platform/behaviour.h"

namespace pipkin {

/// Lets a burger of any height be eaten, bite by bite.
class BurgerEating : public Behaviour {
public:
    /// Bites are built with this radius, in pixels: a unit, so that their scale is their reach.
    static constexpr float kBiteRadius = 100;
    static constexpr int kRows = 3;

    /// Two to a row, from the top down.
    Refs<Object> bites;
    /// These two bound the burger, and share the bites' origin.
    Ref<Object> bottomBun, topBun;
    /// Activated after the last bite.
    Ref<Object> afterwards;
    Ref<AudioSource> munch;
    Ref<Animator> chewing;

    /// Takes the topmost bite that is left, so that no piece ever hangs in the air.
    void bite();
    /// Moves the bites to where the burger is.
    void spreadBites();

private:
    int taken_ = 0;
};

/// Passes a press on one bite to the burger.
class BurgerBite : public Behaviour {
    void onPress() override;
};

}  // namespace pipkin

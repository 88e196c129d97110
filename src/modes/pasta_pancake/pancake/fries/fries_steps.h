#pragma once

#include "platform/behaviour.h"
#include "platform/graphics.h"
#include "platform/routine.h"

namespace pipkin {

/// The potato on the board: each tap brings the knife down once, and the last cut leaves a pile of sticks.
class PotatoCut : public Behaviour {
public:
    /// Comes down on the potato at each tap.
    Ref<Object> knife;
    /// Drawn over the potato, showing the cuts so far.
    Ref<SpriteRenderer> cuts;
    /// The cuts after each tap but the last.
    std::vector<Art> stages;

    static constexpr float kChopSeconds = 0.3f;

private:
    void onPress() override;
    Routine chop();

    int chopped_ = 0;
    bool chopping_ = false;
};

/// The basket over the fryer: a tap lowers it into the oil, where the sticks turn golden, and lifts it out again.
class FryerBasket : public Behaviour {
public:
    /// The raw sticks, and the golden fries that fade in over them.
    Ref<Object> raw, fried;
    /// Bubbles and sizzling while the basket is down.
    Ref<Object> bubbles;
    /// How far it goes down, in units.
    float dip = 1.2f;

    static constexpr float kMoveSeconds = 0.5f;
    static constexpr float kFrySeconds = 3;

private:
    void onPress() override;
    Routine fry();
};

/// Where a carried thing is set down, such as the basket for the sticks or the cone for the fries: it takes only the
/// one it waits for, and only while the child still holds it.
class FriesTarget : public Behaviour {
public:
    Ref<Object> wanted;

private:
    void onContact(Collider& other) override;
    void onContactStay(Collider& other) override;
};

}  // namespace pipkin

#pragma once

#include "core/kit/lists.h"
#include "platform/animator.h"
#include "platform/behaviour.h"

namespace pipkin::Pasta {

/// The toppings of "22 PastaEating": each button puts its topping on the pasta, and the second wakes the salt
/// shaker. Until then its hand points at a topping still to come.
class EatingScene1 : public Behaviour {
public:
    /// On the pasta, in the order of their buttons; each is built inactive.
    Refs<Object> items;
    /// The shaker: its 2D collider and its first child, its hand, wake with the second topping.
    Ref<Object> Salt;
    /// Points at the topping buttons.
    Ref<Object> Hand;
    /// In the order of `items`, beside `Hand`: a used one can no longer be pressed, and the hand moves on.
    Refs<Object> buttons;
    /// How many toppings are on.
    int inc = 0;

    static constexpr int kToppingsBeforeSalt = 2;

    /// Puts topping `id`, counted from 0, on the pasta. One the list lacks, or one that is on already, does nothing.
    void UseItem(int id);
    /// Reports a topping button.
    void menuItemsEvents(Ref<Object> obj);

private:
    void pointAtNextTopping();
    void wakeSalt();
};

/// The salt shaker. Once it is awake a tap plays its shake, over the pasta and back, whose last event makes the
/// plate ready to eat.
class SaltShaker : public Behaviour {
public:
    Ref<Animator> shake;
    static constexpr std::string_view kShakeState = "shake";

private:
    void onPress() override;
};

}  // namespace pipkin::Pasta

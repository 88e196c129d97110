#pragma once

#include <array>

#include "modes/numbered_donut/chain.h"
#include "platform/routine.h"

namespace pipkin::Donuts {

/// The dough: brings the six ingredients in one after another, each once the one before has left, then the mixer.
class Scene_Making : public NumberedScene {
public:
    Scene_Making() : NumberedScene(kMaking) {}

    Ref<Object> Milk, Flour, Sugar, Salt;
    /// The egg's plate only carries it in; the egg itself is what the child drags.
    Ref<Object> EggPlate, Egg;
    /// Its four children are the butter pieces, which land where `CheeseArray` says.
    Ref<Object> CheesePlate;
    std::array<Ref<Object>, 4> CheeseArray;
    Ref<Object> Beater1, BeaterAnimation, EggAnimation, Beater2;

    /// Each ingredient's hand, in the order they come, and the mixer's.
    std::array<Ref<Object>, 6> hands;
    Ref<Object> beaterHand;

    /// Where the props wait for the child, in the space of the scene's content.
    static constexpr Vec2 kLeftWait{-2.4f, -2.65f}, kRightWait{2.4f, -2.65f};
    static constexpr Vec2 kPlateWait{-2.2f, -2.9f};
    static constexpr Vec2 kBeaterAt{0.5f, -0.3f};
    static constexpr float kMilkDelay = 1.25f, kMixSeconds = 8;

    void MilkIn();
    void FlourIn();
    void SugarIn();
    void SaltIn();
    void EggPlateIn();
    void CheesePlateIn();
    void BeaterIn();
    void BeaterButton();
    void BeaterOn();
    void BeaterOff();

private:
    void onStarted() override;
    /// Moves `prop` to its waiting point, then makes `item` draggable and shows its hints.
    void bringIn(const Ref<Object>& prop, Vec2 waitAt, const Ref<Object>& item, int step, std::string_view hint);
    Routine beaterLeaves();
};

/// The bowl's trigger: takes each ingredient by its name, shows it going in, and calls for the next.
class Bowl_Collider : public Behaviour {
public:
    /// The ingredient that is being taken.
    Ref<Object> held;

    void SaltOut();
    void EggLayerShow();
    void CheesePartsShow();

private:
    void onContact(Collider& other) override;

    void accept(Object& item);
    Vec2 bowlAt() const { return object().localPosition(); }
    Routine pour(Ref<Object> item);
    Routine shakeSalt(Ref<Object> salt);
    Routine tipButter(Ref<Object> plate);
    Routine butterBack(Ref<Object> plate);
};

}  // namespace pipkin::Donuts

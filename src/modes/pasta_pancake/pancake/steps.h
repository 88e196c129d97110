#pragma once

#include "core/kit/lists.h"
#include "platform/behaviour.h"
#include "platform/graphics.h"

namespace pipkin {

/// A pan or plate that ends steps by what stays in contact with it: oil that fills it, a vegetable that becomes a
/// food, a pancake placed on the plate, sauce that pours. Its clip events end steps too.
class PanCakeeventCall : public Behaviour {
public:
    bool is_panCake_boiling = false;
    /// Pressed by `Later`, and shown as each pancake is placed.
    Ref<Object> next;
    /// The pancakes placed, less one.
    int id = -1;
    /// The stack of pancakes on the plate, or the foods that the vegetables become.
    Refs<Object> Food;

    static constexpr float kOilPerStep = 0.008f;
    static constexpr float kOilFull = 0.7f;
    static constexpr int kCakes = 4;
    static constexpr float kLaterSeconds = 2;

    // Events of clips.
    void Later();
    void EnableEat();
    void ChangeItem();
    void enableNewItem();
    void enableNewItem_ShowAd();
    void showAdPanel();
    void EnableVegis();
    void LevelComplete();
    void showCounterAd();

private:
    void onContactStay(Collider& other) override;
    void fillWithOil(Object& oil);
    void turnIntoFood(Object& vegetable);
    void placeCake(Object& cake);
};

/// A result that fades in, then ends its step.
class PanCakeChangeAlpha : public Behaviour {
public:
    static constexpr float kStepSeconds = 0.15f;
    static constexpr float kStep = 0.07f;

private:
    void onEnabled() override;
    Routine fadeIn();
    void endStep();

    /// Moving it out of its holder wakes it again, and it ends its step once.
    bool done_ = false;
};

/// A pouring tool's emitter: each particle that lands fills, or washes, what it hits.
class PanCakeparticleCollision : public Behaviour {
private:
    void onParticleHit(Object& hit) override;
};

/// A lid that, on the pot's rim, gives way to the slice it covers.
class PanCakecheckDhakan : public Behaviour {
public:
    Ref<Object> Slice;

private:
    void onContact(Collider& other) override;
};

/// Starts the egg's clip when its scene starts.
class PanCakePlayEggAnimation : public Behaviour {
public:
    std::string AnimationName;

private:
    void onStarted() override;
};

/// Something tapped once in "13 Boil": its clip plays, and its motion if it has one.
class PanCakeonMouseClick : public Behaviour {
public:
    Ref<Object> hand;

private:
    void onPress() override;
};

/// A lever of the slush machine, or a button of the plate that leads to a side scene.
class FriesAndSlush : public Behaviour {
public:
    bool slush = false;
    /// Hides `handObject` when pressed.
    bool hand = false;
    Ref<Object> handObject;
    /// The lever's value (-380, -195, 0, 195, 380), or the place in the scene list of the side scene.
    int number = 0;
    int slush_index = 0;

private:
    void onPress() override;
    void onRelease() override;

    bool pressed_ = false;
};

}  // namespace pipkin

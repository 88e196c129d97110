#pragma once

#include <array>

#include "core/kit/lists.h"
#include "modes/numbered_donut/chain.h"
#include "platform/tween.h"

namespace pipkin::Donuts {

/// The frying scene: two batches of three raw donuts go into the oil, fry while the bar runs, and are served on
/// the plate. Left in the oil past the bar's last key frame, a batch burns and the scene starts again.
class Drag_1;

class Scene_Frying : public NumberedScene {
public:
    static constexpr int kBatch = 3, kDonuts = 2 * kBatch;
    /// How long the browning layers take to brown, and then to darken.
    static constexpr float kBrownSeconds = 7, kDarkenSeconds = 10;
    static constexpr float kPlateInDelay = 1.25f;
    static constexpr Vec2 kPlate1In{1.97f, 3.5f}, kPlate2Out{10, -4.6f};

    Scene_Frying() : NumberedScene(kFrying) {}

    /// The donuts' places in the oil, and the fried donuts' places on the serving plate.
    Refs<Object> BowlPositions, PlatePosition2;
    Ref<Object> BubblesAnim;
    /// "FirstCake1" to "FirstCake6" and "SecondCake1" to "SecondCake6": the second batch waits hidden.
    Refs<Object> rawDonuts, friedDonuts;
    /// A served donut's order, over the plate.
    int servedOrder = 0;
    /// The hand for each raw donut into the oil, and for each fried one onto the plate. The first of each batch
    /// still to go is shown while the child has that to do.
    Refs<Object> rawHands, friedHands;

    /// +1 per raw donut in the oil, from -1.
    int Counter = -1;
    /// The first batch fries and waits to be served; the second batch fries.
    bool FirstFry = false, SecondFry = false;
    void PlateIn1();
    void PlateOut2();
    /// Goes to the hub.
    void HomeButton1();

    /// A raw donut has touched the oil; it goes to `place`.
    void intoOil(Object& donut, int place);
    /// A fried donut has touched the serving plate; it goes to `place`.
    void ontoPlate(Object& donut, int place);
    /// The bar's first key frame: the frying batch turns into fried donuts.
    void fried();
    /// The bar's last key frame: the frying batch is burnt, and the scene must start again. False when no batch
    /// was waiting in the oil.
    bool burnt();
    /// A fried donut is picked up: the bar stops before it burns the batch.
    void stopFrying();

    /// The number of the frying batch's first donut (1 or 4), or 0 while none fries.
    int fryingFirst() const;
    Ref<Object> rawDonut(int number) const;
    Ref<Object> friedDonut(int number) const;
    bool isFrying() const { return frying_; }

private:
    void onStarted() override;
    void startBatch(int first);
    void showHint();
    Drag_1& addDrag(Object& donut, const Refs<Object>& hands, int number);
    void hideBubbles();

    bool frying_ = false;
    /// Donuts fried and waiting in the oil.
    bool waiting_ = false;
    std::array<Tween, kDonuts> browning_;
    /// For each donut: on the plate to be dragged, in the oil, fried and ready, served.
    std::array<bool, kDonuts> offered_{}, inOil_{}, ready_{}, served_{};
};

/// On the oil ("Bowl") and the serving plate ("Plate2"): takes the donuts that belong there.
class Frying_Collider : public Behaviour {
public:
    int positioncount = -1;
    int count = -1;

private:
    void onContact(Collider& other) override;
};

/// The frying bar's key frames.
class FryingBarAnimation : public Behaviour {
public:
    void SpriteChange1();
    void SpriteChange2();
    void Reload();
};

}  // namespace pipkin::Donuts

#pragma once

#include "modes/burger/kit/controller.h"
#include "modes/burger/kit/oil_clock.h"

namespace pipkin {

/// Runs the frying of the patties, and of the donuts: the stove is lit, pan and oil go on, the oil heats, and each
/// piece is fried and spooned out. The scene ends when its hint list is empty.
class Scene21 : public DragSceneController {
public:
    /// The stove's knob at rest. It pulses a little larger until it is pressed.
    static constexpr float kKnobScale = 0.3f;
    /// The hint target's local position for a piece that goes into the oil.
    static constexpr Vec2 kIntoOilHint{-0.56f, 1.47f};

    Ref<Object> onOffBtn, stove_OnBtn;
    Ref<Object> tapToOnStoveIndicator, fireTheStoveHand;
    /// They pop in when the stove is on. The first is the pan.
    Refs<Object> items;
    /// Points out the burner while the pan is hinted.
    Ref<Object> draggingHand;
    OilClock clock;
    /// Played, with its sound, when the clock has left.
    Ref<Object> smallParticles;
    /// They pop in when the oil is hot.
    Refs<Object> other_items;
    /// The first piece to be fried.
    Ref<Collider> platePatty;
    Ref<Grelvane::Drag> spoon;
    /// Enabled while the spoon carries a piece.
    Ref<SpriteRenderer> spoon_meat;
    Ref<Object> plateIndicator;
    Ref<AudioSource> dragPanToStove, putOilIntoPan, putThePattyIntoOil, letsPutThePattyIntoPlate;
    /// Shown from the start when "nxtbtn21" is stored.
    Ref<Object> secondNext;

    explicit Scene21(bool isDonutFryingScene)
        : DragSceneController(isDonutFryingScene ? burgerChain::kDonutFrying : burgerChain::kPattyFrying) {}

    /// Switches the stove on, once.
    void showTheItmsFun();
    void showClockTimer() { start(heatTheOil()); }
    void showInGameAdPanel() { start(showTheOtherItems()); }
    void callProcessAfterAd() { start(showTheOtherItems()); }

    void nextBtnFun() override { completeScene(); }
    void changeTargetPosition() override { aimHintAt({-0.52f, 2.69f}); }
    void onCue(Cue cue) override;
    void onDragComplete(const Grelvane::Drag& item) override;
    void onItemSettling(Grelvane::TriggerScript& drop) override;
    void onDropAccepted(const Grelvane::TriggerScript& drop) override;

private:
    void onCreated() override;
    void onStarted() override;
    void onUpdate() override;

    void offerTheStoveButton();
    Routine showTheItems();
    Routine heatTheOil();
    Routine showTheOtherItems();
    void prompt(Ref<AudioSource> voice);
    void followTheSpoon();

    /// The piece in the oil, as analytics names it.
    std::string timerPattyName;
};

/// Slides a fried piece into its place on the plate whenever it appears.
class friedPatty : public Behaviour {
public:
    /// The local pose in which it comes to rest.
    static constexpr Vec2 kPlace{-1.034f, 0.021f};
    static constexpr float kScale = 0.72f;

private:
    void onEnabled() override;
};

}  // namespace pipkin

#pragma once

#include "core/kit/lists.h"
#include "platform/behaviour.h"
#include "platform/graphics.h"
#include "platform/ui.h"

namespace pipkin {
class inGameLoadingAD;
}

namespace pipkin::Pasta {

class EatMask;

/// The end of a step, by contact or by its clip's events: the oil target that fills while the bottle pours over
/// it, the animated results whose clips end their step, the plate made ready to eat and the scene's last step.
class eventCall1 : public Behaviour {
public:
    /// May be empty: the first `EatMask` of the scene.
    Ref<EatMask> eatMask;
    /// May be empty: the scene's hand.
    Ref<SpriteRenderer> indicatorWithHandTag;

    /// How much alpha each contact step of the oil adds, and where it is full.
    static constexpr float kOilPerStep = 0.008f;
    static constexpr float kOilFull = 0.99f;

    // Events of clips and buttons.
    void EnableEat();
    void ChangeItem();
    void ChangeItem_inGameAd();
    void LevelComplete();
    void SceneSwitch();
    void disableTheObj();
    void showCounterAd() {}

private:
    void onContactStay(Collider& other) override;
    void hideIfSalt();
};

/// A step object that slides in, or whose motion the scene sets up as a `SceneTween`, and what follows its slide.
class MoveToPosition1 : public Behaviour {
public:
    /// May be empty. When set, the slide ends with the in-game pause instead of `NextObject`.
    Ref<inGameLoadingAD> inGameLoadingAD_OBJ;
    Vec2 DistanceToCover{0};
    /// At `NextObject`: hide its first child and bring up the next step.
    bool DisableChil = false;
    /// At `NextObject`: show the tool tab and put away the first step and everything tagged "Masks".
    bool DisableAction = false;
    /// Plays its `SceneTween` from the start when it starts, instead of sliding.
    bool SecondPhase = false;
    /// Waits for its step to come; then its `SceneTween` plays from the start.
    bool MachineEnterPasta = false;
    Ref<Button> button, button2;

    void MachinePasta();
    void showInGameAdPanel_sub();
    void NextObject();
    void showInGameAdPanel() { NextObject(); }
    void callProcessAfterAd() { NextObject(); }
    void showAdmobStaticAd_Only();
    void showInGameAd_Thankyou();
    void callInGameAdPanel();
    void enableTheOnBtn();
    void EnableButton();

private:
    void onStarted() override;
    void slideEnded();
    void restartTween();
};

/// Shows the cooked pasta in the shape chosen in the shape scene, from the controller's `rollerSprite`.
class ChooseSpegetie1 : public Behaviour {
public:
    Refs<Object> Spegitie;

private:
    void onStarted() override;
};

}  // namespace pipkin::Pasta

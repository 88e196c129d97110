#pragma once

#include "modes/cake/steps/dough_rolling.h"

namespace pipkin {

/// The bowl of fondant dough comes in, and on a tap tips the dough out onto the floured table.
class DoughPrePareRub : public CakeStep {
public:
    /// The bowl, and its anchored place.
    Ref<Object> Rectbowl;
    Vec2 Pos{0};
    Ref<Object> ClickIndi;
    Ref<Button> ClickAbleBtn;
    /// The bowl tipping the dough out; its events call `PlaySoundOfDrop` and `PlayOnRub`.
    Ref<Animator> BowlDropAnim;
    /// The dough on the table, shown as it lands, and the dough in the bowl, hidden then.
    Ref<Object> RubOn, RubOf;
    Ref<AudioSource> DropClip;

    void DropDoeonFlore();
    void PlaySoundOfDrop();
    void PlayOnRub();

private:
    void begin() override;
    Routine comeIn();
    TapTarget tapTarget() const { return {ClickAbleBtn, ClickIndi}; }
};

/// The rolling pin on the floured table: the dough flattens and spreads while it is held, with puffs of flour.
class DoghDragScripts : public FlouredRolling {
public:
    /// The pin's trail on its way in.
    Ref<Object> trails;
    /// A release pauses the rolling; `CanDiableOnUp` clears it.
    bool CanDisbale = true;
    /// The bar that fills as the dough is rolled, and its animator, whose bool "up" puts it away at the end.
    Ref<SpriteRenderer> fillAmount;
    Ref<Animator> FillbarAnim;

    /// An event of the rolling animation: the last stretch rolls on by itself.
    void CanDiableOnUp() { CanDisbale = false; }
    /// Fills the bar in 4 s, or goes on filling it from where it was paused.
    void DoColorOfFinalLayer();
    void stopFillAmount();

protected:
    Tween slideIn() override;
    void inPlace() override;
    bool releasePauses() const override { return CanDisbale; }
    StepReport stepReport() const override { return cakeSteps::kDoughFlatten; }
    void onEnd() override;
    void EndofGameRubing() override;
    void onPress() override;
    void onRelease() override;

private:
    Tween fill_;
    bool filling_ = false;
};

/// The rolling pin over the dough laid on the cake, which smooths it down over the sides.
class DoghDragScripts_2 : public DoughRolling {
public:
    /// May be unset; enabled at the end.
    Ref<Animator> FillBarAnim;
    /// A release pauses the rolling; `canUpDisable` clears it.
    bool CanFalse = true;

    void canUpDisable() { CanFalse = false; }

protected:
    Tween slideIn() override;
    bool releasePauses() const override { return CanFalse; }
    /// The rolling itself is left to play out; only the dough's layers stop.
    HoldWork endWork() const override { return {.animators = FinallayerAnim, .loop = RubingClip}; }
    void onEnd() override;
    StepReport stepReport() const override { return cakeSteps::kDoughOnCake; }
    void EndofGameRubing() override;
};

}  // namespace pipkin

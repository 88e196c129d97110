#pragma once

#include "modes/cake/steps/dough_rolling.h"

namespace pipkin {

/// The rolling pin on the doll's dough: the dough, which will be the doll's skirt, spreads under the pin while it is
/// held, and at the end the pin goes back where it came from.
class DoghDragScripts_3 : public FlouredRolling {
public:
    /// The dough itself, which changes only while the pin is held.
    Ref<Animator> DoeAnim;
    /// The pin's place off the dough, where it goes back at the end.
    Vec2 InitialPos{0};
    /// The rolling bar's animator, whose bool "up" puts it away at the end.
    Ref<Animator> FillbarAnim;
    /// A release pauses the rolling; `DisbaleOnUp` clears it.
    bool CanDisable = true;

    /// An event of the rolling animation: the last stretch rolls on by itself.
    void DisbaleOnUp() { CanDisable = false; }

protected:
    Tween slideIn() override;
    bool releasePauses() const override { return CanDisable; }
    HoldWork holdWork() const override;
    void onEnd() override;
    StepReport stepReport() const override { return cakeSteps::kDoughFlatten; }
    void EndofGameRubing() override;
};

}  // namespace pipkin

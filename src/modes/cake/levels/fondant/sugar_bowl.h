#pragma once

#include "modes/cake/steps/step_kit.h"

namespace pipkin {

/// Brings the bowl in for the sugar and takes it out again. Its own object is the switch between the two: it is
/// hidden once the bowl is in, and the sugar step shows it again when the sugar is in. So it must be an object of
/// its own, and neither the bowl nor the sugar's button.
class SugerMixingCameLvl3 : public CakeStep {
public:
    Ref<Object> BowlCame;
    Vec2 CenterPosition{0}, TargetPositon{0};
    /// The sugar step, shown when the bowl is in.
    Ref<Object> suger;
    bool canInter = false;
    /// Whether the bowl has come in.
    bool IsBowlCame = false;

    void NextStep();

private:
    void begin() override;
    void leaveTheScene();
};

}  // namespace pipkin

/*
 * Slides the bowl in on the first start and out on the next, with IsBowlCame telling the two
 * apart; once it is out, the next scene loads, by way of an ad if one is asked for.
 */
#include "modes/cake/levels/fondant/sugar_bowl.h"

#include "modes/cake/levels/fondant/level_conteroller.h"
#include "platform/tween.h"

namespace pipkin {

void SugerMixingCameLvl3::begin() {
    if (IsBowlCame) {
        invoke(&SugerMixingCameLvl3::NextStep, 0.5f);
        return;
    }
    playPopOpen();
    tween(*BowlCame).anchorMove(CenterPosition, 0.4f).ease(Ease::OutBack).then([this] {
        activate(suger);
        // Set before the object hides, so the next showing takes the way out.
        IsBowlCame = true;
        object().setActive(false);
    });
}

void SugerMixingCameLvl3::NextStep() {
    playPopOpen();
    tween(*BowlCame).anchorMove(TargetPositon, 0.35f).ease(Ease::InBack).then([this] { leaveTheScene(); });
}

void SugerMixingCameLvl3::leaveTheScene() {
    if (asksForAd(canInter)) {
        leaveThrough(21, "FundateCakeMachineMaxing");
    } else if (LevelConteroller::Instance) {
        LevelConteroller::Instance->LoadNextScene();
    }
}

}  // namespace pipkin

/*
 * Fits the shared rolling step to the doll's dough: the pin slides in to Pos, and at the end
 * returns to InitialPos while the bar is put away.
 */
#include "modes/cake/levels/doll/doll_dough.h"

#include "modes/cake/levels/doll/lvl4_controller.h"
#include "platform/animator.h"

namespace pipkin {

Tween DoghDragScripts_3::slideIn() {
    return tween(*RullerRectTransfrom).anchorMove(Pos, 0.5f).ease(Ease::OutBack);
}

HoldWork DoghDragScripts_3::holdWork() const {
    HoldWork work = FlouredRolling::holdWork();
    // Added to the base's own list, so the dough runs and pauses with the pin.
    work.animators.push_back(DoeAnim);
    return work;
}

void DoghDragScripts_3::onEnd() {
    if (FillbarAnim) FillbarAnim->setBool("up", true);
    tween(*RullerRectTransfrom).anchorMove(InitialPos, 0.7f).ease(Ease::InBack);
}

void DoghDragScripts_3::EndofGameRubing() {
    // Without an ad to ask for, the controller loads the next scene directly.
    if (asksForAd(canInter)) {
        leaveThrough(8, "Flour");
    } else if (Lvl4Controller::Instance) {
        Lvl4Controller::Instance->LoadNextScene();
    }
}

}  // namespace pipkin

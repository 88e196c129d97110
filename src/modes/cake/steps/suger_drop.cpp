/*
 * Runs the sugar step from the offer to the hand-over. Half a second after the step begins, the
 * hand and the tap target appear; the tap starts one coroutine, which lifts the cup, pours and
 * brings it home. Its end celebrates, reports completion and, after another half second, shows
 * `MixingBtn`, directly or through the ad protocol.
 */
#include "modes/cake/steps/suger_drop.h"

#include "modes/cake/controller/game_controller.h"
#include "modes/cake/events/step_report.h"
#include "platform/animator.h"
#include "platform/tween.h"

namespace pipkin {

void SugerDrop::onCreated() {
    FlourMoveTransform->setActive(true);
    FlourMoveTransform->setAnchoredPosition(FlourInitialPos);
}

void SugerDrop::begin() {
    // Activating the object again runs this too, and the cup must not be offered twice.
    if (starts() > 1) return;
    invoke(&SugerDrop::StartFourMove, 0.5f);
}

void SugerDrop::StartFourMove() {
    swellOnArrival(FlourMoveTransform, 1.1f, 1);
    activate(FlourIndicator);
    activate(DragObject);
}

void SugerDrop::FlourBtnClickFun() {
    // The button goes with the first tap, and nothing brings it back.
    if (!Flourbtn->enabled()) return;
    Flourbtn->setEnabled(false);
    DragObject->setActive(false);
    if (sugerImage) sugerImage->sprite = SugerSprite;
    play(flourtab);
    FlourIndicator->setActive(false);
    cakeSteps::kSugerDrop.start();
    start(pour());
}

Routine SugerDrop::pour() {
    play(flourCame);
    co_await tween(*FlourMoveTransform).anchorMove(FlourTargetPos, 0.35f).ease(Ease::OutQuad);
    FlourAnim->setEnabled(true);
    if (cup) cup->setEnabled(true);
    co_await seconds(1);
    FlourIndicator->setActive(false);
    if (flourParticle) flourParticle->play();
    loop(flourDrop);
    // Delay and fade make 2.3 seconds of pouring; awaiting them keeps the sound and the grains
    // going until the layer is opaque.
    co_await tween(*SugerBowlpart).fade(1, 1.3f).delay(1).ease(Ease::Linear);

    // Switched off before the turn back, or the clip and the tween would both drive the angle.
    FlourAnim->setEnabled(false);
    if (flourParticle) flourParticle->stop();
    stopLoop(flourDrop);
    // Not awaited: 0.6 + 0.25 = 0.85 seconds fits in the second below, so the cup is upright
    // before it leaves.
    tween(*FlourHolds).rotate(uprightAngle, 0.25f).delay(0.6f).ease(Ease::Linear);
    co_await seconds(1);
    play(flourOut);
    co_await tween(*FlourMoveTransform).anchorMove(FlourInitialPos, 0.3f).ease(Ease::InBack);
    PlayCelebrationParticleAndSound();
}

void SugerDrop::PlayCelebrationParticleAndSound() {
    celebrate(FlourFinishParticle, ToolFinash, 0.2f);
    cakeSteps::kSugerDrop.complete();
    invoke(&SugerDrop::NextStep, 0.5f);
}

void SugerDrop::NextStep() {
    if (asksForAd(canInter)) {
        leaveThrough(13, {}, MixingBtn);
        return;
    }
    activate(MixingBtn);
}

}  // namespace pipkin

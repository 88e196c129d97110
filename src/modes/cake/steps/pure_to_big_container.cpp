/*
 * Moves the batter to the baking bowl through tween endings and two coroutines, with a single wait
 * for the child's tap. Once the mixing bowl has gone, `BigBowlIn` is either called directly or
 * left with the controller to be called after an ad. The tap starts `pour`, which runs through to
 * the celebration and the exit.
 */
#include "modes/cake/steps/pure_to_big_container.h"

#include "modes/cake/controller/game_controller.h"
#include "modes/cake/events/step_report.h"
#include "platform/animator.h"
#include "platform/particles.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

/// Where the batter settles in the baking bowl once it is all in.
constexpr float kSettledBatterY = -137;

}  // namespace

// Levels not listed, such as 3, and the 0 used when there is no controller, give an empty name.
std::string_view PureToBigContainer::ovenOf(int level) {
    switch (level) {
        case 1: return "Oven";
        case 2: return "Oven2";
        case 4: return "Oven4";
        default: return {};
    }
}

void PureToBigContainer::begin() {
    if (starts() > 1) return;
    playPopOpen();
    tween(*Bowl).anchorMove(BowlTargetPos, 0.35f).ease(Ease::InBack).then([this] {
        goOnAfterAd(canInter, &GameController::pureToBig, 14, hookTo(*this, &PureToBigContainer::BigBowlIn));
    });
}

void PureToBigContainer::BigBowlIn() {
    playPopOpen();
    activate(BigBowl);
    tween(*BigBowl).anchorMove(BigContaierTargetPos, 0.35f).delay(0.1f).ease(Ease::OutBack).then([this] {
        start(bowlOfBatterIn());
    });
}

Routine PureToBigContainer::bowlOfBatterIn() {
    playPopOpen();
    activate(NewBowl);
    co_await tween(*NewBowl).anchorMove(NewBowlTargetPos, 0.45f).delay(0.1f).ease(Ease::Flash);
    tween(*NewBowl).punchScale({0.035f, 0.06f}, 1, 5, 0.5f);
    activate(NewBowlIndicator);
    activate(DragObject);
    // Enabled only after the slide has been awaited, so a tap cannot start the pour while the bowl
    // is still moving in.
    NewBowlBtn->setEnabled(true);
}

void PureToBigContainer::BtnClickFun() {
    // The pour runs once: the tap takes the button away for good.
    if (!NewBowlBtn->enabled()) return;
    NewBowlBtn->setEnabled(false);
    if (DragObject) DragObject->setActive(false);
    play(TabClip);
    if (NewBowlIndicator) NewBowlIndicator->setActive(false);
    NewBowlAnim->restart();
    cakeSteps::kPureToBigContainer.start();
    start(pour());
}

Routine PureToBigContainer::pour() {
    co_await seconds(1);
    if (NewBowlParticle) NewBowlParticle->play();
    play(FlourDrop);
    // Both layers finish together, 2.5 s from here: this one grows after 0.8 s for 1.7 s, the
    // other shrinks after 0.5 s for 2 s. The settling then takes another 0.3 s.
    tween(*BigBowlHoldslayer).scale(1, 1.7f).delay(0.8f).ease(Ease::Linear).then([this] {
        tween(*BigBowlHoldslayerRect).anchorMoveY(kSettledBatterY, 0.3f).ease(Ease::Linear);
    });
    co_await tween(*NewBowlHoldsLayer).scale(0, 2).delay(0.5f).ease(Ease::Linear);

    // Switched off before the turn back, so that the animator and the tween do not both drive the
    // tilt.
    NewBowlAnim->setEnabled(false);
    if (NewBowlParticle) NewBowlParticle->stop();
    stopLoop(FlourDrop);
    tween(*NewBowlHolds).rotate(0, 0.25f).delay(1).ease(Ease::Linear);
    // Covers the turn above, 1 s of delay and 0.25 s of turning, so the bowl is upright before it
    // leaves.
    co_await seconds(1.3f);
    playPopOpen();
    co_await tween(*NewBowl).anchorMove(NewBowInitialPos, 0.35f).ease(Ease::InBack);
    PlayCelebrationParticleAndSound();
}

void PureToBigContainer::PlayCelebrationParticleAndSound() {
    celebrate(FinishParticle, ToolFinash, 0.5f);
    cakeSteps::kPureToBigContainer.complete();
    after(1, [this] { NextStep(); });
}

void PureToBigContainer::NextStep() {
    playPopOpen();
    tween(*BigBowl).anchorMove(BigContaierTargetPosEnd, 0.5f).delay(0.1f).ease(Ease::InBack).then([this] {
        // The 0 only avoids reading a null controller; `leaveThrough` does nothing without one.
        const int level = GameController::Instance ? GameController::Instance->CurrentLvlNo : 0;
        leaveThrough(1, ovenOf(level));
    });
}

}  // namespace pipkin

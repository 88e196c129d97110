/*
 * Brings the flour bag to the bowl, pours on a tap and hands over to the next step. The delay in
 * `begin` leads to `StartFourMove`, whose arrival enables the button; the tap starts `pour`, which
 * runs the timed sequence and ends in the celebration. `FlourScene` can bypass all this by
 * switching the step's object off and showing the flour already in the bowl.
 */
#include "modes/cake/steps/flour_drop.h"

#include "modes/cake/controller/game_controller.h"
#include "modes/cake/events/step_report.h"
#include "platform/animator.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

/// The fountain level's batter has no flour.
constexpr int kLevelWithoutFlour = 2;

}  // namespace

void FlourDrop::begin() {
    if (starts() > 1) return;
    FlourMoveTransform->setAnchoredPosition(FlourInitialPos);
    // A delay that dies with the step's object, so that a scene that skips the flour never sees the bag come.
    after(0.5f, [this] { StartFourMove(); });
}

void FlourDrop::StartFourMove() {
    play(flourCame);
    if (shadow) shadow->setActive(false);
    // The button is enabled only on arrival, so taps on the moving bag are turned away.
    tween(*FlourMoveTransform).anchorMove(FlourTargetPos, 0.35f).ease(Ease::OutExpo).then([this] {
        swellOnArrival(FlourMoveTransform, 1.1f, 1);
        activate(Dragobejct);
        activate(FlourIndicator);
        Flourbtn->setEnabled(true);
    });
}

void FlourDrop::FlourBtnClickFun() {
    // The button goes with the first tap, and nothing brings it back.
    if (!Flourbtn->enabled()) return;
    Flourbtn->setEnabled(false);
    if (Dragobejct) Dragobejct->setActive(false);
    play(flourtab);
    FlourIndicator->setActive(false);
    if (TopFlorAnim) TopFlorAnim->restart();
    cakeSteps::kFlourDrop.start();
    start(pour());
}

Routine FlourDrop::pour() {
    co_await seconds(0.3f);
    FlourIndicator->setActive(false);
    FlourAnim->setEnabled(true);
    co_await seconds(1);
    FlourIndicator->setActive(false);
    const Pour flour{{flourParticle, BowBottomParticle}, flourDrop};
    flour.start();
    // The growth waits 1 s and lasts 2 s, so the flour particles and sound run for about 3 s
    // before they are stopped.
    co_await tween(*BowlFourPart).scale(1, 2).delay(1).ease(Ease::Linear);

    FlourAnim->setEnabled(false);
    flour.stop();
    tween(*FlourHolds).rotate(uprightAngle, 0.2f).delay(0.6f).ease(Ease::Linear);
    // Outlasts the turn back, which ends at 0.6 + 0.2 = 0.8 s, so the bag is upright before it
    // leaves.
    co_await seconds(0.9f);
    play(flourOut);
    co_await tween(*FlourMoveTransform).anchorMove(FlourInitialPos, 0.3f).ease(Ease::InBack);
    activate(shadow);
    PlayCelebrationParticleAndSound();
}

void FlourDrop::PlayCelebrationParticleAndSound() {
    celebrate(FlourFinishParticle, ToolFinash, 0.2f);
    cakeSteps::kFlourDrop.complete();
    after(0.5f, [this] { NextStep(); });
}

void FlourDrop::NextStep() {
    activate(NextItems);
}

void FlourScene::onCreated() {
    const bool levelWithoutFlour =
        GameController::Instance && GameController::Instance->CurrentLvlNo == kLevelWithoutFlour;
    // With no game controller the level counts as one with flour, and `ISFlour` alone decides.
    if (!levelWithoutFlour && !ISFlour) return;
    if (Four) Four->setActive(false);
    // The same full size that `pour` would have grown the flour to.
    if (FlourBowlLocalScale) FlourBowlLocalScale->setScale({1, 1});
    CakeStep::activate(egg1);
    CakeStep::activate(egg2);
    if (FourImage) FourImage->color = SugerColor;
    CakeStep::activate(TopBtnActive);
}

}  // namespace pipkin

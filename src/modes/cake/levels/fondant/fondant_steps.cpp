/*
 * Runs the timed steps that fill the bowl and slide it away. Each step arms itself on its first
 * start only, and a coroutine, set off by a tap or by that start, waits in time with the scene's
 * clips. Near its end it wakes what it is wired to or leaves the scene, so the order of the steps
 * lies in the wiring.
 */
#include "modes/cake/levels/fondant/fondant_steps.h"

#include "modes/cake/controller/game_controller.h"
#include "modes/cake/events/step_report.h"
#include "platform/animator.h"
#include "platform/tween.h"

namespace pipkin {

void TableToolDrop::begin() {
    if (starts() > 1) return;
    tapTarget().show(true);
    if (RoateFlorAnim) RoateFlorAnim->setEnabled(true);
}

void TableToolDrop::FlourBtnClickFun() {
    // The tap target goes with the first tap, and nothing brings it back.
    if (!tapTarget().shown()) return;
    settle(RoateFlorAnim);
    tapTarget().show(false);
    playClick();
    onTap();
    activate(trail);
    if (Shadow) Shadow->setActive(false);
    cakeSteps::kFlourToBowl.start();
    start(pour());
}

// Counted from the tap, the tool's clip starts at 0.3 seconds, the pouring at 1.3, and the bowl is
// full at 4.5, as the fill waits 1 second and takes 2.2. The clip has then run 4.2 seconds, so a
// longer fill needs a longer clip.
Routine TableToolDrop::pour() {
    co_await seconds(0.3f);
    FlourIndicator->setActive(false);
    FlourAnim->setEnabled(true);
    play(flourCame);
    co_await seconds(1);
    FlourIndicator->setActive(false);
    pouring().start();
    co_await fillTheBowl();

    // The clip moves the tool and turns its tipping part, so it must let go before the tweens
    // below take both over.
    FlourAnim->setEnabled(false);
    pouring().stop();
    tween(*FlourHolds).rotate(uprightAngle(), 0.25f).delay(0.6f).ease(Ease::Linear);
    co_await seconds(0.95f);
    play(flourOut);
    if (trail) trail->setActive(false);
    co_await tween(*FlourMoveTransform).anchorMove(FlourInitialPos, 0.5f).ease(Ease::InBack);

    celebrate(FlourFinishParticle, ToolFinash, 0.2f);
    cakeSteps::kFlourToBowl.complete();
    co_await seconds(1);
    NextStep();
}

void FlourDroplvl3::onTap() {
    if (TopFlorAnim) TopFlorAnim->setEnabled(true);
    // The flour starts growing 2.3 seconds after the tap, so it is about a third grown when the
    // marshmallows begin to fade, to a fifth of their opacity and not to nothing.
    after(3, [this] {
        for (const Ref<SpriteRenderer>& part : MeshMellowPart) {
            if (part) tween(*part).fade(0.2f, 0.5f);
        }
    });
}

Tween FlourDroplvl3::fillTheBowl() {
    return tween(*BowlFourPart).scale(1, 2.2f).delay(1).ease(Ease::Linear);
}

Tween MalikDrop::fillTheBowl() {
    return tween(*BowlFourPart).anchorMove({0, 0}, 2.2f).delay(1).ease(Ease::Linear);
}

void MalikDrop::NextStep() {
    if (!asksForAd(canInter)) {
        enableStep(eggBreaks);
        return;
    }
    GameController::Instance->MalikDrop = hookTo(*this, &MalikDrop::NextStepAfterAds);
    leaveThrough(20);
}

void MarchMellowDrop::begin() {
    if (starts() > 1) return;
    after(0.5f, [this] { StarWorkingOfMarchMellow(); });
}

void MarchMellowDrop::StarWorkingOfMarchMellow() {
    TapTarget{Dragobejct, Indicator}.show(true);
    if (Anim) Anim->setEnabled(true);
}

void MarchMellowDrop::FlourBtnClickFun() {
    if (!TapTarget{Dragobejct, Indicator}.shown()) return;
    if (shadow) shadow->setActive(false);
    settle(Anim);
    playClick();
    playPopOpen();
    TapTarget{Dragobejct, Indicator}.show(false);
    AnimMove->setEnabled(true);
    activate(trail);
    cakeSteps::kMarchMellowDrop.start();
    start(drop());
}

Routine MarchMellowDrop::drop() {
    co_await seconds(0.5f);
    Indicator->setActive(false);
    // Runs beside this routine: nine pieces 0.1 seconds apart are all out within the 1.2 seconds
    // below, but a much longer list would still be appearing as the bag swings back.
    start(showTheMarshmallows());
    co_await seconds(1.2f);

    AnimMove->setTrigger("Switch");
    stopLoop(MerchMellowDropClip);
    if (trail) trail->setActive(false);
    // They stay where they fell, now part of what is in the bowl.
    for (const Ref<Object>& piece : DropObject) {
        if (piece) piece->setParent(Parent);
    }
    co_await seconds(0.7f);
    celebrate(FinishParticle, ToolFinash, 0.2f);
    co_await seconds(1);
    activate(NextObjectActive);
    cakeSteps::kMarchMellowDrop.complete();
}

Routine MarchMellowDrop::showTheMarshmallows() {
    // The delay must stay under the 1.2 seconds after which drop() stops the loop, or the sound
    // would start after its stop.
    after(0.25f, [this] { loop(MerchMellowDropClip); });
    for (const Ref<Object>& piece : DropObject) {
        activate(piece);
        co_await seconds(0.1f);
    }
}

void MixIngredientEndPartOne::begin() {
    if (starts() > 1) return;
    start(slideAway());
}

Routine MixIngredientEndPartOne::slideAway() {
    co_await seconds(0.3f);
    playPopOpen();
    co_await tween(*Bowl).moveX(17, 0.7f).ease(Ease::InBack);
    leaveThrough(7, SceneName);
}

}  // namespace pipkin

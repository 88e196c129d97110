/*
 * Runs the dipping of the two sticks in the fountain. begin sets up the flavour's pictures and
 * then waits for SelectFlowers, which fixes the shape and calls the sticks in. Each round is an
 * approach in StartFourMove, a tap in FlourBtnClickFun and a timed dip that ends in NaxtWorking;
 * after the second dip, celebrate leads through NextStep to leave. DipCount counts the finished
 * dips and also sets how high the coat climbs in PlayDipSound.
 */
#include "modes/cake/levels/fountain/sticks_dip.h"

#include "modes/cake/controller/game_controller.h"
#include "modes/cake/events/step_report.h"
#include "modes/cake/levels/fountain/fountain_flavour.h"
#include "modes/cake/levels/fountain/lvl2_controller.h"
#include "modes/cake/sound/sound_manager.h"
#include "modes/cake/switches/by_index.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

/// The flavour's index in the lists of two: any flavour but chocolate is vanilla here.
int flavourIndex() {
    return fountainFlavour() == 0 ? 0 : 1;
}

void withSounds(const std::function<void(SoundManager&)>& play) {
    // Without a sound manager the callback is skipped, so callers need no check of their own.
    if (SoundManager::Instance) play(*SoundManager::Instance);
}

/// The celebration ends the dipping unless the controller's scene says otherwise.
bool endsInParticles() {
    return !GameController::Instance || GameController::Instance->canEndParticlePlay;
}

}  // namespace

void StickDipOnFountain::begin() {
    if (starts() > 1) return;
    const bool vanilla = flavourIndex() == 1;
    for (int i = 0; const Ref<SpriteRenderer>& picture : UiIMages) {
        byIndex::showSprite(vanilla ? UIvanellaSp : UiCholateSp, i++, picture);
    }
    activate(TopBtns);
    FlourMoveTransform->setAnchoredPosition(FlourInitialPos);
    byIndex::setActive(ParticleHolds, flavourIndex(), true);
}

void StickDipOnFountain::SelectFlowers(int index) {
    // One shape a scene: the bar goes with the first pick, so that a later press cannot call the sticks again.
    if (!TopBtns || !TopBtns->isActive() || shapePicked_) return;
    // The bar stays active while it shrinks for 0.25 s, so during that time it is this flag that
    // stops a second pick.
    shapePicked_ = true;
    playClick();
    const std::vector<Art>& heads = flavourIndex() == 1 ? vanellaSp : CholateSp;
    // The coated and the bare heads take the same index, so their picture lists must keep the
    // shapes in the same order.
    for (const Ref<SpriteRenderer>& coat : StickRose) byIndex::showSprite(heads, index, coat);
    for (const Ref<SpriteRenderer>& head : StickBare) byIndex::showSprite(BareSp, index, head);
    // StickOnCake reads this index in the last scene, so that the sticks set into the cake have
    // the shape picked here.
    if (GameController::Instance) GameController::Instance->DipStickShape = index;
    tween(*TopBtns).scale(0, 0.25f).ease(Ease::InBack).then([bar = TopBtns] {
        if (bar) bar->setActive(false);
    });
    invoke(&StickDipOnFountain::StartFourMove, 0.05f);
}

void StickDipOnFountain::StartFourMove() {
    FlourMoveTransform->setAnchoredPosition(FlourInitialPos_1);
    Lvl2Controller::PlayMoveObjctSound();
    tween(*FlourMoveTransform).anchorMove(FlourTargetPos, 0.75f).ease(Ease::OutExpo).then([this] {
        tween(*FlourMoveTransform).punchScale({0.035f, 0.06f}, 1, 5, 0.5f);
        activate(Dragobejct);
        TapTarget{StickBtn, FlourIndicator}.show(true);
    });
}

void StickDipOnFountain::FlourBtnClickFun() {
    // The button goes with the tap, and only the next approach brings it back.
    if (!StickBtn->enabled()) return;
    playClick();
    TapTarget{StickBtn, FlourIndicator}.show(false);
    if (Dragobejct) Dragobejct->setActive(false);
    if (DipAnim) DipAnim->setEnabled(true);
    cakeSteps::kStickDipOnFountain.start();
    // Both delays run from the tap and do not ask DipAnim when it ends: the after-dip effects come
    // at 3.2 s and NaxtWorking at 3.7 s. A change to the animation's timing needs both changed
    // with it.
    after(3.2f, [this] {
        withSounds([this](SoundManager& sounds) { sounds.PlaySoundWithClip2(AferDipClip, 0.2f); });
        if (DipParticle) DipParticle->play();
        vibrate(false);
    });
    invoke(&StickDipOnFountain::NaxtWorking, 3.7f);
}

void StickDipOnFountain::PlayDipSound() {
    withSounds([this](SoundManager& sounds) { sounds.PlaySoundWithClipAndLoop(FountainDipClip, false, 1); });
    vibrate(true);
    // The coat creeps up the heads while they sway in the chocolate.
    const float* line = byIndex::at(CoatLineAt, DipCount + 1);
    if (!line) return;
    after(0.2f, [this, to = *line] {
        each::of(CoatLines, [to](Object& edge) { tween(edge).localMoveY(to, 1.3f).ease(Ease::InOutSine); });
    });
}

void StickDipOnFountain::NaxtWorking() {
    withSounds([](SoundManager& sounds) { sounds.StopSoundWithClipAndLoop(); });
    // The count becomes 1 after the first dip, which sends the sticks away for another round, and
    // 2 after the second, which finishes.
    if (++DipCount > 1) {
        celebrate();
        return;
    }
    after(0.2f, [this] {
        Lvl2Controller::PlayMoveObjctSound();
        tween(*FlourMoveTransform).anchorMove(FlourInitialPos, 0.5f).ease(Ease::InFlash).then([this] {
            if (DipAnim) {
                // The animator is reset once the sticks have moved away, and before it is
                // disabled, so that the next tap's setEnabled(true) plays the dip afresh.
                DipAnim->rebind();
                DipAnim->setEnabled(false);
            }
            invoke(&StickDipOnFountain::StartFourMove, 0.2f);
        });
    });
}

void StickDipOnFountain::celebrate() {
    if (!endsInParticles()) {
        // With no particles to wait for, the step ends after 0.3 s instead of the 2 s that the
        // celebration gets.
        invoke(&StickDipOnFountain::NextStep, 0.3f);
        return;
    }
    CakeStep::celebrate(CholateParticle, ToolFinash, 0.2f);
    invoke(&StickDipOnFountain::NextStep, 2);
}

void StickDipOnFountain::NextStep() {
    cakeSteps::kStickDipOnFountain.complete();
    Lvl2Controller::PlayMoveObjctSound();
    tween(*FlourMoveTransform).anchorMove(FlourInitialPos, 0.5f).ease(Ease::InFlash).then([this] { leave(); });
}

void StickDipOnFountain::leave() {
    // The two ways out exclude each other: when an ad is asked for, the call-back carries the next
    // scene, and the level controller must not load it as well.
    if (asksForAd(canInter)) {
        leaveThrough(kAdCallBack, kNextScene);
        return;
    }
    if (Lvl2Controller::Instance) Lvl2Controller::Instance->LoadNextScene();
}

}  // namespace pipkin

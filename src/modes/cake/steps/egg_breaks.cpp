/*
 * Takes one egg from its arrival through two taps to the next egg or the celebration. The taps
 * start animations, and key frames passed through `EggBreakAnim` move the step on: one gives the
 * button back for the second tap, a later one reports the content in the bowl and calls
 * `NextStep`. `clickIndux` keeps the taps in order.
 */
#include "modes/cake/steps/egg_breaks.h"

#include "modes/cake/events/step_report.h"
#include "platform/animator.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

/// Where the fetched egg's inner part slides as it cracks, over the middle of the bowl.
constexpr Vec2 kOverTheBowl{-233, 0};

}  // namespace

void EggBreaks::onCreated() {
    EggMoveTransform->setAnchoredPosition(EggInitialPos);
}

void EggBreaks::begin() {
    // Only the first start brings the egg in, so switching the step on again does not repeat its
    // entrance.
    if (starts() > 1) return;
    if (!Lvl3Egg) {
        after(0.5f, [this] { start(slideIn()); });
        return;
    }
    TapTarget{EggDownClick, IndicatorClick}.show(true);
    if (RotateAnimEgg) RotateAnimEgg->setEnabled(true);
}

Routine EggBreaks::slideIn() {
    playPopOpen();
    co_await tween(*EggMoveTransform).anchorMove(EggTargetPos, 0.35f).ease(Ease::OutExpo);
    TapTarget{DragObject, EggIndicator}.show(true);
}

void EggBreaks::EggDownClickFun() {
    // Its tap target goes with the first tap, so a second tap on the waiting egg cannot fetch it twice.
    if (!TapTarget{EggDownClick, IndicatorClick}.shown()) return;
    settle(RotateAnimEgg);
    TapTarget{EggDownClick, IndicatorClick}.show(false);
    if (Shadow) Shadow->setActive(false);
    start(fetch());
    if (Trails) Trails->setActive(true);
    if (canRotate) {
        tween(*EggMoveTransform).rotate(0, 0.2f);
        if (RotateAnimEgg) tween(RotateAnimEgg->object()).rotate(0, 0.2f);
    }
}

Routine EggBreaks::fetch() {
    playPopOpen();
    tween(*EggMoveTransform).scale(0.73f, 0.3f).ease(Ease::Linear);
    // Counted from the start of the fetch, not from the egg's arrival. The egg arrives at 0.4 s
    // and starts cracking there, so the inner part begins to slide about 0.6 s into the crack.
    after(1, [this] {
        if (MoveEggrect) tween(*MoveEggrect).anchorMove(kOverTheBowl, 0.5f).ease(Ease::Linear);
    });
    co_await tween(*EggMoveTransform).anchorMove(EggTargetPos, 0.4f).ease(Ease::Linear);
    each::setActive(ActiveObjct, true);
    if (DisableObjct) DisableObjct->setActive(false);
    // Stands in for the first tap: `clickIndux` is still 0, so `tap` gets false and stays silent,
    // then sets it to 1. The child's own tap is then the second one and does sound.
    FlourBtnClickFun2();
}

// Each branch moves `clickIndux` on by one, 0 to 1 to 2, and at 2 neither matches, so further taps
// do nothing.
void EggBreaks::tap(bool withSound) {
    if (clickIndux == 0) {
        if (DragObject) DragObject->setEnabled(false);
        if (Flourbtn) Flourbtn->setEnabled(false);
        if (withSound) play(flourtab);
        if (EggIndicator) EggIndicator->setActive(false);
        Anim->restart();
        clickIndux = 1;
        cakeSteps::kEggBreaks.start();
    } else if (clickIndux == 1) {
        // The button comes back only at the crack's key frame, so this cannot come before it.
        if (Flourbtn) Flourbtn->setEnabled(false);
        play(flourtab);
        if (EggIndicator2) EggIndicator2->setActive(false);
        Anim2->setTrigger("dropEgg");
        clickIndux = 2;
    }
}

void EggBreaks::NextStep() {
    // The two kinds of egg chain differently: a fetched egg names the next behaviour, the usual
    // egg the next object. Whichever applies, an empty reference marks the last egg and leads to
    // the celebration.
    const Ref<Object> next = Lvl3Egg ? (eggBreaks ? Ref<Object>(&eggBreaks->object()) : nullptr) : nextEgg;
    if (!next) {
        after(0.5f, [this] { start(celebrate()); });
        return;
    }
    Lvl3Egg ? enableStep(eggBreaks) : activate(nextEgg);
    start(handOver());
}

Routine EggBreaks::handOver() {
    // In `eggOpening` the cue that leads here comes at 0.6 s of a 0.9 s clip, so this wait lets
    // the shell finish opening before the egg disappears.
    co_await seconds(0.3f);
    object().setActive(false);
}

Routine EggBreaks::celebrate() {
    // The class name is needed, because this routine's own name hides the inherited `celebrate`.
    CakeStep::celebrate(FlourFinishParticle, ToolFinash, 0.2f);
    cakeSteps::kEggBreaks.complete();
    co_await seconds(0.5f);
    activate(NetItem);
    co_await seconds(0.35f);
    object().setActive(false);
}

void EggBreakAnim::PlayAnimWithParti() {
    if (Anim) Anim->setEnabled(true);
    if (Parti) Parti->play();
    CakeStep::play(eggBreaks->EggBreakClip);
}

void EggBreakAnim::PlayEggBreakOnBowl() {
    CakeStep::play(eggBreaks->EggBreakClip);
}

void EggBreakAnim::PlayEggSond() {
    CakeStep::play(eggBreaks->EggBreakClip2);
}

// Undoes the disabling done by the first tap; until this cue the button stays off and the second
// tap cannot come.
void EggBreakAnim::Inid2Active() {
    CakeStep::activate(eggBreaks->EggIndicator2);
    if (eggBreaks->Flourbtn) eggBreaks->Flourbtn->setEnabled(true);
}

void EggBreakAnim::PlayEggSond2() {
    CakeStep::play(eggBreaks->EggDropClip);
    // The egg in the bowl is shown before `NextStep`, so it is there when the next egg or the
    // celebration starts.
    CakeStep::activate(eggBreaks->EggInBowl);
    eggBreaks->NextStep();
}

void EggBreakAnim::AnimOff() {
    if (Anim) Anim->setEnabled(false);
    // Without `CanLayerWork` the cue only stops the animator, and the image and colour stay as
    // they are.
    if (!CanLayerWork) return;
    if (offImage) offImage->setActive(false);
    if (ColorImage) ColorImage->color = FullColor;
}

Clip& knockCues(Clip& knock, EggBreakAnim& relay) {
    return knock.event(0.3f, relay, &EggBreakAnim::PlayEggBreakOnBowl)
        .event(0.6f, relay, &EggBreakAnim::PlayEggSond)
        .event(1.1f, relay, &EggBreakAnim::Inid2Active);
}

Clip eggOpening(Node top, Node bottom, Node yolk, Vec2 from, Vec2 to, EggBreakAnim& relay) {
    Clip open{0.9f};
    open.on(top).moveBy({{0, {0, 0}}, {0.3f, {-40, 50}}}).rotate({{0, 0}, {0.3f, 35}});
    open.on(bottom).moveBy({{0, {0, 0}}, {0.3f, {30, -20}}}).rotate({{0, 0}, {0.3f, -25}});
    // The yolk is hidden at 0.6 s, just as `PlayEggSond2` shows the egg in the bowl, so one takes
    // the other's place. Its places are absolute, while the shell halves move relative to where
    // they lie.
    open.on(yolk)
        .active({{0, false}, {0.2f, true}, {0.6f, false}})
        .move({{0.2f, from}, {0.6f, to, Ease::InQuad}})
        .event(0.6f, relay, &EggBreakAnim::PlayEggSond2);
    return open;
}

}  // namespace pipkin

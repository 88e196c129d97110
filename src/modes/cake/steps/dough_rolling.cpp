/*
 * Runs a rolling step that works while the dough is held: a press starts the animators and the
 * loop, a release may pause them, and EndOfParticle closes the step once. CandragAble opens the
 * step to touch after the slide-in and shuts it at the end, while held_ keeps a repeated press
 * from starting the work twice.
 */
#include "modes/cake/steps/dough_rolling.h"

#include "platform/animator.h"
#include "platform/particles.h"
#include "platform/tween.h"

namespace pipkin {

HoldWork DoughRolling::holdWork() const {
    // A copy, so that adding LayerRubbingAnim doesn't grow the member list on each call.
    Refs<Animator> animators = FinallayerAnim;
    animators.push_back(LayerRubbingAnim);
    return {.animators = animators, .loop = RubingClip};
}

void DoughRolling::begin() {
    if (starts() > 1) return;
    stepReport().start();
    start(comeIn());
}

Routine DoughRolling::comeIn() {
    co_await slideIn();
    inPlace();
    activate(Indicator);
    CandragAble = true;
}

void DoughRolling::onPress() {
    if (!CandragAble || held_) return;
    held_ = true;
    if (Indicator) Indicator->setActive(false);
    holdWork().run(true);
}

void DoughRolling::onRelease() {
    if (!held_) return;
    held_ = false;
    if (ended_ || !releasePauses()) return;
    holdWork().run(false);
    // A child who lets go too soon is shown again where to hold.
    activate(Indicator);
}

void DoughRolling::EndOfParticle() {
    if (ended_) return;
    // Set first, so that a finger lifted after the end can't bring the Indicator back.
    ended_ = true;
    CandragAble = false;
    endWork().run(false);
    if (Indicator) Indicator->setActive(false);
    onEnd();
    celebrate(FlourFinishParticle, ToolFinash, 0.5f);
    invoke(&DoughRolling::EndofGameRubing, 1);
    stepReport().complete();
}

HoldWork FlouredRolling::holdWork() const {
    HoldWork work = DoughRolling::holdWork();
    work.particles = {RupingParticle};
    return work;
}

void FlouredRolling::onDrag() {
    // Particles that are still playing are left alone, so a long drag doesn't keep restarting
    // them.
    if (CandragAble && RupingParticle && !RupingParticle->isPlaying()) RupingParticle->play();
}

}  // namespace pipkin

/*
 * Runs the piping part of the doll cake, layer by layer. A press on the filler button brings the
 * cone to its layer and switches the coating animator on; a release switches it off, so the cream
 * stops where it is. The coating clip's last frame calls that layer's end, which records the
 * progress, picks the next state and sends the cone back to rest. From there the next layer is
 * offered, or after the third the finished coat is shown.
 */
#include "modes/cake/levels/doll/decorelvl4.h"

#include <algorithm>

#include "modes/cake/events/step_report.h"
#include "modes/cake/levels/doll/lvl4_controller.h"
#include "modes/cake/switches/by_index.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

constexpr float kConeToLayer = 0.25f;

/// Runs the highlight of one layer and puts the others away; -1 puts them all away.
void highlightOnly(const Refs<Animator>& highlights, int layer) {
    for (int i = 0; i < std::ssize(highlights); ++i) {
        const Ref<Animator>& highlight = highlights[std::size_t(i)];
        if (!highlight) continue;
        highlight->object().setActive(i == layer);
        highlight->setEnabled(i == layer);
    }
}

}  // namespace

void Decorelvl4::setActive(const Ref<Object>& object, bool on) {
    if (object) object->setActive(on);
}

void Decorelvl4::switchAnimator(const Ref<Animator>& animator, bool on) {
    if (animator) animator->setEnabled(on);
}

void Decorelvl4::emit(const Ref<ParticleSystem>& particles) {
    if (particles) particles->play();
}

void Decorelvl4::halt(const Ref<ParticleSystem>& particles) {
    if (particles) particles->stop();
}

// Returned by reference, so the layer ends store the new count through it.
int& Decorelvl4::layer() {
    // A scene built without the level's controller counts its layers itself.
    return Lvl4Controller::Instance ? Lvl4Controller::Instance->FillerLyrInt : ownLayers_;
}

// A later start returns at once, so the cone's entrance and the step's start report happen once.
// The resting place kept here is also where coneBack sends the cone.
void Decorelvl4::begin() {
    if (starts() > 1) return;
    playPopOpen();
    initialPos = kDollConeRests;
    tween(cone).anchorMove(initialPos, 0.7f).ease(Ease::Flash).then(call(this, &Decorelvl4::coneArrived));
    cakeSteps::kDecoreLvl4Topping.start();
}

void Decorelvl4::coneArrived() {
    tween(cone).scale(1.1f, 0.25f).ease(Ease::Linear).then([this] { tween(cone).scale(1, 0.15f).ease(Ease::Linear); });
    invoke(&Decorelvl4::offerLayer, 0.5f);
}

void Decorelvl4::offerLayer() {
    setActive(indicatorCone, true);
    setActive(BtnOfConeFiller, true);
    canDownWork = canOnePartDown = true;
    // The number of layers coated is also the index of the next: with one done, highlight 1 runs.
    highlightOnly(BlackLayerAnim, layer());
}

// Piping.

void Decorelvl4::ONFillerDown() {
    // Before the cone is over the cake, or while it goes back between layers, a press does nothing.
    if (!canDownWork || held_) return;
    held_ = true;
    cancelInvoke(&Decorelvl4::offerHandAgain);
    setActive(indicatorCone, false);
    // The cone has already been sent to this layer, so a repeated press goes on with the cream at
    // once.
    if (!canOnePartDown) {
        fill();
        return;
    }
    playClick();
    canOnePartDown = false;
    // The clamp keeps the index within the three places: a count of 1 gives {-151.8, 318.2}.
    const Vec2 at = kDollLayerAt[std::clamp(layer(), 0, int(std::size(kDollLayerAt)) - 1)];
    tween(cone).anchorMove(at, kConeToLayer).ease(Ease::Linear).then([this] {
        // Let go on the way, it waits for the next press over the layer.
        if (held_ && canDownWork) fill();
    });
}

void Decorelvl4::fill() {
    // Letting go and pressing again while the cone is still travelling fills at once, and the
    // move's end then calls this a second time.
    if (filling_) return;
    filling_ = true;
    loop(FillLayerClip, 1);
    emit(Conparticle);
    setActive(ParticleOnDown, true);
    switchAnimator(FillLayerOnCakeAnim, true);
    switchAnimator(FillLayerOnCakeAnimCone, true);
    vibrate(true);
}

void Decorelvl4::OnFillerUp() {
    held_ = false;
    // After a layer's end the animator is already off, and no hand may be scheduled.
    if (!canDownWork) return;
    filling_ = false;
    stopLoop(FillLayerClip);
    halt(Conparticle);
    setActive(ParticleOnDown, false);
    switchAnimator(FillLayerOnCakeAnim, false);
    // The hand comes back to show that holding again goes on with the cream.
    invoke(&Decorelvl4::offerHandAgain, 1);
}

void Decorelvl4::offerHandAgain() {
    // Checked again because a press or the layer's end may have come during the wait.
    if (canDownWork && !held_) setActive(indicatorCone, true);
}

// The layers' ends.

void Decorelvl4::endLayer() {
    // Until offerLayer sets this again, presses and a repeated layer end are ignored.
    canDownWork = false;
    held_ = filling_ = false;
    cancelInvoke(&Decorelvl4::offerHandAgain);
    switchAnimator(FillLayerOnCakeAnim, false);
    setActive(BtnOfConeFiller, false);
    stopLoop(FillLayerClip);
    vibrate(false);
}

void Decorelvl4::ChangeFillerInt() {
    if (!canDownWork) return;
    endLayer();
    halt(Conparticle);
    setActive(ParticleOnDown, false);
    layer() = 1;
    byIndex::setActive(fillayerImage, 0, true);
    // The animator is off by now, so the second layer's state waits for the next fill to switch it
    // on.
    if (FillLayerOnCakeAnim) FillLayerOnCakeAnim->setInteger("fillerInt", 1);
    coneBack(false);
}

void Decorelvl4::ChangeFillerInt_2() {
    if (!canDownWork) return;
    endLayer();
    halt(Conparticle);
    layer() = 2;
    byIndex::setActive(fillayerImage, 1, true);
    if (FillLayerOnCakeAnim) FillLayerOnCakeAnim->setInteger("fillerInt", 2);
    coneBack(false);
}

// The count stays at 2 here, so the look switched on is index 1, the second layer's.
void Decorelvl4::ChangeFillerInt_3() {
    if (!canDownWork) return;
    endLayer();
    // The third layer's own look stays as piped until the finished coat covers the skirt.
    byIndex::setActive(fillayerImage, layer() - 1, true);
    // No index equals -1, so no highlight is left on.
    highlightOnly(BlackLayerAnim, -1);
    coneBack(true);
}

void Decorelvl4::coneBack(bool lastLayer) {
    tween(cone).anchorMove(initialPos, kConeToLayer).ease(Ease::Linear).then([this, lastLayer] {
        if (!lastLayer) {
            offerLayer();
            return;
        }
        setActive(indicatorCone, false);
        canDownWork = false;
        canOnePartDown = true;
        endOfCoating();
    });
}

void Decorelvl4::endOfCoating() {
    vibrate(false);
    tween(cone).anchorMove(kDollConeGone, 0.7f).ease(Ease::Linear).then(call(this, &Decorelvl4::coatShown));
    // Reported as the cone sets off, without waiting for it to be gone.
    cakeSteps::kDecoreLvl4Topping.complete();
}

void Decorelvl4::coatShown() {
    setActive(EndLayer, true);
    play(FinishClip, 0.5f);
    emit(FinishParticle);
    invoke(&Decorelvl4::DotBtnActive, 1);
}

}  // namespace pipkin

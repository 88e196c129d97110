#include "modes/cake/steps/mix_ingredients.h"

#include "modes/cake/controller/game_controller.h"
#include "modes/cake/events/step_report.h"
#include "modes/cake/sound/sound_manager.h"
#include "platform/animator.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/particles.h"

namespace pipkin {
namespace {

/// Held this long, the batter's swirls turn faster; past the second mark the mixing ends once the batter is smooth.
constexpr float kStirredMark = 2, kSmoothMark = 4;
/// How smooth the batter must be to end: of its fade of 5 s, from nothing, this is 4.5 s of holding.
constexpr float kSmoothEnough = 0.9f;
constexpr float kLayerSeconds = 5, kBarSeconds = 6;

void setSwirls(const Refs<Animator>& swirls, int stage, bool activeOnly) {
    each::of(swirls, [=](Animator& swirl) {
        if (!activeOnly || swirl.object().isActiveInTree()) swirl.setInteger("swipInt", stage);
    });
}

}  // namespace

void MixIngredients::begin() {
    if (starts() > 1) return;
    MoveTransform->setAnchoredPosition(MacineInitialPos);
    goOnAfterAd(canInter, &GameController::mixIngredients, 18, hookTo(*this, &MixIngredients::StartFourMove));
    after(0.5f, [this] { activate(ParentOfBar); });
}

void MixIngredients::StartFourMove() {
    if (SoundManager::Instance) SoundManager::Instance->PlaypopupClose();
    cakeSteps::kMixIngredients.start();
    tween(*MoveTransform).anchorMove(FlourTargetPos, 0.25f).ease(Ease::Linear).then([this] {
        tween(*MoveTransform).punchScale({0.035f, 0.06f}, 1, 5, 0.5f);
        PlaySound();
        activate(Indicator);
        for (std::size_t i = 0; i < spinerImages.size() && i < spiner.size(); ++i) {
            if (spinerImages[i]) spinerImages[i]->sprite = spiner[i];
        }
        CandragAble = true;
    });
}

HoldWork MixIngredients::holdWork() const {
    Refs<Animator> animators = FlipAnim;
    animators.insert(animators.end(), FinallayerAnim.begin(), FinallayerAnim.end());
    if (bowlAnim) animators.push_back(bowlAnim);
    return {.animators = animators, .particles = {BowlParticle}};
}

void MixIngredients::onPress() {
    if (!CandragAble || held_) return;
    held_ = true;
    if (Indicator) Indicator->setActive(false);
    offset = object().localPosition() - object().worldToParent(input().pointerWorld());
    each::of(FinallayerAnim, [](Animator& swirl) { swirl.speed = 1; });
    holdWork().run(true);
    loop(MixIngridientsClip, Volume);
    // Each press starts the fades afresh from where they stand, with their whole lengths.
    layer_ = tween(*FinalLayerImage).fade(1, kLayerSeconds).ease(Ease::Linear);
    if (FinalLayerImage2) layer2_ = tween(*FinalLayerImage2).fade(1, kLayerSeconds).ease(Ease::Linear);
    fill_ = tween(*fillbar).fill(1, kBarSeconds).ease(Ease::Linear);
}

void MixIngredients::onDrag() {
    if (!CandragAble || !held_) return;
    // A sound or a splash that has run out starts again while the tool is still held.
    loop(MixIngridientsClip, Volume);
    if (BowlParticle && !BowlParticle->isPlaying()) BowlParticle->play();
    progress();
    followFinger();
}

void MixIngredients::followFinger() {
    const Vec2 at = object().worldToParent(input().pointerWorld()) + offset;
    object().setLocalPosition({std::clamp(at.x, limitXMin, limitXMax), std::clamp(at.y, limitYMin, limitYMax)});
}

void MixIngredients::progress() {
    TimeDoSwip += gameClock().delta;
    if (!OnceDone && TimeDoSwip > kStirredMark) {
        OnceDone = true;
        setSwirls(FinallayerAnim, 1, true);
    }
    // Tested in every held frame past the mark, not once at it: a batter let go of and held again is not yet smooth
    // when the mark passes.
    if (!OnceDone2 && TimeDoSwip > kSmoothMark && FinalLayerImage->color.a >= kSmoothEnough) {
        OnceDone2 = true;
        setSwirls(FinallayerAnim, 2, false);
        after(1.2f, [this] { EndOfMixing(); });
        after(2.2f, [this] { PlayCelebrationParticleAndSound(); });
    }
}

void MixIngredients::onRelease() {
    if (!held_) return;
    held_ = false;
    if (UpNotWortkIfDone) return;
    holdWork().run(false);
    stopLoop(MixIngridientsClip);
    layer_.kill();
    layer2_.kill();
    fill_.kill();
}

void MixIngredients::onUpdate() {
    const Input& now = input();
    if (now.pointerHeld || now.pointerWentDown || now.backPressed) {
        inactivityTime = 0;
        return;
    }
    if (!CandragAble) return;
    inactivityTime += gameClock().delta;
    // A child who has let go for a while is shown again where to hold.
    if (inactivityTime >= inactivityThreshold) {
        activate(Indicator);
        inactivityTime = 0;
    }
}

void MixIngredients::EndOfMixing() {
    UpNotWortkIfDone = true;
    CandragAble = false;
    holdWork().run(false);
    stopLoop(MixIngridientsClip);
    if (Indicator) Indicator->setActive(false);
    Anim->restart();
    if (GrainsParticle) GrainsParticle->play();
    // What little is left of the ingredients goes smooth with the last stir.
    layer_ = tween(*FinalLayerImage).fade(1, 0.2f).ease(Ease::Linear);
    if (FinalLayerImage2) layer2_ = tween(*FinalLayerImage2).fade(1, 0.2f).ease(Ease::Linear);
    fill_ = tween(*fillbar).fill(1, 0.2f).ease(Ease::Linear).then([this] {
        if (AnimFillBar) AnimFillBar->setBool("up", true);
    });
}

void MixIngredients::PlayCelebrationParticleAndSound() {
    celebrate(FlourFinishParticle, ToolFinash, 0.2f);
    cakeSteps::kMixIngredients.complete();
    after(1, [this] { NextStep(); });
}

void MixIngredients::NextStep() {
    activate(PureToBigContainer);
}

void MixIngredients::SpinnerBack() {
    each::of(FlipAnim, [](Animator& animator) { animator.setEnabled(false); });
    for (std::size_t i = 0; i < spinerImages.size() && i < spinerback.size(); ++i) {
        if (spinerImages[i]) spinerImages[i]->sprite = spinerback[i];
    }
}

void MixIngredients::PlaySound() {
    play(ToolTriggerOnBowl);
}

void MixIngredients::ToolOutSound() {
    if (SoundManager::Instance) SoundManager::Instance->PlaypopupClose();
}

}  // namespace pipkin

#include "modes/cake/levels/fondant/dough_steps.h"

#include <utility>

#include "modes/cake/levels/fondant/level_conteroller.h"
#include "platform/animator.h"

namespace pipkin {
namespace {

/// The end of a fondant rolling step: the interstitial when the step may ask for one, or else straight on.
void leaveRolling(bool canInter, std::string_view scene) {
    if (CakeStep::asksForAd(canInter)) {
        CakeStep::leaveThrough(7, scene);
    } else if (LevelConteroller::Instance) {
        LevelConteroller::Instance->LoadNextScene();
    }
}

}  // namespace

void DoughPrePareRub::begin() {
    if (starts() > 1) return;
    start(comeIn());
}

Routine DoughPrePareRub::comeIn() {
    playClick();
    co_await tween(*Rectbowl).anchorMove(Pos, 0.3f).ease(Ease::Linear);
    tapTarget().show(true);
}

void DoughPrePareRub::DropDoeonFlore() {
    if (!tapTarget().shown()) return;
    playClick();
    BowlDropAnim->setEnabled(true);
    tapTarget().show(false);
}

void DoughPrePareRub::PlaySoundOfDrop() {
    play(DropClip, 0.2f);
}

void DoughPrePareRub::PlayOnRub() {
    activate(RubOn);
    if (RubOf) RubOf->setActive(false);
}

Tween DoghDragScripts::slideIn() {
    return tween(*RullerRectTransfrom).anchorMove(Pos, 0.4f).ease(Ease::Linear);
}

void DoghDragScripts::inPlace() {
    if (trails) trails->setActive(false);
    if (FillbarAnim) activate(&FillbarAnim->object());
}

// The bar fills only while the pin is held, as the dough flattens; letting go pauses it with the rolling.
void DoghDragScripts::onPress() {
    DoughRolling::onPress();
    if (held()) DoColorOfFinalLayer();
}

void DoghDragScripts::onRelease() {
    DoughRolling::onRelease();
    if (!ended() && CanDisbale) stopFillAmount();
}

void DoghDragScripts::DoColorOfFinalLayer() {
    if (!fillAmount) return;
    if (std::exchange(filling_, true)) {
        fill_.resume();
        return;
    }
    fill_ = tween(*fillAmount).fill(1, 4).ease(Ease::Linear);
}

void DoghDragScripts::stopFillAmount() {
    fill_.pause();
}

void DoghDragScripts::onEnd() {
    // The rolling ends a little before the bar would; it is full when the dough is flat.
    fill_.kill();
    if (fillAmount) fillAmount->fillAmount = 1;
    if (FillbarAnim) FillbarAnim->setBool("up", true);
}

void DoghDragScripts::EndofGameRubing() {
    leaveRolling(canInter, "FundateCakeDoughOnCake");
}

Tween DoghDragScripts_2::slideIn() {
    return tween(*RullerRectTransfrom).anchorMove(Pos, 0.5f).ease(Ease::OutBack);
}

void DoghDragScripts_2::onEnd() {
    if (FillBarAnim) FillBarAnim->setEnabled(true);
}

void DoghDragScripts_2::EndofGameRubing() {
    leaveRolling(canInter, "FundateCakeDecortionPart");
}

}  // namespace pipkin

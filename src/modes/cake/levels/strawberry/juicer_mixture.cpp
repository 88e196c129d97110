/*
 * Runs the strawberry juicer as a chain of taps and timed routines: a tap handler checks that its
 * button is enabled, withdraws it and starts a routine, and the end of that routine offers the
 * next button. The strawberry phase works differently, repeating drops while the button is held.
 * There the jug's trigger raises strawberryCount through the static instance, the hands' drag sets
 * the x of the next drop, and enough_ closes the phase for good. The waits are tuned to the tweens
 * beside them, so a changed duration usually means changing its neighbour too.
 */
#include "modes/cake/levels/strawberry/juicer_mixture.h"

#include <algorithm>

#include "core/kit/players.h"
#include "modes/cake/events/step_report.h"
#include "modes/cake/sound/sound_manager.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/rigid_body.h"
#include "platform/templates.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

void offer(const Ref<Button>& button, const Ref<Object>& hand, bool on) {
    TapTarget{button, hand}.show(on);
}

void playPopClose() {
    if (SoundManager::Instance) SoundManager::Instance->PlaypopupClose();
}

/// The waiting tool's little settle once it has come: a squash, and back.
Routine settleIn(Object& tool, float first, float second) {
    co_await tween(tool).scale(first, 0.25f).ease(Ease::Linear);
    co_await tween(tool).scale(second, 0.15f).ease(Ease::Linear);
}

}  // namespace

void strawberryMixture::onCreated() {
    if (!instance) instance = this;
    const Vec2 at = Juicer->anchoredPosition();
    Juicer->setAnchoredPosition({-kOffScreenX, at.y});
    offer(strawberryFallingBtn, Indicator, false);
    playPopOpen();
    after(0.1f, [this] { tween(*Juicer).anchorMove(JuicerInitialValue, 0.5f).ease(Ease::OutBack); });
    // The slide starts at 0.1 s and lasts 0.5 s, so the cap is offered at 0.6 s, just as the panel
    // arrives.
    after(0.6f, [this] { showCapButton(); });
}

void strawberryMixture::showCapButton() {
    offer(CapOpenBtn, CapIndicator, true);
}

void strawberryMixture::CapOpenFun() {
    if (!CapOpenBtn->enabled()) return;
    playClick();
    offer(CapOpenBtn, CapIndicator, false);
    CapAnim->setEnabled(true);
    show(StrawberryHoldsHands, true);
    tween(*StrawberryHoldsHands).anchorMove(HandsTargetPosition, 0.7f).ease(Ease::Flash);
    cakeSteps::kStrawberryDrop.start();
    after(0.5f, [this] { offer(strawberryFallingBtn, Indicator, !enough_); });
}

void strawberryMixture::strawberryFallingBtn_Press() {
    if (enough_ || !strawberryFallingBtn->enabled()) return;
    show(Indicator, false);
    // The first strawberry falls at once, since the repeat below first fires after 0.25 s.
    instantiateStrawberries();
    invokeRepeating(&strawberryMixture::instantiateStrawberries, 0.25f, 0.25f);
    vibrate(true);
}

void strawberryMixture::strawberryFallingBtn_Release() {
    cancelInvoke(&strawberryMixture::instantiateStrawberries);
    vibrate(false);
    // Let go too soon, the hint comes back for the next hold.
    if (!enough_ && strawberryFallingBtn->enabled()) show(Indicator, true);
}

void strawberryMixture::instantiateStrawberries() {
    if (enough_) return;
    // The count is tested here and not when a strawberry lands, so the phase ends on a press or a
    // repeat tick. At 10 another strawberry still drops; at 11 the phase closes. Strawberries
    // still in the air are not yet counted, so the jug can end up with more than eleven.
    if (strawberryCount > kEnough) {
        enoughStrawberries();
        return;
    }
    if (strawberryPieces.empty()) return;
    const Node copy = instantiate(rng().pick(strawberryPieces), *strawberryParent);
    copy->setScale(1);
    copy->setLocalPosition({xValueOfStarbry, kDropHeight});
    if (rng().below(0, 2) == 1) {
        if (const Ref<RigidBody2D> body = copy->get<RigidBody2D>()) body->layer = kSecondLayer;
    }
    // The templates are built inactive, so the copy wakes with its place and layer already set.
    copy->setActive(true);
    // The clip is captured by value, so the delayed sound doesn't read it from this object.
    after(0.7f, [clip = StrabryDropClip] {
        if (SoundManager::Instance) SoundManager::Instance->PlaySoundWithClip3(clip, 0.3f);
    });
}

void strawberryMixture::enoughStrawberries() {
    // Set first, because the finger may still be down: a later press then does nothing, and the
    // release leaves the hint hidden.
    enough_ = true;
    vibrate(false);
    cancelInvoke(&strawberryMixture::instantiateStrawberries);
    offer(strawberryFallingBtn, Indicator, false);
    cakeSteps::kStrawberryDrop.complete();
    show(milkObj, true);
    tween(*StrawberryHoldsHands).anchorMove(HandInitialPostion, 0.3f).ease(Ease::Flash);
    playPopOpen();
    start(bringTheMilk());
}

Routine strawberryMixture::bringTheMilk() {
    // Lets the hands finish their 0.3 s trip away before the milk slides in.
    co_await seconds(0.3f);
    co_await tween(*milkObj).localMoveX(298, 0.35f).ease(Ease::OutBack);
    co_await settleIn(*milkObj, 0.96f, 0.94f);
    offer(milkButton, IndicatorMalik, true);
}

void strawberryMixture::milkBtnFun() {
    if (!milkButton->enabled()) return;
    playClick();
    offer(milkButton, IndicatorMalik, false);
    cakeSteps::kMilkPouring.start();
    start(pourTheMilk());
}

Routine strawberryMixture::pourTheMilk() {
    // Not awaited, so the bottle tips while it slides; both take 0.3 s.
    tween(*milkObj).rotate(75, 0.3f);
    co_await tween(*milkObj).localMoveX(333, 0.3f);
    loop(MalikDropClip, 1);
    milkParticles->play();
    co_await seconds(0.3f);
    tween(*cuttingFruitsObj).fade(0.1f, 1.5f).ease(Ease::Linear);
    co_await seconds(0.05f);
    // In the scene this object's own picture is still hidden. Moving it carries up its child, the
    // masked milk, which is what the child sees rising.
    co_await tween(*whiteLayerMilk).localMoveY(-75, 1.5f).ease(Ease::OutCirc);
    start(riseTheMilk());
    milkParticles->stop();
    stopLoop(MalikDropClip);
    co_await seconds(0.7f);
    co_await tween(*milkObj).rotate(0, 0.3f);
    playPopClose();
    co_await tween(*milkObj).localMoveX(736, 0.3f).ease(Ease::InBack);
    start(bringTheSugar());
}

// Swaps the masked milk for the plain one. The plain layer fades in fully before the mask and the
// masked milk go, so the jug never looks empty between them. It runs beside the bottle's exit and
// takes 1 s of the 1.3 s that lasts.
Routine strawberryMixture::riseTheMilk() {
    whiteLayerMilk->get<Graphic>()->setEnabled(true);
    co_await tween(*whiteLayerMilk).fade(1, 1);
    show(spriteMaskMilk, false);
    show(visibleInsideMaskLayer, false);
}

Routine strawberryMixture::bringTheSugar() {
    show(sugarObj, true);
    playPopOpen();
    cakeSteps::kMilkPouring.complete();
    co_await tween(*sugarObj).localMoveX(-265, 0.4f).ease(Ease::OutBack);
    co_await settleIn(*sugarObj, 1.1f, 1);
    offer(sugarButton, IndicatorSuger, true);
    show(milkObj, false);
}

void strawberryMixture::sugarButtonFun() {
    if (!sugarButton->enabled()) return;
    playClick();
    offer(sugarButton, IndicatorSuger, false);
    cakeSteps::kSugarIntoJug.start();
    start(pourTheSugar());
}

// The slide and the tilt run one after the other, so the grains start 0.6 s after the tap. The
// scene's sugar heap starts growing on its own 0.7 s delay from the same tap, so the two timings
// must be kept in step.
Routine strawberryMixture::pourTheSugar() {
    co_await tween(*sugarObj).localMoveX(-212, 0.3f);
    co_await tween(*sugarObj).rotate(-75, 0.3f);
    loop(SurgerDropClip, 1);
    sugarParticles->play();
    co_await seconds(1.5f);
    sugarParticles->stop();
    stopLoop(SurgerDropClip);
    co_await seconds(0.7f);
    co_await tween(*sugarObj).rotate(0, 0.3f);
    cakeSteps::kSugarIntoJug.complete();
    playPopClose();
    co_await tween(*sugarObj).localMoveX(-670, 0.3f).ease(Ease::InBack);
    start(closeTheJug());
}

Routine strawberryMixture::closeTheJug() {
    // The strawberries freeze where they lie.
    for (const Ref<Object>& strawberry : cuttingFruitsObj->children()) {
        // Without body and box the strawberries move only with their parent, which the blending
        // spins and shakes.
        if (const Ref<RigidBody2D> body = strawberry->get<RigidBody2D>()) body->destroy();
        if (const Ref<BoxCollider2D> box = strawberry->get<BoxCollider2D>()) box->destroy();
    }
    // The cap's clip and the tween below both move the cap, so the clip is switched off first.
    CapAnim->setEnabled(false);
    co_await tween(*jugCap).localMoveY(938, 0.35f).ease(Ease::OutCirc);
    offer(JugButton, MachineIndi, true);
    show(sugarObj, false);
}

void strawberryMixture::jugButtonFun() {
    if (!JugButton->enabled()) return;
    playClick();
    show(MachineIndi, false);
    jugShakingAnim->setEnabled(true);
    mixingLayerAnim->object().setActive(true);
    mixingLayerAnim->setEnabled(true);
    loop(JusiceShakeClip, 0.5f);
    // A quarter turn and a half about the upright every hundredth of a second, and a shiver up and down.
    tween(*cuttingFruitsObj).rotateEuler({0, 360, 0}, 0.08f).ease(Ease::Linear).loop(Loop::Restart);
    // The scene rests the pile at 330, so this is a shiver of 8 units up and back.
    tween(*cuttingFruitsObjRect).anchorMoveY(338, 0.02f).ease(Ease::Linear).pingPong();
    vibrate(true);
    JugButton->setEnabled(false);
    cakeSteps::kJuicer.start();
    start(blend());
}

Routine strawberryMixture::blend() {
    co_await tween(*mixingLayerAnim_sprite).fade(1, 0.35f).ease(Ease::Linear);
    // The milk goes only once the swirl has faded in over it.
    show(whiteLayerMilk, false);
    tween(*mixingLayerAnim_sprite).fade(0, 5).ease(Ease::Linear);
    tween(*redLayer).fade(1, 5).ease(Ease::Linear);
    // This and the two fades above all take 5 s, so waiting for one covers all three.
    co_await tween(*cuttingFruitsObj2).scale(0, 5).ease(Ease::Linear);
    endOfBlending();
}

void strawberryMixture::endOfBlending() {
    vibrate(false);
    stopLoop(JusiceShakeClip);
    jugShakingAnim->setEnabled(false);
    FinishParticele->play();
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundWithClip(ToolFinishClip, 0.5f);
    // The shake may stop at a tilt of up to 2 degrees, so the jug is levelled once its animator is
    // off.
    tween(jugShakingAnim->object()).rotate(0, 0.1f);
    invoke(&strawberryMixture::MoveJusiceEnd, 1.2f);
}

void strawberryMixture::MoveJusiceEnd() {
    show(milkObj, false);
    show(sugarObj, false);
    playPopOpen();
    tween(*Juicer).anchorMoveX(kOffScreenX, 0.5f).ease(Ease::InBack);
    cakeSteps::kJuicer.complete();
    // Outlasts the 0.5 s slide by 0.2 s, so the panel has left before the scene does.
    invoke(&strawberryMixture::LoadNextScene, 0.7f);
}

void strawberryMixture::LoadNextScene() {
    leaveThrough(0, SceneName);
}

void colliderScript::onContact(Collider& other) {
    if (other.object().tag != kStrawberryTag || !strawberryMixture::instance) return;
    ++strawberryMixture::instance->strawberryCount;
}

// Records where the finger lands, so the first drag moves the hands by the finger's travel and
// they don't jump to it.
void OnDragScripts::onPress() {
    lastPointer_ = StrawberryHoldsHands->worldToParent(input().pointerWorld()).x;
}

void OnDragScripts::OnDrag() {
    const float pointer = StrawberryHoldsHands->worldToParent(input().pointerWorld()).x;
    const Vec2 at = StrawberryHoldsHands->anchoredPosition();
    const float x = std::clamp(at.x + pointer - lastPointer_, kLeftmost, kRightmost);
    // Stored unclamped. With the hands at 340, a finger move of 30 gives 370, held to 350, yet
    // turning back moves them at once.
    lastPointer_ = pointer;
    StrawberryHoldsHands->setAnchoredPosition({x, at.y});
    // The hands' track and the pile share one origin and scale in the scene, so the hands' x
    // serves unchanged as the drop's local x.
    if (strawberry) strawberry->xValueOfStarbry = x;
}

}  // namespace pipkin

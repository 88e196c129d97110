#include "modes/cake/levels/pancake/pineapple_drop.h"

#include <utility>

#include "modes/cake/controller/game_controller.h"
#include "modes/cake/events/worker_report.h"
#include "modes/cake/levels/pancake/lvl5_controller.h"
#include "platform/animator.h"
#include "platform/graphics.h"
#include "platform/scene.h"

namespace pipkin {

namespace {

/// The protocol's call-back that loads the oven, asked with no ad.
constexpr int kOvenCallBack = 16;
constexpr float kPlateIn = 0, kPlateOut = 16;
constexpr float kTipped = 68;
/// How far the tipped jug sways to the left of its place over the bowl.
constexpr float kSway = 1;

Vec2 placeOf(const Ref<Object>& marker) {
    return marker->position();
}

}  // namespace

void MouseBtnWithBoxCollider::onPress() {
    if (auto* handler = dynamic_cast<IMouseDownHandler*>(mouseDownHandler.get())) handler->OnMouseDownEvent();
}

void PineAppleDrop::begin() {
    if (starts() > 1) return;
    FlourMoveTransform->setPosition(placeOf(FlourInitialPos));
    if (MouseBtnWithBoxCollider) MouseBtnWithBoxCollider->setHandler(*this);
    start(arrive());
}

Routine PineAppleDrop::arrive() {
    co_await seconds(0.25f);
    Lvl5Controller::PlayMoveObjctSound();
    tween(*BottomPlateMoveOut).moveX(kPlateIn, 0.75f).ease(Ease::OutBack);
    co_await seconds(1.3f);
    pulse();
    co_await seconds(0.5f);
    if (!FlourIndicator->isActive()) FlourIndicator->setActive(true);
    if (!Dragobejct->isActive()) Dragobejct->setActive(true);
    waiting_ = true;
}

/// The jug swells a little where it waits, to show that it is ready.
void PineAppleDrop::pulse() {
    moveSequence.kill();
    moveSequence = tween(*FlourMoveTransform).scale(1.1f, 0.35f).ease(Ease::InSine).then([this] {
        moveSequence = tween(*FlourMoveTransform).scale(1, 0.25f).ease(Ease::Linear);
    });
}

void PineAppleDrop::FlourBtnClickFun() {
    // One press, once the bowl is in: a press before, or a second one while it pours, would start another pour
    // over the first.
    if (!std::exchange(waiting_, false)) return;
    playClick();
    Dragobejct->setActive(false);
    FlourIndicator->setActive(false);
    start(pourJuice());
}

Routine PineAppleDrop::pourJuice() {
    moveSequence.kill();
    FlourMoveTransform->setScale(Vec2(1));
    Lvl5Controller::PlayMoveObjctSound();
    co_await tween(*FlourMoveTransform).move(placeOf(FlourTargetPos), 0.6f).ease(Ease::OutQuad);
    tween(*FlourMoveTransform).rotate(kTipped, 0.65f).ease(Ease::InBack);
    co_await seconds(0.65f);
    Juglayer->setActive(false);
    JugTigeltLayer->setActive(true);
    BowlPartSceleAnim->setEnabled(true);
    PineAppleParticle->play();
    co_await seconds(0.5f);

    tween(*FlourMoveTransform).moveX(placeOf(FlourTargetPos).x - kSway, 1.5f).ease(Ease::Linear).pingPong();
    after(0.2f, [this] { loop(LiquidDropclip, 1); });
    co_await seconds(0.4f);
    DropImpect->play();
    startFromWorker(cakeSteps::kPineAppleDrop);
    co_await seconds(2.8f);

    tween(*FlourMoveTransform).kill();
    PineAppleParticle->stop();
    DropImpect->stop();
    JugTigeltLayer->setActive(false);
    co_await seconds(0.5f);
    stopLoop(LiquidDropclip);
    co_await seconds(0.5f);
    co_await putBack();
}

Routine PineAppleDrop::putBack() {
    tween(*FlourMoveTransform).rotate(0, 0.35f).delay(0.2f).ease(Ease::InBack);
    co_await seconds(0.5f);
    // The upright jug shows what juice it has left.
    Juglayer->setActive(true);
    Lvl5Controller::PlayMoveObjctSound();
    tween(*FlourMoveTransform).move(placeOf(FlourInitialPos), 0.5f).ease(Ease::InBack);
    co_await seconds(0.5f);
    celebrate(FlourFinishParticle, ToolFinash, 0.2f);
    co_await seconds(1);
    tween(*BottomPlateMoveOut).moveX(kPlateOut, 0.7f).ease(Ease::InBack);
    co_await seconds(0.2f);
    Lvl5Controller::PlayMoveObjctSound();
    completeFromWorker(cakeSteps::kPineAppleDrop);
    co_await seconds(0.75f);
    NextStep();
}

void PineAppleDrop::NextStep() {
    if (canInter && GameController::Instance) {
        GameController::Instance->ShowInterStatialAds(true, kOvenCallBack, false, kNextScene);
        return;
    }
    loadScene(kNextScene);
}

}  // namespace pipkin

/*
 * Turns taps on a ball of mince into a patty and keeps the hint pointed at the next step. A press
 * squashes the ball by one shape, and the third press swaps it for the patty and tells the running
 * scene, which moves the hint on to the carrying. The ball and the scene meet through the scene's
 * static instance.
 */
#include "modes/burger/patty/patty_making.h"

#include "core/dialogs/static_ref.h"
#include "modes/burger/kit/drop_target.h"
#include "platform/platform.h"

namespace pipkin {
namespace {

// One shape per tap, indexed by the count before it goes up, so the rows must keep pace with
// kTaps.
constexpr Vec2 kSquashes[dragS20::kTaps]{{1.3f, 0.9f}, {1.6f, 0.8f}, {1.9f, 0.7f}};
constexpr float kSquashSeconds = 0.3f;

}  // namespace

void burgerTikkiMakingScene::onCreated() {
    instance = this;
    DragSceneController::onCreated();
    parkNextBtn(0.01f);
}

void burgerTikkiMakingScene::onStarted() {
    DragSceneController::onStarted();
    playInvokeRepeating();
}

void burgerTikkiMakingScene::onUpdate() {
    if (hints->indicatorItems.empty()) completeScene();
}

void burgerTikkiMakingScene::onDropAccepted(const Grelvane::TriggerScript& drop) {
    DragSceneController::onDropAccepted(drop);
    if (!drop.IS_SHOW_NEXT_INDI_SUDDEN) return;
    resetTargetPosition();
    playInvokeRepeating();
}

void burgerTikkiMakingScene::onPortionFlat() {
    tapOnItIndicator->setActive(false);
    playInvokeRepeating();
    changeTargetPosition();
}

void dragS20::reportTap(std::string_view detail) const {
    if (const auto scene = burgerTikkiMakingScene::instance) scene->report(name() + "_Tap_Start", detail);
}

void dragS20::onPress() {
    if (StaticRef::isExitPanelOpen()) return;
    // The tap is given back when the squash tween ends, so a quick second tap cannot use up the
    // next shape.
    setTappable(false);
    ActionDownEvent();
    log::info("i m in button down");
    if (!listofsptrue.empty() && !listofthings.empty()) squash();
    if (count >= kTaps) becomePatty();
    each::play(listofaudio);
    each::play(listofparticle);
}

void dragS20::squash() {
    const Vec2 shape = kSquashes[(*count)++];
    tween(*listofthings[0]->parent()).scale(shape, kSquashSeconds).then(call(this, &dragS20::setTappable, true));
    log::info("Count= {}", *count);
    reportTap("Tap_" + std::to_string(*count));
}

void dragS20::becomePatty() {
    if (const auto scene = burgerTikkiMakingScene::instance) scene->onPortionFlat();
    // The next ball counts on from this value, and squash() would read past kSquashes if it stayed
    // at 3.
    count = 0;
    const Ref<Object> ball = listofthings.at(0), patty = listofthings.at(1);
    listofthings.at(2)->get<SpriteRenderer>()->setEnabled(false);
    ball->get<Collider>()->setEnabled(false);
    ball->get<dragS20>()->destroy();
    patty->setActive(true);
    // The patty fades in for 0.3 seconds over the ball, which fades during the next 0.3, so no gap
    // shows between them.
    tween(patty).fade(1, kSquashSeconds);
    tween(ball).fade(0, kSquashSeconds).delay(kSquashSeconds);
}

}  // namespace pipkin

/*
 * Walks the pouring scene through its steps. A sliding grid offers the bowls, the first choice
 * brings in the jug, and animation cues then grow the mince, show the seasoning and bring in the
 * beater. Later, a check on each update aims the hint by the state of the spoon. Hint starts go
 * through playInvokeRepeating(), which drops them while the grid is open, so closing the grid has
 * to start the hint again.
 */
#include "modes/burger/patty/pouring.h"

#include "core/props/props.h"
#include "modes/burger/kit/drop_target.h"
#include "modes/burger/kit/idle_pulse.h"
#include "platform/scene.h"

namespace pipkin::Grelvane {
namespace {

constexpr float kRaisedWorkAreaY = 1.4f;
constexpr float kGridShownY = 168.41f;
constexpr float kSlideSeconds = 0.3f;

void fadeSpecks(const Refs<SpriteRenderer>& specks, float alpha) {
    each::of(specks, [alpha](SpriteRenderer& speck) { tween(speck).fade(alpha, 3); });
}

}  // namespace

void Scene2::onCreated() {
    instance = this;
    // In the grinding scene's place it goes by a key of its own.
    if (activeScene().name == burgerChain::kGrinding.scene) showNextIfPlayed("BurgerSceneNextBtn");
    DragSceneController::onCreated();
}

void Scene2::onStarted() {
    DragSceneController::onStarted();
    each::of(items, hideForPopIn);
    parkNextBtn(0.1f);
    after(1, [this] { openGrid(kSlideSeconds); });
}

void Scene2::onUpdate() {
    // The spoon is watched only until the next button is clicked. After that the pointers are put
    // away, so none is left showing as the scene completes.
    if (!isNextBtnClicked()) return watchSpoon();
    bowlGrid_hand->setActive(false);
    plateIndicator->setActive(false);
    completeScene();
}

void Scene2::watchSpoon() {
    if (!spoon || !spoon->object().isActiveInTree()) return;
    // A full spoon is shown lifted high over the bowl on its way to the plate, not dipped into it again.
    constexpr float kEmptySpoonHop = 1.5f, kFullSpoonHop = 3.4f;
    // The meat's renderer tells a full spoon from an empty one. A full spoon that is still held
    // changes nothing here, and the hint turns to the plate once it is let go.
    if (!spoon_meat->enabled()) {
        plateIndicator->setActive(false);
        hints->jumpHeight = kEmptySpoonHop;
        aimHintAt(kHintAtBowl);
    } else if (spoon->isMouseUp) {
        // This runs on each update, so a hint that is already running must not be started again.
        if (!hints->running()) playInvokeRepeating();
        hints->jumpHeight = kFullSpoonHop;
        setBowlTargetToPlate();
    }
}

void Scene2::selectBowl(Ref<Image> button) {
    static constexpr VesselWords kWords[] = {
        {"Yellow_Bowl_Selected"},
        {"Green_Bowl_Selected", "bowl_1_burger", "Burger_Mixture_Pouring_Green_Bowl"},
        {"Blue_Bowl_Selected", "bowl_2_burger", "Burger_Mixture_Pouring_Blue_Bowl"}};
    // A choice that does not go through leaves the grid open.
    if (!bowls.choose(button, *this, kWords)) return;
    burst(smallParticles);
    bowlGridCloseBtnFun();
}

void Scene2::showTheBowlsGrid() {
    if (bowlGrid->isActive()) return;
    bowlGridBtn->setEnabled(false);
    // Nothing can be dragged while the grid is open, so the hand must not ask for it.
    CancelInvokeRepeating();
    openGrid(0.5f);
    bowlGrid->get<AudioSource>()->play();
}

void Scene2::openGrid(float time) {
    tween(mainObject).localMoveY(kRaisedWorkAreaY, time);
    slideGridIn(bowlGrid, bowlGrid_hand, kGridShownY, time);
}

void Scene2::bowlGridCloseBtnFun() {
    bowlGrid->get<AudioSource>()->play();
    // A choice may come while the grid is still sliding in.
    tween(mainObject).kill();
    tween(mainObject).localMoveY(kWorkAreaY, kSlideSeconds);
    start(closeGrid());

    // The first close brings the jug in, and bringInJug() enables the grid's button when the jug
    // has arrived. Later closes only give the button back.
    if (std::exchange(isGameStarted, true)) {
        bowlGridBtn->setEnabled(true);
    } else {
        start(bringInJug());
    }
}

// The hint is restarted here, not at the choice, since a step that ends while the grid is leaving cannot start it.
Routine Scene2::closeGrid() {
    co_await slideGridOut(bowlGrid, bowlGrid_hand, kGridAwayY, kSlideSeconds);
    // With neither condition true there is nothing to point at, so the hint stays off and a later
    // step starts it.
    const bool jugWaits = minceJug->get<Collider>()->enabled();
    if (isJugWorkingDone || jugWaits) playInvokeRepeating();
}

Routine Scene2::bringInJug() {
    co_await bringInGridButton(bowlGridBtn, -185.4f);
    // The slide is awaited, so the jug is offered only once it stands at kJugX.
    co_await tween(minceJug).localMoveX(kJugX, 0.5f);
    offerItem(minceJug);
    bowlGridBtn->setEnabled(true);
    playInvokeRepeating();
}

Routine Scene2::growMince() {
    bowls.food->setActive(true);
    tween(bowls.food).localMove(kMincePlace, 5);
    tween(bowls.food).scale(kMinceScale, 5);
    // The two growth tweens run for 5 seconds and are not awaited. This fade covers seconds 4 to
    // 4.5, and one more second makes 5.5, so the ingredients pop in after the growth has ended.
    co_await tween(minceImage).fade(1, 0.5f).delay(4);
    co_await seconds(1);
    co_await revealItems();
}

Routine Scene2::revealItems() {
    co_await popInTurn(items);
    co_await seconds(0.3f);
    // The list needs at least three entries. The flag goes up last, so a grid that closes earlier
    // does not start the hint for an ingredient that is not on offer yet.
    offerItem(items.at(2));
    isJugWorkingDone = true;
}

void Scene2::showBlackPeper() {
    fadeSpecks(blackPeper, 1);
}

void Scene2::showSalt() {
    fadeSpecks(salt, 1);
}

void Scene2::fadeOutParticles() {
    fadeSpecks(blackPeper, 0);
    fadeSpecks(salt, 0);
}

void Scene2::callProcessAfterAd() {
    beaterOBJ->setActive(true);
    tween(beaterOBJ).localMoveX(kBeaterX, kSlideSeconds).then(call(this, &Scene2::playInvokeRepeating));
}

void Scene2::playInvokeRepeating() {
    if (!bowlGrid->isActive()) DragSceneController::playInvokeRepeating();
}

void Scene2::onCue(Cue cue) {
    switch (cue) {
        case Cue::StepEnded:
        case Cue::ShowHint: return playInvokeRepeating();
        case Cue::GrowMince: return scaleMinceparticles();
        case Cue::ShowPepper: return showBlackPeper();
        case Cue::ShowSalt: return showSalt();
        case Cue::FadeSpecks: return fadeOutParticles();
        case Cue::BringBeater: return callProcessAfterAd();
        default: return;
    }
}

void Scene2::onDragStart(const Drag& item) {
    // The patty spoon skips the base handling at both ends of a drag, so this test and the one in
    // onDragComplete() must stay the same.
    if (!item.isPattySpoon) DragSceneController::onDragStart(item);
}

void Scene2::onDragComplete(const Drag& item) {
    if (!item.isPattySpoon) DragSceneController::onDragComplete(item);
}

void Scene2::onItemReturned(const Drag& item) {
    if (!item.isJug) playInvokeRepeating();
}

void Scene2::onDropAccepted(const TriggerScript& drop) {
    DragSceneController::onDropAccepted(drop);
    if (!drop.IS_SHOW_NEXT_INDI_SUDDEN) return;
    // The item is looked up by name. If it is not found, has no Drag or is still held, the hint is
    // left as it is.
    const auto met = findObject(drop.child_name);
    const auto drag = met ? met->get<Drag>() : nullptr;
    if (drag && drag->isMouseUp) playInvokeRepeating();
}

}  // namespace pipkin::Grelvane

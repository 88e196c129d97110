/*
 * Gives the burger scenes one life cycle: opening, completing once, and going on or back by the
 * chain's order. Next, or a scene's own call, reaches completeScene, which records the visit at
 * once and leaves through the virtual switchTheScene after the closing effect. The drag controller
 * adds the handling of the hint, and enableNextBtn raises Next when its object wakes.
 */
#include "modes/burger/kit/controller.h"

#include "core/scene_kit.h"
#include "modes/burger/kit/drag.h"
#include "modes/burger/kit/drop_target.h"
#include "modes/burger/kit/scene_buttons.h"

namespace pipkin {

BurgerController::BurgerController(const ChainLink& link) : link_(link) {
    modeWord = link.modeWord;
    sceneWord = link.sceneWord;
}

void BurgerController::wire(const SceneFrame& frame) {
    wireNext(frame);
    frame.back.onClick(this, &BurgerController::goToBackScene);
}

void BurgerController::wireNext(const SceneFrame& frame) {
    useFrame(frame);
    auto& funnel = frame.next.add<Grelvane::nxt_btn>();
    funnel.nxtbtn = frame.next;
    frame.next.onClick(this, &BurgerController::nextBtnFun).onClick(funnel, &Grelvane::nxt_btn::nxt_fun);
}

void BurgerController::onCreated() {
    running = this;
    // Back, or a scene left half-way, would otherwise hand its count on.
    Grelvane::TriggerScript::val = 0;
    showNextIfPlayed(link_.doneKey);
}

void BurgerController::onStarted() {
    report("Start");
}

void BurgerController::showIfStored(std::string_view key, Ref<Object> next) {
    if (next && prefs().getInt(key) == 1) next->setActive(true);
}

void BurgerController::nextBtnFun() {
    // A second tap finds the closing already begun and makes no click.
    if (completeScene()) playClick();
}

bool BurgerController::completeScene() {
    if (!beginClosing()) return false;
    if (hints && hints->voice) hints->voice->setVolume(0);
    // Stored before the wait, so the scene counts as finished even if it is left during the
    // closing effect.
    recordCompletion();
    invoke(&BurgerController::switchTheScene, kClosingSeconds);
    return true;
}

void BurgerController::recordCompletion() const {
    prefs().setInt(link_.doneKey, 1);
    report("Complete");
}

void BurgerController::switchTheScene() {
    switchScene(sceneAfter(link_.scene));
}

void BurgerController::goToBackScene() {
    // From potato cutting this leads to drink making, not to drinking, because kOrder names its
    // own Back for that scene.
    goBack("back_btn_click_" + std::string(link_.doneKey), sceneBefore(link_.scene));
}

void DragSceneController::onCreated() {
    // This running hides the base class's own, so both must be set: each live() reads a different
    // one.
    running = this;
    BurgerController::onCreated();
}

void DragSceneController::onDragStart(const Grelvane::Drag& item) {
    report(item.name() + "_drag_Start");
}

void DragSceneController::onDragComplete(const Grelvane::Drag& item) {
    report(item.name() + "_drag_Complete");
}

void DragSceneController::onDropAccepted(const Grelvane::TriggerScript&) {
    CancelInvokeRepeating();
    removeTheItemIndicatorFromList();
}

void DragSceneController::removeTheItemIndicatorFromList() {
    // Tested before the base call, so a removal that empties the list leaves the voice on and a
    // later one mutes it.
    if (hints && hints->indicatorItems.empty() && hints->voice) hints->voice->setVolume(0);
    BurgerController::removeTheItemIndicatorFromList();
}

void enableNextBtn::onStarted() {
    if (nextBtn->isActive()) return;
    // The work is done, so a later visit shows Next at once.
    if (const auto scene = BurgerController::live()) prefs().setInt(scene->link().doneKey, 1);
    raiseNextButton(nextBtn, y_value);
}

Node nextButtonRaiser(const SceneFrame& frame) {
    const Node raiser = frame.world.child("next button raiser").inactive();
    auto& reveal = raiser.add<enableNextBtn>();
    reveal.nextBtn = frame.next.audio("common/whoosh");
    reveal.y_value = frame.next->anchoredPosition().y;
    return raiser;
}

}  // namespace pipkin

/*
 * Opens and closes the knife grid and keeps the kitchen and the hint in step with it. Opening
 * stops the hint and raises the kitchen; a choice closes the grid, and lowerTheKitchen then brings
 * the kitchen down, offers the knife and starts the hint again. Once the knife has been dropped,
 * isCutting keeps the grid from opening and that restart from happening.
 */
#include "modes/burger/fries/potato_cutting.h"

#include "core/props/rewarded_lock.h"
#include "core/scene_kit.h"
#include "modes/burger/kit/drop_target.h"
#include "modes/burger/kit/idle_pulse.h"

namespace pipkin {
namespace Grelvane {
namespace {

constexpr Vec2 kKitchenRaised{0, 256};

}  // namespace

void Scene1::onCreated() {
    instance = this;
    PotatoSceneController::onCreated();
}

void Scene1::onStarted() {
    PotatoSceneController::onStarted();
    showIfStored("nxtbtn1", nxtbtn);
}

void Scene1::knifeOptionFun_1(Ref<Object> button) {
    if (askedForVideo(button, "knifeForFries_1_potato", "Burger_Fries_Cutting_Scene_orange_knife")) return;
    choose(Knife::Orange, "orange_knife_clicked");
}

void Scene1::knifeOptionFun_2(Ref<Object> button) {
    if (askedForVideo(button, "knifeForFries_2_potato", "Burger_Fries_Cutting_Scene_red_knife")) return;
    choose(Knife::Red, "red_knife_clicked");
}

void Scene1::choose(Knife knife, std::string_view word) {
    report(word);
    knives->show(knife);
    closeTheKnifespanel();
}

void Scene1::showTheKnifesGrid() {
    if (isCutting || !knives->open()) return;
    CancelInvokeRepeating();
    tween(BG_Object).anchorMove(kKitchenRaised, KnifePicker::kSlideSeconds);
}

void Scene1::closeTheKnifespanel() {
    if (knives->close()) start(lowerTheKitchen());
}

Routine Scene1::lowerTheKitchen() {
    // A rise that is still running would pull against the way down, so it is killed first.
    tween(BG_Object).kill();
    co_await tween(BG_Object).anchorMove(Vec2(0), KnifePicker::kSlideSeconds);
    offerItem(knifesCollider);
    // The first close waits for the button to come in; later ones find the flag set and go
    // straight on.
    if (!std::exchange(isGameStarted, true)) co_await knives->bringInTheButton();
    // A quick child has the knife at work before the button has landed.
    if (isCutting) co_return;
    knives->knifeSelectBtn->setEnabled(true);
    playInvokeRepeating();
}

void Scene1::onDropAccepted(const TriggerScript& drop) {
    // Drops of other items leave the flag and the hint alone. The indicator is not removed here
    // but at Cue::StepEnded, in onCue.
    if (&drop.object() != &knifesCollider->object()) return;
    isCutting = true;
    CancelInvokeRepeating();
}

void Scene1::onCue(Cue cue) {
    if (cue == Cue::StepEnded) removeTheItemIndicatorFromList();
    PotatoSceneController::onCue(cue);
}

}  // namespace Grelvane

void enableKnifeSelectionForPotato::onStarted() {
    log::info("Potato Enabled");
    after(0.5f, call(this, &enableKnifeSelectionForPotato::showknifesGrid));
}

void enableKnifeSelectionForPotato::showknifesGrid() {
    const auto scene = Grelvane::Scene1::instance;
    if (!scene) return;
    scene->hints->voice = scene->dragKnifeToCutPotato;
    scene->showTheKnifesGrid();
    scene->removeTheItemIndicatorFromList();
}

}  // namespace pipkin

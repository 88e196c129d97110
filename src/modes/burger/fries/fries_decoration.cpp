/*
 * Takes the fries through plate, box, sauce and powder. Each choice passes `accept`, pops its
 * picture in and unlocks the next category, and the powder brings up the finishing buttons
 * instead. The tick clears the bars away, and delayFun stores the finished mode and leaves.
 */
#include "modes/burger/fries/fries_decoration.h"

#include "core/props/props.h"
#include "core/scene_kit.h"

namespace pipkin {

void Scene13::onCreated() {
    instance = this;
    DecorationController::onCreated();
}

void Scene13::btn_click(int category) {
    // A tap on the open category is neither reported nor handled again.
    if (isOpen(category)) return;
    report(listofbtn[category]->name() + "_clicked");
    openCategory(category);
}

void Scene13::openCategory(int category) {
    DecorationController::openCategory(category);
    mask_1->setActive(category == Sauce);
    mask_2->setActive(category == Sauce);
}

void Scene13::plateBtnFun(Ref<Object> button) {
    index = choiceIndex(button->name).value_or(index);
    if (!accept(*button, "friesDecorationPlate") || index >= plates_options.size()) return;
    plate_obejct->sprite = plates_options[index];
    plate_obejct->setEnabled(true);
    start(popInUntouched(plate_obejct->object()));
    unlock(Box);
}

void Scene13::scrol_fun(Ref<Object> button) {
    valor = choiceIndex(button->name).value_or(valor);
    if (!accept(*button, "friesDecorationALL")) return;
    // The three bars share this handler and one reward name, so the open category decides which
    // list the number refers to.
    if (value == Box) chooseBox();
    if (value == Sauce) chooseSauce();
    if (value == Powder) start(choosePowder());
}

void Scene13::chooseBox() {
    if (valor >= listofFriesBox.size()) return;
    disableAllFriesBoxes();
    start(popInUntouched(listofFriesBox[valor]));
    unlock(Sauce);
}

void Scene13::chooseSauce() {
    if (!listofthings.saucedFries || valor >= sauces_options.size()) return;
    disableAllSouces();
    start(popInUntouched(sauces_options[valor]));
    unlock(Powder);
}

Routine Scene13::choosePowder() {
    if (valor >= listofpowder.size()) co_return;
    if (listofthings.shaker) {
        // It may still be shaking out the last powder.
        listofthings.shaker->setActive(false);
        listofthings.shaker->setActive(true);
    }
    if (!listofthings.powder) co_return;
    listofthings.powder->sprite = listofpowder[valor];
    co_await popInUntouched(listofthings.powder->object());
    if (listofthings.finishingButtons) listofthings.finishingButtons->setActive(true);
}

void Scene13::unlock(Category category) {
    // The button's interactable state records that the category was offered, so changing one's
    // mind about a box does not move the hands again. Plate must not be passed, as the hand before
    // it is switched off: unlock(Box) hides hand 0 and shows hand 1.
    if (listofbtn[category]->interactable) return;
    offerCategory(listofbtn[category], restingScale);
    handIndicators[category - 1]->setActive(false);
    handIndicators[category]->setActive(true);
}

void Scene13::tickBtnFun() {
    constexpr float kBarsAwayX = -930;
    if (!claimTick()) return;
    tween(content_scrollers).anchorMoveX(kBarsAwayX, 0.5f);
    tween(plateObject).localMove(kServedPosition, 0.5f);
}

void Scene13::onCue(Cue cue) {
    if (cue == Cue::FinishScene) nextBtnFun();
}

void Scene13::delayFun() {
    playClick();
    prefs().setInt("isBurgerModeComplete", 1);
    // The qualified call is needed: this class's switchTheScene calls delayFun, so a plain call
    // would recurse without end.
    BurgerController::switchTheScene();
}

}  // namespace pipkin

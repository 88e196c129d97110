/*
 * Pours a drink from one of several machines, adds a straw, and plays the drinking in a second
 * scene. A chosen machine locks the others and trades places with the one behind the glass;
 * toggleGlass then fills the glass, draining it first if it is full, until the EnableDrinkMachines
 * cue unlocks the machines. The result passes to Scene31 through the static juice_sp, strawIndex
 * and isLinesInDrink, which it reads as it is created.
 */
#include "modes/burger/drink/drink.h"

#include "core/props/props.h"
#include "core/props/rewarded_lock.h"
#include "core/scene_kit.h"

namespace pipkin::Grelvane {
namespace {

constexpr float kSlideSeconds = 0.5f;

std::string placementOf(const Object& button) {
    return "Burger_Drink_Making_Scene_" + button.name;
}

}  // namespace

void Scene3::onCreated() {
    instance = this;
    BurgerController::onCreated();
}

void Scene3::onStarted() {
    isLinesInDrink = false;
    BurgerController::onStarted();
    // Has to run before the machines are brought in: it records where each one belongs and then
    // moves it out to x 1500, and bringInTheMachines reads those places by slot.
    getmachinePositions();
    start(bringInTheMachines());
    invoke(&Scene3::showFirstIndicator, 1.63f);
}

void Scene3::getmachinePositions() {
    for (const Machine& machine : machine_objects) {
        drinkingMachinesPos.push_back(machine.button->object().anchoredPosition());
        machine.button->object().setAnchoredPosition({1500, -200});
    }
}

Routine Scene3::bringInTheMachines() {
    // Two machines that traded places in mid-flight would come to rest on top of each other.
    disableAllDrinkBtns();
    for (std::size_t slot = 0; slot < machine_objects.size(); ++slot) {
        tween(machine_objects[slot].button).anchorMove(drinkingMachinesPos[slot], kSlideSeconds);
        machine_objects[slot].button->object().get<AudioSource>()->play();
        co_await seconds(0.2f);
    }
    // The last machine has had 0.2 seconds already, so it gets 0.55 in all, just over the 0.5 that
    // its slide takes.
    co_await seconds(0.35f);
    setMachinesEnabled(true);
}

void Scene3::onUpdate() {
    if (isDrinkClicked) disableIndicator();
    const bool drinkReady = hasChosenDrink_ && !pouring_;
    const bool hasStraw = listofthings.doneBtn->isActive();
    // This hand covers a tap that stopped at the video request: the first indicator is gone by
    // then, but no drink has been chosen.
    machineHand->setActive(isDrinkClicked && !hasChosenDrink_);
    strawHand->setActive(drinkReady && !hasStraw);
    doneHand->setActive(drinkReady && hasStraw);
}

void Scene3::setMachinesEnabled(bool on) {
    for (const Machine& machine : machine_objects) machine.button->setEnabled(on);
}

void Scene3::btn_fun(Ref<Object> button) {
    isDrinkClicked = true;
    if (askedForVideo(button, "drinkFor_burger", placementOf(*button))) return;
    // Only one machine can wait; a later one replaces it. enableAllBtns sends it through here
    // again.
    if (pouring_) {
        waitingMachine_ = button;
        return;
    }
    report(button->name + "_clicked");
    val = choiceIndex(button->name).value_or(val);
    if (val >= std::ssize(machine_objects)) return;
    disableAllDrinkBtns();
    pouring_ = true;
    // A first tap on "btn_2" finds its machine already behind the glass, so it pours without a
    // slide. A first tap on "btn_0" sets hasChosenDrink_ as well, but goes on to the slide.
    if (!std::exchange(hasChosenDrink_, true) && val == kCentre) return toggleGlass();
    slideToTheCentre(val);
}

void Scene3::slideToTheCentre(int slot) {
    // Both objects are taken before the swap, after which the slots hold each other's machine. The
    // names are swapped too, so that the number in a name still gives the slot: a chosen "btn_0"
    // moves to slot 2 as "btn_2", and the former centre machine becomes "btn_0".
    Object& chosen = machine_objects[slot].button->object();
    Object& former = machine_objects[kCentre].button->object();
    std::swap(machine_objects[slot], machine_objects[kCentre]);
    std::swap(chosen.name, former.name);
    listofthings.twinkle->setEnabled(false);
    if (isJuiceFilled) {
        wait_btn_reverse();
    } else {
        // Reads the machine in the centre slot, so it must come after the swap.
        removeTheLines();
    }
    chosen.get<AudioSource>()->play();
    tween(former).anchorMoveX(chosen.anchoredPosition().x, kSlideSeconds);
    tween(chosen).anchorMoveX(kCentreX, kSlideSeconds).then(call(this, &Scene3::toggleGlass));
}

void Scene3::toggleGlass() {
    if (!std::exchange(isJuiceFilled, false)) return wait_btn();
    wait_btn_reverse();
}

void Scene3::wait_btn() {
    isJuiceFilled = true;
    listofthings.drinkAnimator->setBool("reverseTheJuice", false);
    listofthings.drinkAnimator->setBool("startJuice", true);
    // The same picture goes into the glass and into the static that Scene31 shows.
    juice_sp = listofthings.drink->sprite = machine_objects[kCentre].drink;
    machine_objects[kCentre].pour->play();
}

void Scene3::wait_btn_reverse() {
    listofthings.drinkAnimator->setBool("reverseTheJuice", true);
    invoke(&Scene3::removeTheLines, 0.5f);
    invoke(&Scene3::wait_btn, 0.5f);
}

void Scene3::removeTheLines() {
    isLinesInDrink = bool(machine_objects[kCentre].button->object().get<isRewardedDrink>());
    linesInDrink->setActive(isLinesInDrink);
}

void Scene3::enableAllBtns() {
    // Cleared before the waiting machine is passed on, or btn_fun would only put it back to wait.
    pouring_ = false;
    setMachinesEnabled(true);
    machine_objects[kCentre].button->setEnabled(false);
    celebrate();
    if (waitingMachine_) btn_fun(std::exchange(waitingMachine_, nullptr));
}

void Scene3::celebrate() {
    burst(strawParticles);
    playRandom(particlesSound);
}

void Scene3::straw_fun(Ref<Object> button) {
    strawValor = choiceIndex(button->name).value_or(strawValor);
    if (askedForVideo(button, "strawForDrink_burger", placementOf(*button))) return;
    report(button->name + "_clicked");
    if (strawValor >= std::ssize(straws)) return;
    disableAllStraws();
    celebrate();
    // Set only when a straw is really placed. strawValor already changes on a tap that stops at
    // the video request, so it cannot stand for the straw in the glass.
    strawIndex = strawValor;
    straws[strawValor]->setActive(true);
    listofthings.doneBtn->setActive(true);
}

void Scene3::onCue(Cue cue) {
    if (cue == Cue::EnableDrinkMachines) enableAllBtns();
}

void Scene31::onCreated() {
    BurgerController::onCreated();
    if (*Scene3::juice_sp) listofthings.drink->sprite = Scene3::juice_sp;
    straws.at(Scene3::strawIndex)->setActive(true);
    // Taking the flag also clears it, so the lines are shown for one visit only.
    liningInLiquid->setActive(std::exchange(*Scene3::isLinesInDrink, false));
}

void Scene31::onStarted() {
    BurgerController::onStarted();
    showIfStored("nxtbtn31", listofthings.secondNext);
}

void Scene31::animetrue_fun() {
    listofthings.drinking->setEnabled(true);
    lipAnimation->setEnabled(true);
}

void Scene31::animefalse_fun() {
    listofthings.drinking->setEnabled(false);
    disableLipAnimation();
    drinkingSound->stop();
}

void Scene31::onCue(Cue cue) {
    if (cue == Cue::StopLips) disableLipAnimation();
    if (cue == Cue::FinishScene) nextBtnFun();
}

}  // namespace pipkin::Grelvane

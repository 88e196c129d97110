/*
 * Walks the child through plate, box, sauce and powder, one category button at a time. btn_click
 * opens a category's bar and stores it in value, which scrol_fun reads to decide what a pressed
 * option means; plates have their own handler. The plate, box and sauce choices unlock the next
 * button. Leaving runs from the FinishScene cue through nextBtnFun and the closing effect to
 * delayFun, which marks the mode complete.
 */
#include "modes/burger/fries_decoration.h"

#include "core/props/props.h"
#include "core/rewarded_lock.h"
#include "core/scene_kit.h"

namespace pipkin {
namespace {

constexpr float kPulseSeconds = 0.3f;
constexpr float kPopSeconds = 0.25f;
constexpr float kBarsAwayX = -930;

}  // namespace

void Scene13::onCreated() {
    if (!instance) instance = this;
    BurgerController::onCreated();
}

void Scene13::onStarted() {
    BurgerController::onStarted();
    pulse(kPlate);
    handIndicators[kPlate]->setActive(true);
}

void Scene13::btn_click(int category) {
    const Ref<Object> bar = listofscrol.at(category);
    // A press on the open category changes nothing, so its animation does not restart and no
    // second click is reported.
    if (bar->activeSelf()) return;
    report(listofbtn[category]->name() + "_clicked");
    value = category;

    each::setActive(listofscrol, false);
    each::setActive(listofimg, false);
    mask_1->setActive(category == kSauce);
    mask_2->setActive(category == kSauce);
    stopPulse(category);
    listofimg[category]->setActive(true);
    bar->get<Animator>()->restart();
    bar->setActive(true);
}

bool Scene13::accept(Object& button, std::string_view rewardKey) {
    if (askedForVideo(button, rewardKey, "Burger_Fries_Decoration_Scene_" + button.name)) return false;
    report(button.name + "_clicked");
    smallParticles->play();
    playRandom(kidSound);
    return true;
}

void Scene13::plateBtnFun(Ref<Object> button) {
    // When choiceIndex finds no number, the last index stays. A number past the list, such as 5
    // with five plates, is still reported and cheered by accept but changes no plate.
    index = choiceIndex(button->name).value_or(index);
    if (!accept(*button, "friesDecorationPlate") || index >= plates_options.size()) return;
    stopPulse(kPlate);
    plate_obejct->sprite = plates_options[index];
    plate_obejct->setEnabled(true);
    start(pop(plate_obejct->object()));
    unlock(kBox);
}

void Scene13::scrol_fun(Ref<Object> button) {
    valor = choiceIndex(button->name).value_or(valor);
    if (!accept(*button, "friesDecorationALL")) return;
    markFrameOf(*button);
    // An open plate category matches none of these, since plates come through plateBtnFun.
    if (*value == kBox) chooseBox();
    if (*value == kSauce) chooseSauce();
    if (*value == kPowder) choosePowder();
}

// Not by `selectedObject()`: after a video that is whatever was pressed last, which need not be this option.
void Scene13::markFrameOf(const Object& button) const {
    const Object& frame = *button.parent();
    each::part<Image>(frame.parent()->children(), [&](Image& image) { image.sprite = sp1; });
    if (const auto image = frame.get<Image>()) image->sprite = sp2;
}

void Scene13::chooseBox() {
    if (valor >= listofFriesBox.size()) return;
    disableAllFriesBoxes();
    start(pop(listofFriesBox[valor]));
    unlock(kSauce);
}

void Scene13::chooseSauce() {
    if (!pictureOf(kSaucedFries) || valor >= sauces_options.size()) return;
    disableAllSouces();
    start(pop(sauces_options[valor]));
    unlock(kPowder);
}

void Scene13::choosePowder() {
    if (valor >= listofpowder.size()) return;
    // Without a powder layer nothing pops in, so kAfterPowder stays as it is; kWithPowder appears
    // either way.
    if (const auto layer = pictureOf(kPowderLayer)) {
        layer->sprite = listofpowder[valor];
        start(pop(layer->object(), thing(kAfterPowder)));
    }
    if (const auto companion = thing(kWithPowder)) companion->setActive(true);
}

Routine Scene13::pop(Ref<Object> choice, Ref<Object> thenShow) {
    mainCanvas->raycaster = false;
    co_await popIn(choice, kPopSeconds);
    mainCanvas->raycaster = true;
    if (thenShow) thenShow->setActive(true);
}

void Scene13::unlock(Category category) {
    // Choosing again in an earlier category ends here, so the hand does not jump back. Otherwise
    // unlock(kBox) hides hand 0 and shows hand 1; kPlate must not be passed, as it has no hand
    // before it.
    if (std::exchange(listofbtn[category]->interactable, true)) return;
    pulse(category);
    handIndicators[category - 1]->setActive(false);
    handIndicators[category]->setActive(true);
}

void Scene13::pulse(int category) const {
    tween(listofbtn[category]).scale(1, kPulseSeconds).pingPong();
}

void Scene13::stopPulse(int category) const {
    // A ping-pong left running would fight the move back to the resting scale.
    tween(listofbtn[category]).kill();
    tween(listofbtn[category]).scale(kRestingScale, kPulseSeconds);
}

Ref<Object> Scene13::thing(Thing place) const {
    return std::size_t(place) < listofthings.size() ? listofthings[place] : nullptr;
}

Ref<SpriteRenderer> Scene13::pictureOf(Thing place) const {
    const Ref<Object> found = thing(place);
    return found ? found->get<SpriteRenderer>() : nullptr;
}

void Scene13::tickBtnFun() {
    report("Tick_Btn_Clicked");
    tween(content_scrollers).anchorMoveX(kBarsAwayX, 0.5f);
    tween(plateObject).localMove(kServedPosition, 0.5f);
}

void Scene13::onCue(Cue cue) {
    if (cue == Cue::FinishScene) nextBtnFun();
}

void Scene13::delayFun() {
    playClick();
    prefs().setInt("isBurgerModeComplete", 1);
    // The qualified call matters: the virtual one leads back to delayFun and would never end.
    BurgerController::switchTheScene();
}

}  // namespace pipkin

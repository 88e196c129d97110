/*
 * Takes the child through the cone machine, each step opening the next. Taps arrive as named
 * messages or direct calls, and colliders switched on and off keep the order: a chosen cone frees
 * the cream button, a chosen cream frees the handle. The chosen indices and pictures go to static
 * storage, where the decoration scene reads them. Pressing the handle starts a chain of delayed
 * calls that fills the cone, stops the machine, records completion and switches the scene.
 */
#include "modes/icecream_donut/cone/cone_making.h"

#include "core/hub/scene_order.h"
#include "core/props/props.h"
#include "core/props/rewarded_lock.h"
#include "core/scene_kit.h"

namespace pipkin {
namespace {

constexpr std::string_view kPlayedKey = "IcecreamMakingScene";

constexpr Color kClear{1, 1, 1, 0};

}  // namespace

void Scene3::onCreated() {
    modeWord = "Icecream_Mode";
    sceneWord = "Cone_Making_Scene";
    showNextIfPlayed(kPlayedKey);
}

void Scene3::onStarted() {
    instance = this;
    dragTheMixtureToScreen->play();
    report("Start");
    keepChosenBowl();
    invoke(&Scene3::offerMachines, 1);
}

void Scene3::onUpdate() {
    // Checked on each update, so a bowl hint that gets switched on while the grid is open
    // disappears again.
    if (icecreamMachineGrid->isActive()) bowl_obj_indicator->setActive(false);
    // Repeated on each update after the click, because a delayed call such as showFirstIndicator
    // may still switch a hint on.
    if (isNextBtnClicked()) {
        firstIndicator->setActive(false);
        bowl_obj_indicator->setActive(false);
        handIndicators->setActive(false);
        dragTheMixtureToScreen->setVolume(0);
    }
}

bool Scene3::onMessage(const Message& message) {
    static constexpr std::pair<std::string_view, void (Scene3::*)()> kTaps[] = {{"cone_btn", &Scene3::cone_btn},
                                                                                {"cream_btn", &Scene3::cream_btn},
                                                                                {"on_btn", &Scene3::on_btn},
                                                                                {"machine_btn", &Scene3::machine_btn}};
    const auto tap = std::ranges::find(kTaps, message.name, [](const auto& entry) { return entry.first; });
    // A name outside the table runs nothing and is reported as not handled.
    if (tap == std::end(kTaps)) return false;
    (this->*tap->second)();
    return true;
}

void Scene3::setActive(std::initializer_list<Slot> slots, bool on) const {
    for (const Slot slot : slots) {
        if (listofthings[slot]) thing(slot).setActive(on);
    }
}

// Unlike setActive, this does not skip empty places: each slot passed must be filled and carry a
// BoxCollider2D.
void Scene3::setTappable(std::initializer_list<Slot> slots, bool on) const {
    for (const Slot slot : slots) thing(slot).get<BoxCollider2D>()->setEnabled(on);
}

void Scene3::keepChosenBowl() {
    const int index = GlobalScript::bowlForIcecreamMixtureIndex;
    const std::array bowls{gameplay_defBowl, gameplay_waterMelonBowl, gameplay_rabbitBowl};
    // The checked lookup comes first, so an index outside 0 to 2 throws before the unchecked one
    // below is reached.
    gameplayBowl = bowls.at(index);
    indicatorSprite->sprite = std::array{defaultBowlIndi, waterMelonBowlIndi, rabbitBowlIndi}[index];
    // Index 1 keeps the watermelon bowl and destroys the other two, so their references must not
    // be used afterwards.
    for (const Ref<Object>& bowl : bowls) bowl == gameplayBowl ? bowl->setActive(true) : bowl->destroy();
}

// The cone and the cream.

void Scene3::cone_btn() {
    report("Cone_Btn_Clicked");
    log::info("i m in cone btn");
    setTappable({ConeButton}, false);
    setActive({ConeButtonHint, CreamButtonHint, SwitchHint}, false);
    setActive({ConePanel}, true);
    // The animator goes off before the colour is cleared, so a clip that drives the colour cannot
    // write it back. cone_selection restarts it.
    thing(Cone).get<Animator>()->setEnabled(false);
    picture(Cone).color = kClear;
    // takeCard cancels this call, so a child who picks a card within the second never sees the
    // hint.
    invoke(&Scene3::showTapToSelect, 1);
}

void Scene3::cream_btn() {
    setTappable({CreamButton}, false);
    setActive({ConeButtonHint, CreamButtonHint, SwitchHint}, false);
    setActive({CreamPanel}, true);
    picture(Cream).color = kClear;
}

/// What choosing any card begins with. False for a locked one; otherwise its index is in `value`.
bool Scene3::takeCard(Object& card, std::string_view rewardKey, Object& cards) {
    // A name without an index keeps the previous one. The index is stored before the lock is
    // checked, so callers use it only after a true result.
    value = choiceIndex(card.name).value_or(value);
    if (askedForVideo(card, rewardKey, "Cone_Making_" + card.name)) return false;

    report(card.name + "_clicked");
    cancelInvoke(&Scene3::showTapToSelect);
    tapToSelectObj->setActive(false);
    playRandom(kidsSound);
    burst(coneAndCreamSelectionPar);
    // With index 2, child 2 gets the chosen background and the others the plain one. The children
    // must therefore stand in index order.
    for (int i = 0; i < cards.childCount(); ++i) cards.child(i).get<Image>()->sprite = i == value ? sp2 : sp1;
    return true;
}

void Scene3::cone_selection(Ref<Object> card) {
    if (!takeCard(*card, "icecreamConeSelection", *PanelConeClick)) return;
    log::info("Inside Click Cone Fun");
    GlobalScript::selectedConeInMaking = value;
    (*arrofsp)[0] = picture(Cone).sprite = listofcone.at(value);
    thing(Cone).get<Animator>()->restart();

    coneIndicator->setActive(true);
    coneHnad->setActive(false);
    setActive({ConeChosen}, true);
    // The cone button stays open for a change of mind, and the cream button opens as the next
    // step.
    setTappable({ConeButton, CreamButton}, true);
    each::showOnly(myCones, value);
    each::showOnly(myCones_ticks, value);
    bounce(myCones[value]);
}

void Scene3::cream_selection(Ref<Object> card) {
    if (!takeCard(*card, "creamConeSelection", *PanelCreamClick)) return;
    // The flavour gets its own copy, because a later tap on a cone card overwrites `value` while
    // machine_btn still needs the cream.
    GlobalScript::selectedCreamInMaking = creamIndex = value;
    (*arrofsp)[1] = picture(Cream).sprite = picture(CreamPreview).sprite = listofcream.at(value);
    picture(CreamPreview).setEnabled(true);

    creamSelectIndicator->setActive(true);
    creamHand->setActive(false);
    setActive({CreamChosen}, true);
    setTappable({CreamButton, Handle}, true);
    each::showOnly(creamConeParticles_tick, value);
    bounce(thing(CreamPreview));
}

void Scene3::flovr_btn() {
    log::info("i m in flovr btn");
}

// The filling.

void Scene3::on_btn() {
    setTappable({OnSwitch, ConeButton, CreamButton}, false);
    setActive({OnSwitch, ConeButtonHint, CreamButtonHint, SwitchHint}, false);
    setActive({RunningState, HandleHint}, true);
    setTappable({Handle}, true);
}

// Starts the filling chain: 1 second until the cream flows, 7 seconds of filling, then 3.5 seconds
// in wait_fun, so the scene changes about 11.5 seconds after the press. The colliders go off
// first, so that further taps do not start a second chain.
void Scene3::machine_btn() {
    report("machine_btn_clicked");
    machineHandleBtn->setActive(false);
    handleIndicator->setActive(false);
    setTappable({ConeButton, CreamButton, Handle}, false);
    setActive({HandleHint, ConeButtonHint, CreamButtonHint}, false);
    iceCreamMachineSound->play();
    thing(HandleLever).get<Animator>()->setEnabled(true);
    creamFilling->sprite = picture(Cream).sprite;
    // The mix gets its hue now but stays invisible until its alpha is raised.
    churnedMixture->color = creamColours.at(creamIndex).withAlpha(0);
    creamConeParticles.at(creamIndex)->setActive(true);
    invoke(&Scene3::startFillingTheCream, 1);
}

void Scene3::startFillingTheCream() {
    icecreamAnimator->setEnabled(true);
    creamFilling->object().get<Animator>()->setEnabled(true);
    invoke(&Scene3::stopConemaking, kFillingSeconds);
}

void Scene3::stopConemaking() {
    iceCreamMachineSound->stop();
    creamConeParticles.at(creamIndex)->get<ParticleSystem>()->stop();
    icecreamAnimator->setBool("coneMakingDone", true);
    off_btn();
    invoke(&Scene3::playEndingParticles, 0.5f);
}

void Scene3::off_btn() {
    setActive({OnSwitch}, true);
    setActive({RunningState, SwitchHint}, false);
    // The way out starts only if completion could be claimed.
    if (claimCompletion()) start(wait_fun());
}

// Leaving.

Routine Scene3::wait_fun() {
    report("Complete");
    // Written before the wait, so leaving during it still counts as played. onCreated passes the
    // same key to showNextIfPlayed.
    prefs().setInt(kPlayedKey, 1);
    co_await seconds(3.5f);
    switchScene(nextScene());
}

void Scene3::nextBtnFun() {
    if (beginClosing()) leaveAfterClosing(nextScene());
}

void Scene3::goToBackScene() {
    goBack("back_btn_click_IcecreamMakingScene", backScene());
}

}  // namespace pipkin

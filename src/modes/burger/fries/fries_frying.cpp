/*
 * Lights the stove, heats the oil against a clock, and then pops in the items to be dragged. The
 * scene ends by itself once no indicator items are left, or earlier through nextBtnFun. Both ways
 * share recordCompletionOnce and the beginClosing check, so a delayed ending that fires after Next
 * does not record or leave a second time.
 */
#include "modes/burger/fries/fries_frying.h"

#include "core/props/props.h"
#include "core/scene_kit.h"
#include "modes/burger/kit/idle_pulse.h"
#include "monetization/idle_countdown.h"

namespace pipkin {
namespace {

constexpr float kPanOnStoveY = 0.2f;
constexpr Vec2 kPlateHint{5.023f, 0.16f};
/// The last item's animation plays in this time.
constexpr float kAdmiringSeconds = 2.5f;

}  // namespace

void Scene12::onStarted() {
    DragSceneController::onStarted();
    each::of(items, hideForPopIn);

    const int played = prefs().getInt("nxtbtn12");
    log::info("scene12 = {}", played);
    if (played == 1) log::info("Scene122 = {}", played);
    showIfStored("nxtbtn12", nxtbtn);
    invoke(&Scene12::showTheStoveButton, 1.3f);
}

void Scene12::showTheStoveButton() {
    stoveIndicator->setActive(true);
    popIn(onOffBtn);
}

void Scene12::onOffBtnFun() {
    // Disabled before anything else, so that a second tap cannot start another heatTheOil.
    onOffBtn->get<Button>()->setEnabled(false);
    stoveIndicator->setActive(false);
    noteTaskComplete();
    report("On_Btn_Clicked");
    start(heatTheOil());
}

Routine Scene12::heatTheOil() {
    co_await seconds(1.5f);
    friesStove->get<AudioSource>()->play();
    co_await tween(friesStove).localMoveY(kPanOnStoveY, 0.5f).ease(Ease::OutBack);
    co_await seconds(1);

    report("Timer_Start");
    co_await clock.run();
    report("Timer_Complete");
    // Fires during the one-second wait below, before the clock slides away.
    invoke(&Scene12::playSmallParticles, 0.5f);
    noteTaskComplete();
    co_await seconds(1);
    co_await clock.slideAway();
    co_await showTheItems();
}

Routine Scene12::showTheItems() {
    co_await seconds(0.2f);
    co_await popInTurn(items);
    co_await seconds(0.3f);
    // Needs at least one item, and waits until all have popped in before the first is offered.
    Grelvane::offerItem(items.front());
    hints->begin(0);
}

void Scene12::playSmallParticles() {
    smallParticles->play();
    playRandom(kidsSound);
}

void Scene12::onCue(Cue cue) {
    if (cue == Cue::PlaySmallParticles) playSmallParticles();
    if (cue == Cue::ShowHint) {
        hints->voice = DragFriesToPlate;
        aimHintAt(kPlateHint);
        playInvokeRepeating();
    }
}

void Scene12::onUpdate() {
    // recordCompletionOnce sets isSceneSwitch, so later frames stop here and the delayed ending is
    // scheduled just once.
    if (isSceneSwitch || !hints->indicatorItems.empty()) return;
    recordCompletionOnce();
    invoke(&Scene12::goigToEndSceneNow, kAdmiringSeconds);
}

void Scene12::nextBtnFun() {
    recordCompletionOnce();
    goigToEndSceneNow();
}

void Scene12::recordCompletionOnce() {
    if (!std::exchange(isSceneSwitch, true)) recordCompletion();
}

void Scene12::goigToEndSceneNow() {
    if (!beginClosing()) return;
    playClick();
    leaveAfterClosing(sceneAfter(link().scene));
}

}  // namespace pipkin

/*
 * Leads a frying scene through timed routines and drag callbacks. The stove button brings in the
 * first items, a cue runs the oil clock, and the clock's end brings in the second set. After that
 * the drag and drop overrides move the hint and choose its voice. The update polls the hint list
 * to end the scene, and re-aims the hint by the state of the spoon.
 */
#include "modes/burger/patty/frying.h"

#include "core/props/props.h"
#include "core/scene_kit.h"
#include "modes/burger/kit/drag.h"
#include "modes/burger/kit/drop_target.h"
#include "modes/burger/kit/idle_pulse.h"
#include "monetization/idle_countdown.h"

namespace pipkin {
namespace {

constexpr float kKnobPulseScale = 0.35f;
constexpr float kKnobSeconds = 0.3f;
constexpr Vec2 kIdleSpoonHint{1.13f, 1.4f};
constexpr Vec2 kBusySpoonHint{0.71f, 1.46f};

/// Pops the things in, and when they have settled lets the child take `first`.
Routine layOut(Refs<Object> things, Ref<Object> first) {
    co_await popInTurn(things);
    co_await seconds(0.3f);
    Grelvane::offerItem(first);
}

}  // namespace

void Scene21::onCreated() {
    DragSceneController::onCreated();
    parkNextBtn(0.01f);
}

void Scene21::onStarted() {
    DragSceneController::onStarted();
    invoke(&Scene21::offerTheStoveButton, 1.7f);
    // Both sets are hidden at the start, so that `layOut` can pop them in when their turn comes.
    each::of(items, hideForPopIn);
    each::of(other_items, hideForPopIn);
    showIfStored("nxtbtn21", secondNext);
    tween(onOffBtn).scale(kKnobPulseScale, kKnobSeconds).pingPong();
}

void Scene21::offerTheStoveButton() {
    tapToOnStoveIndicator->setActive(true);
    stove_OnBtn->setActive(true);
}

void Scene21::showTheItmsFun() {
    stove_OnBtn->get<Button>()->setEnabled(false);
    report("On_Btn_Clicked");
    noteTaskComplete();
    fireTheStoveHand->setActive(false);
    // The ping-pong has no end of its own; left running, it would fight the next tween for the
    // knob's scale.
    tween(onOffBtn).kill();
    tween(onOffBtn).scale(kKnobScale, kKnobSeconds);
    start(showTheItems());
}

Routine Scene21::showTheItems() {
    co_await seconds(1);
    // Takes the first entry, so `items` must not be empty.
    co_await layOut(items, items.front());
    prompt(dragPanToStove);
    draggingHand->setActive(true);
}

// Each stage waits for the one before: the clock rings and slides away before the particles burst,
// and the other items follow a second later.
Routine Scene21::heatTheOil() {
    report("Oil_Frying_Start");
    co_await clock.run();
    report("Oil_Frying_Complete");
    noteTaskComplete();
    co_await seconds(1);
    co_await clock.slideAway();
    burst(smallParticles);
    co_await seconds(1);
    co_await showTheOtherItems();
}

Routine Scene21::showTheOtherItems() {
    co_await layOut(other_items, platePatty->object());
    aimHintAt(kIntoOilHint);
    prompt(putThePattyIntoOil);
}

void Scene21::prompt(Ref<AudioSource> voice) {
    // Set before the repeating starts, so that what repeats is the new line.
    hints->voice = voice;
    playInvokeRepeating();
}

void Scene21::onCue(Cue cue) {
    if (cue == Cue::ShowOilClock) showClockTimer();
    if (cue == Cue::ShowHint) {
        aimHintAt(kIdleSpoonHint);
        prompt(letsPutThePattyIntoPlate);
        // Uses the name stored when the piece went in: an item called "patty" gives
        // "patty_timer_Start" and then "patty_timer_Complete". One name is kept, so the pieces are
        // expected one at a time.
        report(timerPattyName + "_Complete");
    }
}

void Scene21::onDragComplete(const Grelvane::Drag& item) {
    // Other items stop here; the base class hears only of a piece put in its place or picked up by
    // the spoon.
    if (item.isMeat_in_plate || item.isMeat_pick_spoon) DragSceneController::onDragComplete(item);
    if (item.isMeat_in_plate) {
        timerPattyName = item.name() + "_timer";
        report(timerPattyName + "_Start");
    }
}

void Scene21::onItemSettling(Grelvane::TriggerScript& drop) {
    // Without its drag the settled item cannot be picked up again.
    if (const auto drag = drop.object().get<Grelvane::Drag>()) drag->destroy();
    report(drop.name() + "_drag_Complete");
}

void Scene21::onDropAccepted(const Grelvane::TriggerScript& drop) {
    DragSceneController::onDropAccepted(drop);
    if (!drop.IS_SHOW_NEXT_INDI_SUDDEN) return;
    // Zero means that the rule names no position, so the scene's default is used. A target exactly
    // at the origin therefore cannot be asked for.
    if (drop.changeTargetPosition == Vec2(0)) {
        changeTargetPosition();
    } else {
        aimHintAt(drop.changeTargetPosition);
    }
    prompt(drop.isPattySpoon ? putThePattyIntoOil : putOilIntoPan);
}

void Scene21::onUpdate() {
    // Polled on each update, so the second test keeps `completeScene` from being called again once
    // Next counts as clicked.
    if (hints->indicatorItems.empty() && !isNextBtnClicked()) completeScene();
    if (isNextBtnClicked()) tapToOnStoveIndicator->setActive(false);
    followTheSpoon();
}

void Scene21::followTheSpoon() {
    const bool inUse = !isNextBtnClicked() && spoon->object().isActive();
    const bool held = !spoon->isMouseUp, loaded = spoon_meat->enabled();
    plateIndicator->setActive(inUse && held && loaded);
    // Held and loaded, the spoon leaves the hint alone and the plate indicator shows instead. With
    // just one of the two the busy position is used, with neither the idle one. This repeats on
    // each update, so while it applies it overrides an aim set elsewhere.
    if (inUse && !(held && loaded)) aimHintAt(held || loaded ? kBusySpoonHint : kIdleSpoonHint);
}

void friedPatty::onEnabled() {
    constexpr float kSlideSeconds = 0.3f;
    // The start pose is set anew at each enabling, so a piece shown again slides in from the same
    // point instead of resting where it last stopped.
    Node(object()).at(-1.724f, 0.131f).scale(0.83f);
    tween(*this).localMove(kPlace, kSlideSeconds);
    tween(*this).scale(kScale, kSlideSeconds);
}

}  // namespace pipkin

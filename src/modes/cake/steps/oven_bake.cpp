/*
 * Plays the baking scene as a chain in which a tween's end or a timer starts the next stage. It
 * waits for the child twice, for the door press and for the bowl, and `OvenDoorInt` and `bowlIn_`
 * keep those stages in order. Once the baking ends, the clock's exit calls `OvenBtnClick` again,
 * which now takes its other branch and brings the bowl out. `startVibrating` is shared by
 * `StartOven`, `endBaking` and the haptic coroutine, which runs beside the chain.
 */
#include "modes/cake/steps/oven_bake.h"

#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "modes/cake/controller/game_controller.h"
#include "modes/cake/events/step_report.h"
#include "modes/cake/sound/sound_manager.h"
#include "platform/animator.h"
#include "platform/graphics.h"
#include "platform/particles.h"
#include "platform/services/haptics.h"

namespace pipkin {
namespace {

constexpr float kJumpHeight = 300;
constexpr float kInSeconds = 0.7f, kOutSeconds = 0.75f;
/// From the bowl landing in the oven to the clock, and from the clock to the baking.
constexpr float kClockAfter = 0.2f, kOvenAfter = 0.7f;
// The bar is full at 5 s and the baking ends at 5.1 s, so the bar is seen full before it is put
// away.
constexpr float kFillSeconds = 5, kBakeSeconds = 5.1f;
// The countdown runs faster than real time: one shown second goes every 0.55 s, so a bake of 5.1 s
// takes about ten off `LevelTime`.
constexpr float kTickSeconds = 0.55f;

// `play` runs before this returns, so the lambdas may capture by reference. Without a sound
// manager the scene goes on silently.
void withSounds(const std::function<void(SoundManager&)>& play) {
    if (SoundManager::Instance) play(*SoundManager::Instance);
}

void run(const Ref<Animator>& animator, bool on) {
    if (animator) animator->setEnabled(on);
}

}  // namespace

// Fractions are dropped: 65 gives 1 minute and 5 seconds, "01:05", and 59.9 gives "00:59". The
// early return keeps minus signs out of the text.
std::string ovenCountdown(float seconds) {
    if (seconds <= 0) return "00:00";
    return fmt::format("{:02}:{:02}", int(std::floor(seconds / 60)), int(std::floor(std::fmod(seconds, 60.0f))));
}

void OvenBake::begin() {
    // `begin` runs at every enabling, but the bowl must come in only once.
    if (starts() > 1) return;
    invoke(&OvenBake::StartFourMove, 0.4f);
}

void OvenBake::StartFourMove() {
    popOpen();
    tween(*BigBowlOven).anchorMove(BowlonBottom->anchoredPosition(), 0.75f).ease(Ease::OutBack).then([this] {
        // The door takes a press only once the bowl is there to go in.
        if (OvenDoorInt == 0) TapTarget{OvenBtn, OvenDoorIndi}.show(true);
    });
}

void OvenBake::OvenBtnClick() {
    if (OvenDoorInt != 0) {
        openAfterBaking();
        return;
    }
    withSounds([this](SoundManager& sounds) { sounds.PlaySoundWithClip(sounds.OvenDOorClose, 0.5f); });
    show(OvenDoorOpen, true);
    show(OvenDoorClose, false);
    // With the button off, a second press cannot reach the after-baking branch while the bowl is
    // still outside.
    TapTarget{OvenBtn, OvenDoorIndi}.show(false);
    OvenDoorInt = 1;
    show(BowlToOvenIndi, true);
    show(DragObject, true);
    reportCakeAction("OvenDoorOpen", "_OvenDorOpen");
}

void OvenBake::OnDrageOvenUp() {
    // Only the open door takes the bowl, and only once.
    if (bowlIn_ || OvenDoorInt != 1) return;
    // Set before the jump, so that another call during its 0.7 s is turned away.
    bowlIn_ = true;
    show(DragObject, false);
    show(BowlToOvenIndi, false);
    moveSound();
    jumpBowlTo(*OvenBowl, kInSeconds).then([this] {
        withSounds([](SoundManager& sounds) { sounds.PlaySoundWithClip(sounds.OvenDoorOpen, 0.5f); });
        show(OvenDoorOpen, false);
        show(OvenDoorClose, true);
        after(kClockAfter, [this] { clockComes(); });
    });
    cakeSteps::kOvenBake.start();
}

// The batter's animation starts here, 0.7 s ahead of the bar, the sounds and the baking timer in
// `StartOven`.
void OvenBake::clockComes() {
    run(ClockMoveAnim, true);
    run(BigBowlAnim, true);
    show(ovenYellowlayer, true);
    show(ParentOfBar, true);
    invoke(&OvenBake::StartOven, kOvenAfter);
}

void OvenBake::StartOven() {
    run(ClockAnimRotateAnim, true);
    run(ClockAnim, true);
    loop(OvenRunClip, 1);
    loop(ClockTickingOven);
    if (OvenParticel) OvenParticel->play();
    invoke(&OvenBake::endBaking, kBakeSeconds);
    // Must be set before the coroutine starts, since its loop tests the flag and would end at
    // once.
    startVibrating = true;
    start(hapticLoop());
    if (fillbar) fill_ = tween(*fillbar).fill(1, kFillSeconds).ease(Ease::Linear);
    // The `isInvoking` test keeps a second call from starting another countdown beside the first.
    if (LevelIndux == 5 && !isInvoking(&OvenBake::TimeIncrease)) {
        invokeRepeating(&OvenBake::TimeIncrease, 0, kTickSeconds);
    }
}

void OvenBake::TimeIncrease() {
    // This may pass below zero; the text then stays at 00:00.
    LevelTime -= 1;
    if (OvenTimerText) OvenTimerText->text = ovenCountdown(LevelTime);
}

void OvenBake::endBaking() {
    if (LevelIndux == 5) cancelInvoke(&OvenBake::TimeIncrease);
    if (FillbarAnim) FillbarAnim->setBool("up", true);
    // Ends `hapticLoop` the next time it tests the flag.
    startVibrating = false;
    stopLoop(OvenRunClip);
    stopLoop(ClockTickingOven);
    run(ClockMoveAnim, false);
    run(ClockAnimRotateAnim, false);
    withSounds([this](SoundManager& sounds) { sounds.PlaySoundWithClip(ClockEndOven, 0.25f); });
    cakeSteps::kOvenBake.complete();
    after(0.3f, [this] {
        withSounds([](SoundManager& sounds) { sounds.PlaypopupClose(); });
        tween(*Clock).anchorMove(ClockBackPos, 0.5f).ease(Ease::InBack).then([this] { OvenBtnClick(); });
    });
}

void OvenBake::openAfterBaking() {
    moveSound();
    show(ovenYellowlayer, false);
    show(OvenDoorOpen, true);
    show(OvenDoorClose, false);
    jumpBowlTo(*BowlonBottom, kOutSeconds).then([this] {
        if (FinishParticel) FinishParticel->play();
        withSounds([this](SoundManager& sounds) { sounds.PlaySoundWithClip(FinishClip, 0.5f); });
        start(leave());
    });
    reportCakeAction("OvenDoorClose", "_OvenDorClose");
}

// The waits follow the bowl's exit: it starts at 1.2 s and takes 0.7 s, and 0.15 + 0.55 s later,
// at 1.9 s, it is gone and the controller is called.
Routine OvenBake::leave() {
    co_await seconds(1.2f);
    tween(*BigBowlOven).anchorMove(BigBowlTargetPos, 0.7f).ease(Ease::InBack);
    co_await seconds(0.15f);
    popOpen();
    co_await seconds(0.55f);
    if (!GameController::Instance || LevelIndux < 1 || LevelIndux > 5) co_return;
    GameController& controller = *GameController::Instance;
    // Even when this is false the call below is made, because it also carries `SceneName`.
    const bool mayShow = LevelIndux != 5 && !controller.OvenAfterinterstitial;
    controller.ShowInterStatialAds(controller.FixedOrVariableAdValue == 0, 6, mayShow, SceneName);
}

// Returns the jump alone, so what callers chain with `then` runs at the landing; the scaling runs
// on its own.
Tween OvenBake::jumpBowlTo(const Object& place, float seconds) const {
    // It takes the place's size in 0.7 both ways; the jump out is a little longer, so it lands full size.
    tween(*BigBowlOven).scale(place.scale(), kInSeconds).ease(Ease::Linear);
    return tween(*BigBowlOven)
        .localJump(place.anchoredPosition(), kJumpHeight, 1, seconds)
        .snapping()
        .ease(Ease::Linear);
}

// Holds only the bar. The timer set in `StartOven` still ends the baking.
void OvenBake::stopFillAmount() {
    fill_.pause();
}

void OvenBake::moveSound() const {
    withSounds([this](SoundManager& sounds) { LevelIndux == 5 ? sounds.PlaypopUpOpen2() : sounds.PlaypopupClose(); });
}

void OvenBake::popOpen() const {
    withSounds([this](SoundManager& sounds) { LevelIndux == 5 ? sounds.PlaypopUpOpen2() : sounds.PlaypopUpOpen(); });
}

Routine OvenBake::hapticLoop() {
    // The setting is read once, so a change during the baking does not affect this loop. Any value
    // but 0 means no pulses.
    if (!GameController::Instance || GameController::Instance->vibrationValue != 0) co_return;
    while (startVibrating) {
        haptics().pulse(Haptics::Impact::Medium);
        co_await nextFrame();
    }
}

}  // namespace pipkin

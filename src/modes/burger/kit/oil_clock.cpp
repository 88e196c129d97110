/*
 * Runs the wait for hot oil: the clock slides in, ticks while its needle turns and then rings. The
 * caller starts run and, when it wants the clock gone, slideAway, because run leaves it on screen.
 */
#include "modes/burger/kit/oil_clock.h"

#include "platform/platform.h"

namespace pipkin {
namespace {

constexpr float kClockX = 520;
constexpr float kShownY = -65;
constexpr float kAwayY = 278;
constexpr float kSlideSeconds = 0.5f;
constexpr float kHeatingSeconds = 5;

}  // namespace

Routine OilClock::run() const {
    pleaseWaitToHeatOil->play();
    co_await tween(clockTimer).anchorMoveY(kShownY, kSlideSeconds);
    clockSound->play();
    heatingParticles->object().setActive(true);
    // Two full turns in 5 seconds at an even speed, 144 degrees a second.
    co_await tween(clockNeedle).rotate(-720, kHeatingSeconds).ease(Ease::Linear);
    clockSound->stop();
    tunSound->play();
    // The needle's parent is the face, so both shake together. The shake is not awaited, so run
    // ends as it begins.
    tween(*clockNeedle->parent()).shakeRotation(14, 0.9f);
}

Tween OilClock::slideAway() const {
    return tween(clockTimer).anchorMoveY(kAwayY, kSlideSeconds);
}

OilClock oilClock(Node canvas, Ref<ParticleSystem> heatingParticles) {
    const Node timer = canvas.child("clockTimer").anchor(Anchor::Top).at(kClockX, kAwayY);
    const Node face = timer.sprite("face", "burger/clock/face").pivotAt(130, 146).at(0, -146);
    return {.clockTimer = timer,
            .clockNeedle = face.sprite("needle", "burger/clock/needle"),
            .clockSound = timer.loopingSound("burger/clock_ticking"),
            .tunSound = timer.sound("burger/clock_ring"),
            .pleaseWaitToHeatOil = timer.sound("burger/say_wait_for_oil"),
            .heatingParticles = heatingParticles};
}

}  // namespace pipkin

/*
 * Sets objects moving with no further calls from outside. Most behaviours here hand one tween to
 * the platform as they start and keep no state of their own. Blinking and sliding run as
 * coroutines instead, and the last two classes rewrite the object's angles in onUpdate.
 */
#include "core/effects/motion_effects.h"

#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "platform/tween.h"

namespace pipkin {

constexpr float kRockDegrees = 5;

void ArrowEffect::onStarted() {
    motion(*this).scaleX(0.98f, 0.1f).atSpeed().ease(Ease::Linear).pingPong();
}

void ScaleBtnEffect::onStarted() {
    motion(*this).scale(1.1f, 0.5f).ease(Ease::OutElastic).pingPong();
}

void BobEffect::onStarted() {
    motion(*this).move(object().position() + offset_, 0.5f).ease(Ease::OutSine).pingPong();
}

void ButtonEffect::onStarted() {
    // Starts at one end of the swing: an object placed at 0 goes from 5 to -5 and back, 10 degrees
    // at 45 a second, about 0.22 seconds each way.
    object().local.euler.z += kRockDegrees;
    motion(*this).rotate(-kRockDegrees, 45).atSpeed().ease(Ease::Linear).pingPong();
}

void LoopRotate::onStarted() {
    // Three whole turns, so from 0 the restart lands on the same angle and no jump shows. One pass
    // takes 1080 / 45 = 24 seconds.
    motion(*this).rotate(-1080, 45).atSpeed().ease(Ease::Linear).loop(Loop::Restart);
}

void Rotation::onStarted() {
    object().local.euler.z += kRockDegrees;
    // Without a loop this ends after about 15000 / 20 = 750 seconds.
    motion(*this).rotate(-15000, 20).atSpeed().ease(Ease::Linear);
}

Routine BlinkEffect::blink() {
    const Ref<SpriteRenderer> sprite = object().get<SpriteRenderer>();
    for (bool shown = false;; shown = !shown) {
        // The first pass hides the sprite. The whole colour is replaced, so a tint set elsewhere
        // does not last.
        sprite->color = Color{}.withAlpha(shown ? 1 : 0);
        co_await seconds(rng().between(0, 1));
    }
}

Routine SlideEffect::slideEffect(float angle, float time, float speed, std::string axis) {
    // Cleared before the first wait, so that code watching the flag does not take an earlier
    // slide's end for this one's.
    isSlideEffectDone = false;
    co_await seconds(0.5f);
    Vec3 angles = object().local.euler;
    (axis == "x" ? angles.x : axis == "y" ? angles.y : angles.z) = angle;
    // With a positive `speed` the same argument is read as degrees a second. The wait before
    // removal is still `time` seconds.
    const Tween swing = motion(*this).rotateEuler(angles, speed > 0 ? speed : time).then(&SlideEffect::rotateDone);
    if (speed > 0) swing.atSpeed();
    co_await seconds(time);
    destroy();
}

void vemlo_rotate::onUpdate() {
    object().local.euler += Vec3(rotate_x, rotate_y, rotate_z) * gameClock().delta;
}

void BillBoard::onUpdate() {
    // Done every frame, since a parent that turns carries this object with it.
    object().local.euler = Vec3(0);
    object().setWorldAngle(0);
}

}  // namespace pipkin

/*
 * Builds tweens from settings held in public fields. The helpers make a tween for their own kind
 * of motion and pass it to the shared run(), which applies the settings and keeps the handle for
 * stop(). The last class does the same work in a coroutine with its own enums.
 */
#include "core/effects/tween_components.h"

#include "platform/log.h"

namespace pipkin {

void Scale_script::onStarted() {
    constexpr float kShakeSeconds = 0.6f;
    if (scale_pos != Vec2(0)) motion(*this).scale(scale_pos, pulseSeconds).ease(Ease::Linear).pingPong();
    if (rot_z != 0) motion(*this).shakeRotation(rot_z, kShakeSeconds).ease(Ease::Linear).pingPong();
}

void TweenHelper::run(Tween started) {
    // Kept so that stop() can kill this tween when the object is disabled.
    running_ = started.ease(EaseType).delay(delay);
    if (loopType != Loop::None) running_.loop(loopType);
    if (toTransform == Direction::From) running_.from();
}

void iTweenMoveHelper::PlayTween() {
    run(islocal ? motion(*this).localMove(EndPoint, time) : motion(*this).move(EndPoint, time));
}

void iTweenMoveHelper::onEnabled() {
    log::info("({}, {})", object().local.position.x, object().local.position.y);
    // Must be read before PlayTween, which may change the position; onDisabled returns to it.
    intial = object().position();
    if (!playOnce) PlayTween();
}

void iTweenMoveHelper::onDisabled() {
    // Stopped first, or the tween could move the object again after the reset.
    stop();
    object().setPosition(intial);
}

void iTweenScaleHelper::onDisabled() {
    stop();
    // The next enabling then grows from this size to EndPoint.
    object().local.scale = {0.1f, 0.1f, 1};
}

Routine Obj_Movement::startWork() {
    // Must stay in the order of `easetype`, whose value is the index; at() throws for a value
    // beyond the table.
    static constexpr std::array kEases{Ease::InBack, Ease::InOutBack, Ease::Linear};
    // waitTime runs out before the tween is made, and `delay` is added to it after that.
    co_await seconds(waitTime);
    const Tween started = beginMotion().delay(delay).ease(kEases.at(std::size_t(EaseType)));
    if (LoopType != looptype::none) started.loop(LoopType == looptype::loop ? Loop::Restart : Loop::PingPong);
}

Tween Obj_Movement::beginMotion() {
    const Tweener own = motion(*this);
    switch (transforms) {
        case TransForm::move: return islocal ? own.localMove({x, y}, time) : own.move({x, y}, time);
        case TransForm::rotateTo: return own.rotate(z, time);
        // Here z is an amount to turn by: z = 90 with time = 45 takes 2 seconds.
        case TransForm::rotateBy: return own.rotate(z, time).relative().atSpeed();
        case TransForm::scale: return own.scale(f_scale, time);
    }
    return {};
}

}  // namespace pipkin

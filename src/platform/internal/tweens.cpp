/*
 * Moves values over time and tells whoever waits when they arrive. advance() steps each live tween
 * that is not held, writes the new value to a property or a callback, and at the end calls the
 * completion and resumes the awaiting task. Finished tweens are only marked, and are erased after
 * the loop, so references to them hold while handlers run.
 */
#include "platform/internal/tweens.h"

#include "platform/internal/systems.h"

namespace pipkin::detail {
namespace {

constexpr float kShakeSwings = 3;

// Counts only the axes in the mask: spans of 3 and 4 on the first two give 5.
float distanceCovered(const TweenState& tween) {
    float squared = 0;
    for (int axis = 0; axis < 4; ++axis) {
        const float span = tween.to[axis] - tween.from[axis];
        if (tween.axes >> axis & 1) squared += span * span;
    }
    return std::sqrt(squared);
}

// Runs once the delay is over, so the start is the value the property has then. The order matters:
// a relative target has to be made absolute before the distance is measured. With `atSpeed`,
// `seconds` holds a speed until here: a distance of 5 at speed 10 becomes 0.5 seconds.
void begin(TweenState& tween) {
    tween.begun = true;
    if (!tween.apply) tween.from = readProperty(*tween.object, tween.property);
    if (tween.relative) tween.to += tween.from;
    if (tween.atSpeed) tween.seconds = tween.seconds > 0 ? distanceCovered(tween) / tween.seconds : 0;
}

void show(const TweenState& tween, float t) {
    const float progress = eased(tween.ease, t);
    Channels value = blend(tween.from, tween.to, progress);
    if (tween.path == TweenState::Path::Jump) {
        // Each hop is a parabola that peaks at `jumpHeight`: with 2 jumps, a progress of 0.25
        // gives a hop of 0.5, and 4 * 0.5 * 0.5 is 1.
        const float hop = wrap(progress * float(tween.jumps), 1);
        value.y += tween.jumpHeight * 4 * hop * (1 - hop);
    } else if (tween.path == TweenState::Path::Shake) {
        // The factor (1 - t) lets the swing die away, so it ends at `from`. It uses plain t, so
        // the ease has no effect here or on a punch.
        value = tween.from + tween.to * (1 - t) * std::sin(t * kShakeSwings * 2 * kPi);
    } else if (tween.path == TweenState::Path::Punch) {
        float swing = std::sin(t * float(tween.vibrations) * 2 * kPi);
        if (swing < 0) swing *= tween.elasticity;
        value = tween.from + tween.to * (1 - t) * swing;
    }
    if (tween.snapping) {
        for (int axis = 0; axis < 4; ++axis) value[axis] = std::round(value[axis]);
    }
    tween.apply ? tween.apply(value.x) : writeProperty(*tween.object, tween.property, value, tween.axes);
}

/// Returns whether the tween has reached its end.
bool step(TweenState& tween, float seconds) {
    // Also the way time passes after the delay: `delay` is then 0, goes negative by the step and
    // is moved into `elapsed`. A delay of 0.01 and a step of 0.016 leave 0.006 elapsed. A step of
    // 0 stops at the next line and shows nothing.
    tween.delay -= seconds;
    if (tween.delay > -kTimeTolerance) return false;
    tween.elapsed -= std::exchange(tween.delay, 0.0f);
    if (!tween.begun) begin(tween);

    bool finished = false;
    if (tween.elapsed + kTimeTolerance >= tween.seconds) {
        finished = tween.passesLeft != kForever && --tween.passesLeft <= 0;
        if (!finished) {
            // The overshoot goes into the next pass: 1.02 of 1 second leaves 0.02.
            tween.elapsed = std::max(0.0f, tween.elapsed - tween.seconds);
            if (tween.loop == Loop::PingPong) tween.backwards = !tween.backwards;
        }
    }
    // The last step uses exactly 1, so the tween lands on its end value, or on its start when
    // running backwards.
    const float t = finished || tween.seconds <= 0 ? 1 : std::min(tween.elapsed / tween.seconds, 1.0f);
    show(tween, tween.backwards ? 1 - t : t);
    return finished;
}

void complete(TweenState& tween) {
    Systems& all = systems();
    // Marked first, so that find() no longer returns this tween to its own completion.
    tween.ended = true;
    if (tween.completion) all.world.guard(tween.object->name, tween.completion);
    if (Task* task = all.scheduler.find(std::exchange(tween.awaitingTask, 0))) all.scheduler.run(*task);
}

bool isHeld(const TweenState& tween) {
    // Tweens in the Transform registry go on while their object is inactive; the others wait.
    return tween.paused || (tween.registry != TweenRegistry::Transform && !tween.object->isActiveInTree());
}

}  // namespace

TweenState& Tweens::add(Object& object, TweenRegistry registry) {
    TweenState& tween = *tweens_.emplace_back(std::make_unique<TweenState>());
    tween.id = ++lastId_;
    tween.object = object;
    tween.registry = registry;
    return tween;
}

TweenState* Tweens::find(std::uint64_t id) const {
    const auto found = std::ranges::lower_bound(tweens_, id, {}, [](const auto& tween) { return tween->id; });
    return found != tweens_.end() && (*found)->id == id && (*found)->alive() ? found->get() : nullptr;
}

void Tweens::kill(TweenState& tween) {
    tween.ended = true;
    // Stops the routine that awaits the tween, where complete() would resume it.
    TaskHandle(std::exchange(tween.awaitingTask, 0)).stop();
}

void Tweens::advance() {
    // Tweens started by a completion wait for the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenState& tween = *tweens_[i];
        if (!tween.alive() || isHeld(tween)) continue;
        const float seconds = tween.unscaled ? kTickSeconds : gameClock().delta;
        // Stays empty when step() throws, which tells a failure from a tween that is merely
        // unfinished.
        std::optional<bool> finished;
        systems().world.guard(tween.object->name, [&] { finished = step(tween, seconds); });
        // One that threw would throw in every frame.
        if (!finished) kill(tween);
        // A handler called within the step may have killed the tween, and then it must not
        // complete.
        if (finished == true && !tween.ended) complete(tween);
    }
    std::erase_if(tweens_, [](const auto& tween) {
        if (tween->alive()) return false;
        // Needed for tweens whose object has gone: nothing has yet stopped the task awaiting them.
        kill(*tween);
        return true;
    });
}

}  // namespace pipkin::detail

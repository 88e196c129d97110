/*
 * Starts tweens and changes their settings by writing to shared TweenState records held by the
 * engine's systems. Each starting call goes through Tweener::add, which ends conflicting motions,
 * makes the record and fills in defaults; jumps, shakes and punches then adjust that record. The
 * caller gets back a Tween, which holds just an id, so each chained setting looks the record up
 * again and does nothing once it is gone. The order of a chain matters where a setting reads or
 * replaces an earlier one, as from() does.
 */
#include "platform/tween.h"

#include <algorithm>
#include <stdexcept>

#include "platform/internal/systems.h"

namespace pipkin {
namespace {

using detail::TweenState;

detail::Tweens& tweens() {
    return detail::systems().tweens;
}

/// Changes a tween's state, if it is still running.
template <class Change>
Tween edit(std::uint64_t id, Change change) {
    // The change runs before edit() returns, which is why callers may capture locals by reference.
    if (TweenState* state = tweens().find(id)) change(*state);
    return Tween(id);
}

// These three are different views of where an object is, so writing one changes what the others
// read.
bool movesObject(Property property) {
    return property == Property::Position || property == Property::LocalPosition ||
           property == Property::AnchoredPosition;
}

// Axes are not compared: a scaleX and a scaleY fight, and so do a localMoveX and an anchorMoveY.
// None never fights, which lets several value() tweens run on one object.
bool wouldFight(Property a, Property b) {
    return a != Property::None && (a == b || (movesObject(a) && movesObject(b)));
}

Channels both(Vec2 value) {
    return {value, 0, 0};
}

// Must follow add(), whose default ease it replaces with an even pace. An ease() chained
// afterwards still wins.
Tween asJump(TweenState& state, float height, int jumps) {
    state.path = TweenState::Path::Jump;
    state.jumpHeight = height;
    state.jumps = jumps;
    state.ease = Ease::Linear;
    return Tween(state.id);
}

// For a shake, and for a punch too, the target that add() stored is the size of the movement and
// not a place to end at.
Tween asShake(TweenState& state) {
    state.path = TweenState::Path::Shake;
    return Tween(state.id);
}

// Out-of-range settings are pulled in: 0 vibrations become 1, and an elasticity of 1.5 becomes 1.
Tween asPunch(TweenState& state, int vibrations, float elasticity) {
    state.path = TweenState::Path::Punch;
    state.vibrations = std::max(1, vibrations);
    state.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return Tween(state.id);
}

}  // namespace

Tween Tween::ease(Ease curve) const {
    return edit(id_, [=](TweenState& state) { state.ease = curve; });
}
Tween Tween::delay(float seconds) const {
    return edit(id_, [=](TweenState& state) { state.delay = seconds; });
}
Tween Tween::atSpeed() const {
    return edit(id_, [](TweenState& state) { state.atSpeed = true; });
}
Tween Tween::relative() const {
    return edit(id_, [](TweenState& state) { state.relative = true; });
}
Tween Tween::unscaled() const {
    return edit(id_, [](TweenState& state) { state.unscaled = true; });
}
Tween Tween::snapping() const {
    return edit(id_, [](TweenState& state) { state.snapping = true; });
}

Tween Tween::loop(Loop kind, int count) const {
    return edit(id_, [=](TweenState& state) {
        state.loop = kind;
        // Without looping there is one pass whatever the count, because the count defaults to
        // kForever, which is -1.
        state.passesLeft = kind == Loop::None ? 1 : count;
    });
}

// Swaps the ends at once, not at the first step. With x at 3 and a target of 10, x becomes 10 now
// and the new target is 3. If the tween is relative with a target of 2, x starts at 5 and returns
// to 3.
Tween Tween::from() const {
    return edit(id_, [](TweenState& state) {
        const Channels present = readProperty(*state.object, state.property);
        // Clears the flag as it reads it, since the new target is an absolute value and must not
        // be offset again. For the same reason relative() has to come before from() in a chain.
        const Channels start = std::exchange(state.relative, false) ? present + state.to : state.to;
        writeProperty(*state.object, state.property, start, state.axes);
        state.to = present;
    });
}

Tween Tween::then(Action completion) const {
    // A second call replaces the first completion. If the tween is already gone, the action is
    // dropped without being run.
    return edit(id_, [&](TweenState& state) { state.completion = std::move(completion); });
}

bool Tween::running() const {
    return tweens().find(id_) != nullptr;
}
void Tween::pause() const {
    edit(id_, [](TweenState& state) { state.paused = true; });
}
void Tween::resume() const {
    edit(id_, [](TweenState& state) { state.paused = false; });
}
void Tween::kill() const {
    edit(id_, detail::Tweens::kill);
}

// Reached only when await_ready() found the tween running, so a finished tween does not suspend
// the routine. The tween keeps the waiting task's id, and the task keeps the point to resume at.
void Tween::await_suspend(Routine::Handle routine) const {
    detail::Task& task = *routine.promise().task;
    task.resumePoint = routine;
    edit(id_, [&](TweenState& state) {
        // A tween has room for one waiting task. An id left by a task that no longer runs may be
        // overwritten.
        if (TaskHandle(state.awaitingTask).running()) throw std::logic_error("two routines await one tween");
        state.awaitingTask = task.id;
    });
}

// Callers set the path, start value or callback on the returned record straight away, before the
// tween takes its first step.
TweenState& Tweener::add(Property property, Channels to, Axes axes, float time) const {
    const bool isMotion = registry_ != TweenRegistry::Transform;
    // Done before the new record exists, which would otherwise match its own property and be
    // killed. Only tweens of the same object and registry are looked at, and Transform tweens are
    // left to overlap.
    tweens().forEachOf(object_, registry_, [&](TweenState& earlier) {
        if (isMotion && wouldFight(earlier.property, property)) detail::Tweens::kill(earlier);
    });
    TweenState& state = tweens().add(object_, registry_);
    state.property = property;
    state.to = to;
    state.axes = axes;
    state.seconds = time;
    state.ease = isMotion ? Ease::OutExpo : Ease::OutQuad;
    return state;
}

Tween Tweener::begin(Property property, Channels to, Axes axes, float time) const {
    return Tween(add(property, to, axes, time).id);
}

// clang-format off
Tween Tweener::move(Vec2 world, float time) const     { return begin(Property::Position, both(world), kAxesXY, time); }
// One-axis forms pass a single number with a mask naming its axis. As Transform tweens, moveX and
// moveY can run side by side; in the other registries the later one ends the earlier.
Tween Tweener::moveX(float x, float time) const       { return begin(Property::Position, Channels(x), kAxisX, time); }
Tween Tweener::moveY(float y, float time) const       { return begin(Property::Position, Channels(y), kAxisY, time); }
Tween Tweener::localMove(Vec2 to, float time) const   { return begin(Property::LocalPosition, both(to), kAxesXY, time); }
Tween Tweener::localMoveX(float x, float time) const  { return begin(Property::LocalPosition, Channels(x), kAxisX, time); }
Tween Tweener::localMoveY(float y, float time) const  { return begin(Property::LocalPosition, Channels(y), kAxisY, time); }
Tween Tweener::anchorMove(Vec2 to, float time) const  { return begin(Property::AnchoredPosition, both(to), kAxesXY, time); }
Tween Tweener::anchorMoveX(float x, float time) const { return begin(Property::AnchoredPosition, Channels(x), kAxisX, time); }
Tween Tweener::anchorMoveY(float y, float time) const { return begin(Property::AnchoredPosition, Channels(y), kAxisY, time); }
Tween Tweener::scale(Vec2 to, float time) const       { return begin(Property::Scale, both(to), kAxesXY, time); }
Tween Tweener::scaleX(float x, float time) const      { return begin(Property::Scale, Channels(x), kAxisX, time); }
Tween Tweener::scaleY(float y, float time) const      { return begin(Property::Scale, Channels(y), kAxisY, time); }
Tween Tweener::rotate(float degrees, float time) const { return begin(Property::Euler, Channels(degrees), kAxisZ, time); }
// Alpha and fill are single numbers, so they travel in the first channel alone.
Tween Tweener::fade(float alpha, float time) const    { return begin(Property::Alpha, Channels(alpha), kAxisX, time); }
Tween Tweener::fill(float amount, float time) const   { return begin(Property::Fill, Channels(amount), kAxisX, time); }
// clang-format on

Tween Tweener::rotateEuler(Vec3 degrees, float time) const {
    return begin(Property::Euler, {degrees, 0}, kAxesXYZ, time);
}

Tween Tweener::tint(Color to, float time) const {
    return begin(Property::Tint, {to.r, to.g, to.b, to.a}, kAllAxes, time);
}

Tween Tweener::jump(Vec2 world, float height, int jumps, float time) const {
    return asJump(add(Property::Position, both(world), kAxesXY, time), height, jumps);
}

Tween Tweener::localJump(Vec2 to, float height, int jumps, float time) const {
    return asJump(add(Property::LocalPosition, both(to), kAxesXY, time), height, jumps);
}

Tween Tweener::anchorJump(Vec2 to, float height, int jumps, float time) const {
    return asJump(add(Property::AnchoredPosition, both(to), kAxesXY, time), height, jumps);
}

Tween Tweener::shakeRotation(float degrees, float time) const {
    return asShake(add(Property::Euler, Channels(degrees), kAxisZ, time));
}

// Counts as a LocalPosition tween, so as a motion it ends any move already running on the object
// in that registry, and a later move ends it.
Tween Tweener::shakePosition(Vec2 amount, float time) const {
    return asShake(add(Property::LocalPosition, both(amount), kAxesXY, time));
}

Tween Tweener::punchPosition(Vec2 punch, float time, int vibrations, float elasticity) const {
    return asPunch(add(Property::LocalPosition, both(punch), kAxesXY, time), vibrations, elasticity);
}

Tween Tweener::punchScale(Vec2 punch, float time, int vibrations, float elasticity) const {
    return asPunch(add(Property::Scale, both(punch), kAxesXY, time), vibrations, elasticity);
}

Tween Tweener::punchRotation(float degrees, float time, int vibrations, float elasticity) const {
    return asPunch(add(Property::Euler, Channels(degrees), kAxisZ, time), vibrations, elasticity);
}

// There is no property to read a starting value from, so it is stored here, and each value goes to
// the callback.
Tween Tweener::value(float from, float to, float time, std::function<void(float)> apply) const {
    TweenState& state = add(Property::None, Channels(to), kAxisX, time);
    state.from = Channels(from);
    state.apply = std::move(apply);
    return Tween(state.id);
}

void Tweener::kill() const {
    tweens().forEachOf(object_, registry_, detail::Tweens::kill);
}

void Tweener::pause() const {
    tweens().forEachOf(object_, registry_, [](TweenState& state) { state.paused = true; });
}

void Tweener::resume() const {
    tweens().forEachOf(object_, registry_, [](TweenState& state) { state.paused = false; });
}

// Paused tweens count as well, since this walks the same set that resume() does.
bool Tweener::any() const {
    bool found = false;
    tweens().forEachOf(object_, registry_, [&](const TweenState&) { found = true; });
    return found;
}

}  // namespace pipkin

#pragma once

#include "platform/ease.h"
#include "platform/object.h"
#include "platform/property.h"
#include "platform/routine.h"
#include "platform/signal.h"

namespace pipkin {

namespace detail {
struct TweenState;
}

enum class Loop : std::uint8_t { None, Restart, PingPong };
inline constexpr int kForever = -1;

/// A running tween. Chain its settings right after starting it:
///
///     tween(bowl).scale(1, 0.5f).ease(Ease::OutBack).then(call(this, &Scene2::pour));
///     co_await tween(door).localMoveX(3, 1).ease(Ease::Linear);
///
/// It reads its starting value at its first step, after any delay, and ends with its object. When it is killed,
/// its completion never runs and a routine that awaits it ends there. A finished one ignores every call.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::uint64_t id) : id_(id) {}

    Tween ease(Ease curve) const;
    Tween delay(float seconds) const;
    /// Each way of a ping-pong counts as one.
    Tween loop(Loop kind, int count = kForever) const;
    Tween pingPong(int count = kForever) const { return loop(Loop::PingPong, count); }
    /// Takes the given time as a speed (lengths or degrees a second) instead.
    Tween atSpeed() const;
    /// Jumps to the given value now and tweens back to the present one.
    Tween from() const;
    /// Takes the given value as an offset from the starting one.
    Tween relative() const;
    /// Runs on the real clock.
    Tween unscaled() const;
    /// Rounds every value it sets to whole units, so that what it moves steps from one to the next.
    Tween snapping() const;
    Tween then(Action completion) const;

    bool running() const;
    void pause() const;
    void resume() const;
    void kill() const;

    bool await_ready() const { return !running(); }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}

private:
    std::uint64_t id_ = 0;
};

/// Which call style started a tween. Each is killed, paused and resumed apart from the others; `Scene` is for the
/// tweens that builders set up on objects (`SceneTween`).
enum class TweenRegistry : std::uint8_t { Transform, Motion, DonutMotion, Feedback, Scene };

/// Starts tweens on one object. Times are in scaled seconds.
class Tweener {
public:
    Tweener(Object& object, TweenRegistry registry) : object_(object), registry_(registry) {}

    Tween move(Vec2 world, float time) const;
    Tween moveX(float x, float time) const;
    Tween moveY(float y, float time) const;
    Tween localMove(Vec2 to, float time) const;
    Tween localMoveX(float x, float time) const;
    Tween localMoveY(float y, float time) const;
    Tween anchorMove(Vec2 to, float time) const;
    Tween anchorMoveX(float x, float time) const;
    Tween anchorMoveY(float y, float time) const;

    /// Arcs of `height` above the straight path, which is taken at an even pace unless an ease is given.
    Tween jump(Vec2 world, float height, int jumps, float time) const;
    Tween localJump(Vec2 to, float height, int jumps, float time) const;
    Tween anchorJump(Vec2 to, float height, int jumps, float time) const;

    Tween scale(Vec2 to, float time) const;
    Tween scale(float to, float time) const { return scale(Vec2(to), time); }
    Tween scaleX(float x, float time) const;
    Tween scaleY(float y, float time) const;

    /// To a local angle about z, by the numbers as they stand: from 0 to 720 is two turns.
    Tween rotate(float degrees, float time) const;
    /// To local angles about all three axes.
    Tween rotateEuler(Vec3 degrees, float time) const;
    /// Wobbles about z by up to `degrees`, dying away, and ends at the angle it began with.
    Tween shakeRotation(float degrees, float time) const;
    Tween shakePosition(Vec2 amount, float time) const;
    /// Flicks by `punch` from where it is and springs back through `vibrations` swings, dying away, to end where it
    /// began. `elasticity` from 0 to 1 is how far each swing back passes the start: not at all, or as far as out.
    Tween punchPosition(Vec2 punch, float time, int vibrations = 10, float elasticity = 1) const;
    Tween punchScale(Vec2 punch, float time, int vibrations = 10, float elasticity = 1) const;
    Tween punchRotation(float degrees, float time, int vibrations = 10, float elasticity = 1) const;

    /// The alpha of the object's canvas group if it has one, otherwise of its sprite, image or text.
    Tween fade(float alpha, float time) const;
    Tween tint(Color to, float time) const;
    /// The fill amount of the object's sprite or image.
    Tween fill(float amount, float time) const;
    /// Any number: `apply` is given each value on the way.
    Tween value(float from, float to, float time, std::function<void(float)> apply) const;

    /// These act on the object's tweens of this style that exist now.
    void kill() const;
    void pause() const;
    void resume() const;
    bool any() const;

private:
    detail::TweenState& add(Property property, Channels to, Axes axes, float time) const;
    Tween begin(Property property, Channels to, Axes axes, float time) const;

    Object& object_;
    TweenRegistry registry_;
};

/// The first call style. It eases quad-out by default and goes on while the object is inactive.
inline Tweener tween(Target target) {
    return {*target, TweenRegistry::Transform};
}

/// The second call style, for idle motion. It eases expo-out by default, holds while the object is inactive, and
/// replaces an earlier motion of the same property.
inline Tweener motion(Target target, TweenRegistry registry = TweenRegistry::Motion) {
    return {*target, registry};
}

}  // namespace pipkin

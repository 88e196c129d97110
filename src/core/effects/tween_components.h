#pragma once

#include "platform/behaviour.h"
#include "platform/tween.h"

namespace pipkin {

/// The idle pulse of a thing that waits to be touched. `motion(object).pause()` holds it while the thing is handled.
class Scale_script : public Behaviour {
public:
    /// The scale to pulse to; zero for no pulse.
    Vec2 scale_pos{0};
    /// The angle to shake by; zero for no shake.
    float rot_z = 0;

protected:
    float pulseSeconds = 0.6f;

private:
    void onStarted() override;
};

/// The settings that the move, rotate and scale helpers share.
class TweenHelper : public Behaviour {
public:
    /// Towards the target, or from it back to the present state.
    enum class Direction { To, From };

    Ease EaseType = Ease::Linear;
    Loop loopType = Loop::None;
    Direction toTransform = Direction::To;
    float time = 1;
    float delay = 0;

protected:
    void run(Tween started);
    void stop() { running_.kill(); }

private:
    Tween running_;
};

/// Moves its object each time it is enabled, and puts it back when it is disabled.
class iTweenMoveHelper : public TweenHelper {
public:
    Vec2 EndPoint{0};
    bool islocal = false;
    /// Waits for `PlayTween` instead.
    bool playOnce = false;

    void PlayTween();

private:
    void onEnabled() override;
    void onDisabled() override;

    Vec2 intial{0};
};

/// Turns its object, once.
class iTweenRotateHelper : public TweenHelper {
public:
    Vec3 EndingRotation{0};

    void PlayTween() { run(motion(*this).rotateEuler(EndingRotation, time)); }

private:
    void onStarted() override { PlayTween(); }
};

/// Scales its object each time it is enabled, and leaves it tiny when it is disabled.
class iTweenScaleHelper : public TweenHelper {
public:
    Vec2 EndPoint{0};

    void PlayTween() { run(motion(*this).scale(EndPoint, time)); }

private:
    void onEnabled() override { PlayTween(); }
    void onDisabled() override;
};

/// Starts one of four motions a while after it is enabled.
class Obj_Movement : public Behaviour {
public:
    enum class looptype { loop, pingPong, none };
    enum class easetype { easeInBack, easeInOutBack, linear };
    enum class TransForm { move, rotateTo, rotateBy, scale };

    float x = 0, y = 0, z = 0;
    /// Seconds, but degrees a second for `rotateBy`.
    float time = 0;
    float delay = 0;
    float waitTime = 0;
    Vec2 f_scale{0};
    bool islocal = false;
    looptype LoopType = looptype::loop;
    easetype EaseType = easetype::easeInBack;
    TransForm transforms = TransForm::move;

private:
    void onEnabled() override { start(startWork()); }
    Routine startWork();
    Tween beginMotion();
};

}  // namespace pipkin

#pragma once

#include "platform/behaviour.h"
#include "platform/per_run.h"

// Small behaviours that make their object move by itself from the moment it starts.

namespace pipkin {

/// Breathes in width, very slightly.
class ArrowEffect : public Behaviour {
    void onStarted() override;
};

/// Springs to a tenth larger and back.
class ScaleBtnEffect : public Behaviour {
    void onStarted() override;
};

/// Bobs by a world offset and back.
class BobEffect : public Behaviour {
protected:
    explicit BobEffect(Vec2 offset) : offset_(offset) {}

private:
    void onStarted() override;

    Vec2 offset_;
};

struct UpArrowEffect : BobEffect {
    UpArrowEffect() : BobEffect({0, 0.2f}) {}
};
struct DownArrowEffect : BobEffect {
    DownArrowEffect() : BobEffect({0, -0.2f}) {}
};
/// For an arrow that points left: it draws back to the right.
struct LeftArrowEffect : BobEffect {
    LeftArrowEffect() : BobEffect({0.2f, 0}) {}
};

/// Rocks five degrees either way.
class ButtonEffect : public Behaviour {
    void onStarted() override;
};

/// Turns clockwise for ever.
class LoopRotate : public Behaviour {
    void onStarted() override;
};

/// Turns slowly clockwise, for longer than anyone watches.
class Rotation : public Behaviour {
    void onStarted() override;
};

/// Shows and hides its sprite at random moments.
class BlinkEffect : public Behaviour {
    void onStarted() override { start(blink()); }
    Routine blink();
};

/// Swings its object about one axis on request, then removes itself.
class SlideEffect : public Behaviour {
public:
    static inline PerRun<bool> isSlideEffectDone{true};

    /// `axis` is "x", "y" or "z". A `speed` above 0 takes the place of `time` for the swing.
    Routine slideEffect(float angle, float time, float speed, std::string axis);
    static void rotateDone() { isSlideEffectDone = true; }
};

/// Spins at a steady rate, in degrees a second.
class vemlo_rotate : public Behaviour {
public:
    float rotate_x = 0, rotate_y = 0, rotate_z = 0;

private:
    void onUpdate() override;
};

/// Stays square to the camera whatever its parents do.
class BillBoard : public Behaviour {
    void onUpdate() override;
};

}  // namespace pipkin

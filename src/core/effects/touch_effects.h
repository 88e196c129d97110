#pragma once

#include "platform/behaviour.h"

namespace pipkin {

/// A set of bits.
enum class SwipeDirection {
    None = 0,
    Left = 1,
    Right = 2,
    Up = 4,
    Down = 8,
    LeftUp = 5,
    LeftDown = 9,
    RightUp = 6,
    RightDown = 10,
};

/// Tells which way the held pointer lies from where it came down.
class Swipe : public Behaviour {
public:
    static inline Ref<Swipe> Instance;

    /// This frame's answer.
    SwipeDirection Direction = SwipeDirection::None;
    /// In pixels.
    float swipeThresholdX = 20;
    float swipeThresholdY = 20;

    bool IsSwiping(SwipeDirection dir) const { return (int(Direction) & int(dir)) == int(dir); }

private:
    void onStarted() override { Instance = this; }
    void onUpdate() override;

    Vec2 touchPosition{0};
};

/// Lets a finger carry its object anywhere, and tells listeners.
class DragDonut : public Behaviour {
public:
    Signal<> ActionDownEvent;
    Signal<> ActionMoveEvent;
    Signal<> ActionUpEvent;

private:
    void onPress() override;
    void onDrag() override;
    void onRelease() override;

    Vec2 offset{0};
};

/// A knob: turns its object with the finger.
class RotateAxix : public Behaviour {
    void onPress() override;
    void onDrag() override;
    float pointerAngle() const;

    float baseAngle = 0;
};

}  // namespace pipkin

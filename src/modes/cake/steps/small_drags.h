#pragma once

#include "core/kit/lists.h"
#include "platform/behaviour.h"

namespace pipkin {

// Small touch behaviours of the batter scenes: a canvas piece that the child drags about and that springs back, a
// tool that tips with the finger, and the rubbing sound of a coating tool on the cake.

/// A canvas piece that follows the finger while dragged and jumps back to its place when let go; it may lean
/// towards the side of the screen it is dragged to.
class GuiDrag : public Behaviour {
public:
    /// Whose position is the place the piece springs back to; unset, it springs back to where it started.
    Ref<Object> Destination;
    /// Dragging is allowed.
    bool isGragalb = true;
    /// May be unset: hidden while the piece is dragged.
    Ref<Object> Indicator;
    /// The piece leans to `LeftAngle` when dragged far enough left, to `rightAngle` far enough right.
    bool isRotateToScreen = false;
    float LeftAngle = 0, rightAngle = 0;

    /// Springs back to where `Destination` is in the world now, rather than to its place among its siblings.
    void ResetInditialPosition();

private:
    void onStarted() override;
    void onPress() override;
    void onDrag() override;
    void onRelease() override;

    Vec2 initialPosition{0};
    /// Where the finger was in the last frame, in the piece's parent's space.
    Vec2 lastPointer_{0};
};

/// A tool that tips with the finger: while held, its angle follows where the finger is across the screen, and when
/// let go it swings back upright.
class Rotate : public Behaviour {
public:
    /// The angle at rest, and how far it tips for each unit of the finger's distance from the middle.
    static constexpr float kRestAngle = 65, kDegreesPerUnit = 20;

    bool rotating() const { return _isRotating; }

private:
    void onStarted() override;
    void onPress() override;
    void onDrag() override;
    void onRelease() override;
    void onDisabled() override;
    void stopRotating();

    bool _isRotating = false;
};

/// The sound and feel of rubbing: while the tool's 2D box touches something tagged "coating", the mode's coating rub
/// loops and the controller vibrates; both stop when it touches none.
class PlaySoundOnTrigger : public Behaviour {
public:
    static constexpr std::string_view kCoatingTag = "coating";

private:
    void onContact(Collider& other) override;
    void onContactEnd(Collider& other) override;
    void onDisabled() override;
    void stopRubbing();

    /// The coating it touches now. A box switched off mid-touch never says that the touch ended, so those are
    /// dropped as they are found.
    Refs<Collider> touching_;
};

}  // namespace pipkin

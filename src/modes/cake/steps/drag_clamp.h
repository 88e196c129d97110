#pragma once

#include "core/kit/lists.h"
#include "platform/behaviour.h"
#include "platform/collider.h"
#include "platform/particles.h"
#include "platform/signal.h"

namespace pipkin {

/// What the coating scenes' press-and-drag tools share: a press on the tool's own 2D box takes it up, it follows the
/// finger, and it springs back to its start when let go. While the box is switched off, presses, drags and
/// releases move nothing.
class SpringBackDrag : public Behaviour {
public:
    /// Switched off when the work is done, which ends the dragging.
    Ref<BoxCollider2D> Collider2d;
    /// The hand, hidden by the first press or drag.
    Ref<Object> Indicator;
    /// What is dragged, and its anchored start.
    Ref<Object> RectPos;
    Vec2 InitialPoition{0};

    /// Run as a drag begins, and as it ends, even once the box is off: for the scene's sounds and hints.
    Signal<> pressed, released;

    /// How long the spring back takes.
    static constexpr float kSpringBack = 0.2f;

    /// Whether a finger holds it now.
    bool held() const { return held_; }

protected:
    bool live() const { return Collider2d && Collider2d->enabled(); }
    /// Where the dragged thing goes for a finger at a world point.
    virtual Vec2 placeFor(Vec2 finger) const { return finger + offset_; }
    virtual void taken() {}
    virtual void followed() {}
    virtual void dropped() {}

private:
    void onPress() override;
    void onDrag() override;
    void onRelease() override;
    void hideIndicator() const;

    /// The dragged thing's position less the finger's at the press.
    Vec2 offset_{0};
    bool held_ = false;
};

/// The coating spatula or spoon, dragged over the cake anywhere on the screen. It reports the coating's start, and
/// shows the coating's particles while it is held.
class DragClamp : public SpringBackDrag {
public:
    /// One per coating colour.
    Refs<Object> DownParticle;
    /// The level design: the doll's (4) has one colour, the first.
    int lvlNo = 0;
    /// Chosen when the spatula starts.
    Ref<Object> CurrentSelectePartice;

private:
    void onStarted() override;
    void taken() override;
    void followed() override;
    void dropped() override;
};

/// The drops that fall from a coating tool's blade while it is held, in the coating's colours, from an area of that
/// many pixels.
ParticleStyle coatingDrips(std::vector<Color> colours, Vec2 area);

/// Drags another object, kept inside a box of world positions.
class DragClampReferenceObj : public SpringBackDrag {
public:
    float limitXMin = 0, limitXMax = 0, limitYMin = 0, limitYMax = 0;

private:
    Vec2 placeFor(Vec2 finger) const override;
};

}  // namespace pipkin

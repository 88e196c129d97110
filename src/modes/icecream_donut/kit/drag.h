#pragma once

#include "core/kit/lists.h"
#include "platform/behaviour.h"
#include "platform/tween.h"

namespace pipkin {

/// Makes an item draggable. Let go anywhere, it flies to its destination, where its `TriggerScript` takes over.
class Drag : public Behaviour {
public:
    Ref<Object> destinationPoint;
    /// The item ignores touches while this is shown.
    Ref<Object> gridObject;
    /// The item's hint hand. With one set, picking the item up tells the scene to hide its hint.
    Ref<Object> indicator;
    Ref<Object> shadowObj;
    /// Emptied at each touch; from the end of the lift it keeps the whole path.
    Ref<TrailRenderer> trailOBJ;
    /// How far the item rides above the finger, in its parent's lengths.
    float up_value = 0.8f;
    /// When set, the item's scale is noted in `GameManager` at each touch.
    Vec2 scale_val{0};

    /// The 3D box at rest, and while held. With the second pair all zero the box never changes.
    Vec2 box_center{0}, box_size{0};
    Vec2 box_center2{0}, box_size2{0};

    // What picking the item up does. Going home undoes it.
    Refs<SpriteRenderer> listofSortingOrder;
    Layer layername = Layer::Layer1;
    Refs<BoxCollider3D> listofbc_true;
    Refs<Object> listofbc_false;
    Refs<SpriteRenderer> listofhand_true;
    Refs<SpriteRenderer> listofhand_false;
    Refs<Object> listofScale_Stop;
    Refs<AudioSource> listofaudio;

    /// The cashier's pen stays where it is let go.
    bool isSignPen = false;
    /// Follows the finger more slowly, and only inside the signature box.
    bool isPenDragging = false;

    Signal<> ActionDownEvent, ActionMoveEvent, ActionUpEvent;

    /// Home, as a local position. Recorded when the item starts.
    Vec2 startPosition{0};
    bool isDragging = true;
    bool isMouseDown = false;

    /// Takes the item out of the hand and sends it home.
    void getBackToPreviosPosition();
    /// A target has taken the item, so the finger no longer has it. Unless the target moves it into place itself,
    /// it finishes its way to the destination.
    void handOver(bool isMovedByTarget);
    void enableColliders() { setBothBoxes(object(), true); }
    void disableColliders() { setBothBoxes(object(), false); }
    /// Lets the trail keep its whole path from here on.
    void disableTraileRender();

private:
    void onStarted() override;
    void onUpdate() override;
    void onPress() override;
    void onDrag() override;
    void onRelease() override;

    bool isBlocked() const;
    void announcePickUp();
    void setHeldEffects(bool held);
    void leaveHand();
    void flyToDestination();
    void putBack();
    void comeToRest();
    Tween travel(Tween next);

    Vec2 pointer() const;

    Vec2 offset{0};
    std::optional<int> currentSortingOrder;
    /// From an accepted touch until the finger lifts or a target takes the item.
    bool isInHand = false;
    /// The lift, the flight or the way home: each replaces the one before.
    Tween journey;
};

}  // namespace pipkin

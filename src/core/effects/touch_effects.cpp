/*
 * Turns pointer input into swipe directions, dragging and turning. Each class notes something when
 * the pointer goes down and measures later frames against it. The dragging and turning handlers
 * ignore input while the exit panel is open.
 */
#include "core/effects/touch_effects.h"

#include "core/dialogs/static_ref.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/ui.h"

namespace pipkin {

namespace {

// Asked on every event, since a panel can open in the middle of a drag.
bool dragIsBlocked() {
    return StaticRef::isExitPanelOpen() || isPointerOverUi();
}

}  // namespace

void Swipe::onUpdate() {
    using enum SwipeDirection;
    // Cleared first, so a frame without a held pointer reports None.
    Direction = None;
    if (input().pointerWentDown) touchPosition = input().pointer;
    if (!input().pointerHeld) return;

    log::info("({}, {})", touchPosition.x, touchPosition.y);
    const Vec2 moved = input().pointer - touchPosition;
    // Each axis adds at most one bit, so opposite directions never meet. A move of (30, -25) with
    // thresholds of 20 gives 2 + 8 = 10, RightDown.
    int bits = 0;
    if (std::abs(moved.x) > swipeThresholdX) bits |= int(moved.x > 0 ? Right : Left);
    if (std::abs(moved.y) > swipeThresholdY) bits |= int(moved.y > 0 ? Up : Down);
    Direction = SwipeDirection(bits);
}

void DragDonut::onPress() {
    if (dragIsBlocked()) return;
    // Keeps the gap between finger and object, so the object does not jump to the finger.
    offset = object().position() - input().pointerWorld();
    ActionDownEvent();
}

void DragDonut::onDrag() {
    if (dragIsBlocked()) return;
    object().setPosition(input().pointerWorld() + offset);
    ActionMoveEvent();
}

void DragDonut::onRelease() {
    if (!dragIsBlocked()) ActionUpEvent();
}

float RotateAxix::pointerAngle() const {
    const Vec2 arm = input().pointerWorld() - object().position();
    return toDegrees(std::atan2(arm.y, arm.x));
}

void RotateAxix::onPress() {
    if (StaticRef::isExitPanelOpen()) return;
    log::info("123");
    // With the finger at 90 degrees and the object at 30 this is 60; a finger moved to 120 then
    // turns the object to 60.
    baseAngle = pointerAngle() - object().worldAngle();
}

void RotateAxix::onDrag() {
    if (!StaticRef::isExitPanelOpen()) object().setWorldAngle(pointerAngle() - baseAngle);
}

}  // namespace pipkin

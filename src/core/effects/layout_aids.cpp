/*
 * Reads the pointer and object positions and writes them to the log, without moving anything.
 */
#include "core/effects/layout_aids.h"

#include "platform/collider.h"
#include "platform/input.h"
#include "platform/log.h"

namespace pipkin {

void collideScript::onUpdate() {
    // Logs on each update while the press lasts, unlike positionGet, which logs once per press.
    if (!input().pointerHeld) return;
    const Vec2 gap = obj->position() - screenToWorld(obj->position());
    log::info("pos= ({}, {}, 10)", gap.x, gap.y);
}

void collideScript::onContact(Collider& other) {
    // Reports just 3D boxes, and just on an object named "car".
    if (other.kind() == Collider::Kind::Box3D && name() == "car") log::info("i m in collider");
}

void positionGet::onUpdate() {
    if (!input().pointerWentDown) return;
    const Vec2 world = input().pointerWorld();
    log::info("position= ({}, {})", world.x, world.y);
}

void WTSP::onStarted() {
    screenXY = worldToScreen(obj->position());
    log::info("obj position= ({}, {})", screenXY.x, screenXY.y);
}

}  // namespace pipkin

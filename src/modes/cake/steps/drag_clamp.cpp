/*
 * Turns touches on a tool into a drag that keeps the grip the finger took, then slides the tool
 * home. The base class handles press, drag and release and calls `taken`, `followed` and `dropped`
 * only while the box is on; the subclasses use these to show particles, or override `placeFor` to
 * limit the place.
 */
#include "modes/cake/steps/drag_clamp.h"

#include <algorithm>

#include "modes/cake/controller/game_controller.h"
#include "modes/cake/events/step_report.h"
#include "modes/cake/sound/sound_manager.h"
#include "platform/input.h"
#include "platform/tween.h"

namespace pipkin {

void SpringBackDrag::onPress() {
    held_ = true;
    if (!live() || !RectPos) return;
    hideIndicator();
    // Keeps the thing from jumping to the finger: pressed at (90, 10) with the thing at (100, 40),
    // the offset is (10, 30), so a finger at (200, 10) puts it at (210, 40).
    offset_ = RectPos->position() - input().pointerWorld();
    pressed();
    taken();
}

void SpringBackDrag::onDrag() {
    if (!live() || !RectPos) return;
    hideIndicator();
    followed();
    RectPos->setPosition(placeFor(input().pointerWorld()));
}

void SpringBackDrag::onRelease() {
    // The scene's loop stops whatever became of the drag.
    if (SoundManager::Instance) SoundManager::Instance->StopSoundWithClipAndLoop();
    // Cleared before `released` runs, so a listener that asks `held()` already gets false.
    held_ = false;
    released();
    if (!live() || !RectPos) return;
    tween(*RectPos).anchorMove(InitialPoition, kSpringBack).ease(Ease::Linear).then([rect = RectPos, this] {
        if (rect) rect->setAnchoredPosition(InitialPoition);
    });
    dropped();
}

void SpringBackDrag::hideIndicator() const {
    if (Indicator && Indicator->isActive()) Indicator->setActive(false);
}

void DragClamp::onStarted() {
    const int colour = lvlNo == 4 || !GameController::Instance ? 0 : GameController::Instance->CoatingLayarParticle;
    // An index outside the list leaves the particle that was already set: with three entries, 3
    // changes nothing.
    if (colour >= 0 && colour < int(DownParticle.size())) CurrentSelectePartice = DownParticle[std::size_t(colour)];
    cakeSteps::kCoating.start();
}

void DragClamp::taken() {
    if (CurrentSelectePartice) CurrentSelectePartice->setActive(true);
}

void DragClamp::followed() {
    if (CurrentSelectePartice && !CurrentSelectePartice->isActive()) CurrentSelectePartice->setActive(true);
}

void DragClamp::dropped() {
    if (CurrentSelectePartice) CurrentSelectePartice->setActive(false);
}

ParticleStyle coatingDrips(std::vector<Color> colours, Vec2 area) {
    return {.art = {"common/particles/dot"},
            .colors = std::move(colours),
            .rate = 18,
            .loop = true,
            .area = area,
            .life = {0.3f, 0.5f},
            .speed = {40, 120},
            .direction = {200, 340},
            .gravity = 500,
            .scale = {0.3f, 0.5f},
            .autoPlay = true};
}

// The limits apply after the offset is added, so they bound the thing and not the finger. Each
// minimum must not exceed its maximum, as `std::clamp` requires.
Vec2 DragClampReferenceObj::placeFor(Vec2 finger) const {
    const Vec2 place = SpringBackDrag::placeFor(finger);
    return {std::clamp(place.x, limitXMin, limitXMax), std::clamp(place.y, limitYMin, limitYMax)};
}

}  // namespace pipkin

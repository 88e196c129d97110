/*
 * Turns touches and contacts into movement, tilt and sound. `GuiDrag` adds up the finger's
 * movements, while `Rotate` works out its angle afresh from where the finger is.
 * `PlaySoundOnTrigger` keeps a list of the boxes it touches and acts when that list stops being
 * empty or becomes empty.
 */
#include "modes/cake/steps/small_drags.h"

#include <algorithm>

#include "modes/cake/controller/game_controller.h"
#include "modes/cake/sound/sound_manager.h"
#include "platform/clock.h"
#include "platform/collider.h"
#include "platform/input.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

/// How far from its parent's middle a leaning piece must be dragged before it leans.
constexpr float kLeanFrom = 100;
/// The share of the way to its lean that a piece turns in a second.
constexpr float kLeanRate = 5;
constexpr float kUprightSeconds = 0.1f;

}  // namespace

void GuiDrag::onStarted() {
    // Without a destination the piece springs back to where it started.
    initialPosition = Destination ? Destination->localPosition() : object().anchoredPosition();
}

void GuiDrag::ResetInditialPosition() {
    if (Destination) initialPosition = Destination->position();
}

void GuiDrag::onPress() {
    // Gives the first drag a fresh starting point; otherwise the piece would jump by the distance
    // from the last touch.
    lastPointer_ = object().worldToParent(input().pointerWorld());
    if (isGragalb && Indicator) Indicator->setActive(false);
}

// The piece moves by as much as the finger, measured in its parent's space, whatever the canvas's scale.
void GuiDrag::onDrag() {
    const Vec2 pointer = object().worldToParent(input().pointerWorld());
    // The pointer is stored even while dragging is not allowed, so allowing it in mid-touch causes
    // no jump.
    const Vec2 moved = pointer - std::exchange(lastPointer_, pointer);
    if (!isGragalb) return;
    object().setAnchoredPosition(object().anchoredPosition() + moved);
    if (!isRotateToScreen) return;
    const float x = object().localPosition().x;
    // Between -100 and 100 the piece keeps the angle it has.
    if (x >= -kLeanFrom && x <= kLeanFrom) return;
    const float lean = x < -kLeanFrom ? LeftAngle : rightAngle;
    // A frame of 0.02 s gives a share of 0.1, so a lean of 30 from 0 turns 3 and then 2.7. The
    // clamp keeps frames longer than 0.2 s from turning past the lean.
    const float share = std::clamp(kLeanRate * gameClock().delta, 0.0f, 1.0f);
    object().local.euler = {0, 0, object().angle() + (lean - object().angle()) * share};
}

void GuiDrag::onRelease() {
    if (!isGragalb) return;
    object().setAnchoredPosition(initialPosition);
    if (Indicator) Indicator->setActive(true);
}

void Rotate::onStarted() {
    object().setAngle(kRestAngle);
}

void Rotate::onPress() {
    _isRotating = true;
    // Tips the tool at once, before the finger has moved: at x = 0.5 the angle is 65 + 10 = 75.
    onDrag();
}

void Rotate::onDrag() {
    if (_isRotating) object().setAngle(kRestAngle + kDegreesPerUnit * input().pointerWorld().x);
}

void Rotate::onRelease() {
    stopRotating();
}

void Rotate::onDisabled() {
    stopRotating();
}

void Rotate::stopRotating() {
    // Only the first call after a press starts the swing, so a release followed by a disabling
    // does not start it twice.
    if (!std::exchange(_isRotating, false)) return;
    tween(object()).rotateEuler({0, 0, kRestAngle}, kUprightSeconds);
}

void PlaySoundOnTrigger::onContact(Collider& other) {
    if (other.object().tag != kCoatingTag) return;
    // Dead boxes go before the emptiness test; one left in the list would keep the next touch from
    // starting the sound.
    std::erase_if(touching_, [](const Ref<Collider>& box) { return !box || !box->isLive(); });
    const bool first = touching_.empty();
    if (std::ranges::find(touching_, Ref<Collider>(&other)) == touching_.end()) touching_.emplace_back(&other);
    if (!first) return;
    if (SoundManager::Instance) SoundManager::Instance->PlayCoatingRubSound();
    if (GameController::Instance) GameController::Instance->PlayHaptic();
}

void PlaySoundOnTrigger::onContactEnd(Collider& other) {
    if (other.object().tag != kCoatingTag) return;
    std::erase_if(touching_,
                  [&](const Ref<Collider>& box) { return !box || !box->isLive() || box == Ref<Collider>(&other); });
    // Leaving one of two touched boxes keeps the rubbing going; leaving the second stops it.
    if (touching_.empty()) stopRubbing();
}

void PlaySoundOnTrigger::onDisabled() {
    // An idle tool that is switched off leaves the shared sound and vibration alone.
    if (!touching_.empty()) stopRubbing();
    touching_.clear();
}

void PlaySoundOnTrigger::stopRubbing() {
    if (SoundManager::Instance) SoundManager::Instance->StopSoundWithClipAndLoop();
    if (GameController::Instance) GameController::Instance->StopHeptic();
}

}  // namespace pipkin

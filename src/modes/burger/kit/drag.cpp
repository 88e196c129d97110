/*
 * Turns press, drag and release into an item that lifts above the finger, follows it, and snaps to
 * its destination or back home. onPress stores the resting pose in the shared heldPose and
 * switches the configured lists; onRelease undoes most of that and picks the way the item goes.
 * The item's colliders are off during the snap and come back on arrival.
 */
#include "modes/burger/kit/drag.h"

#include "core/dialogs/static_ref.h"
#include "core/scene_kit.h"
#include "modes/burger/kit/controller.h"
#include "modes/burger/kit/idle_pulse.h"

namespace pipkin::Grelvane {
namespace {

/// A held item hovers above the finger, where it can be seen.
constexpr Vec2 kLift{0, 0.8f};
constexpr float kFollowRate = 7.5f;
constexpr float kSnapSeconds = 0.01f;
constexpr float kTurnSeconds = 0.15f;
constexpr float kContactSeconds = 0.05f;

// One pose serves every item, so it holds for one held item at a time: the next press overwrites
// it.
PerRun<GameManager> heldPose;

bool isSceneOver() {
    const auto scene = DragSceneController::live();
    return scene && scene->isNextBtnClicked();
}

bool isBlocked() {
    return StaticRef::isExitPanelOpen() || isSceneOver();
}

void reshapeBox(const Object& item, Vec2 centre, Vec2 size) {
    const auto box = item.get<Collider>();
    box->center = centre;
    box->size = size;
}

bool showsNothing(const Ref<Object>& load) {
    const auto picture = load ? load->get<SpriteRenderer>() : nullptr;
    return picture && !picture->enabled();
}

}  // namespace

GameManager& GameManager::Instance() {
    return heldPose;
}

void Drag::onStarted() {
    currentSortingOrder = object().order;
}

void Drag::onDisabled() {
    // An item that is put away in the child's hand never hears of the release.
    isMouseDown = startDragging = false;
    isMouseUp = true;
    const auto scene = DragSceneController::live();
    if (scene && !isSceneUnloading()) scene->onDragComplete(*this);
}

bool Drag::isGridOpen() const {
    return gridObject && gridObject->isActive();
}

void Drag::enableColliders() {
    setBothBoxes(object(), true);
}

void Drag::onPress() {
    if (isBlocked()) return;
    isMouseUp = false;
    if (isGridOpen()) return;

    if (const auto scene = DragSceneController::live()) {
        scene->onDragStart(*this);
        isMouseDown = isDragging = true;
        GlobalScript::isCollidedWithSomething = true;
        if (indicator) scene->CancelInvokeRepeating();
    }
    if (DontDestroyBGSound::instance) DontDestroyBGSound::instance->playOnMouseDownSound();
    if (std::exchange(knife, false)) {
        if (const auto animator = object().get<Animator>()) animator->setEnabled(false);
    }
    // Measured before the lift, because onDrag adds kLift itself. With the item at (1.2, 1) and
    // the pointer at (1, 1) the offset is (0.2, 0), and the item is drawn towards (1.2, 1.8).
    offset = object().position() - input().pointerWorld();
    ActionDownEvent();
    // Must come before takeHeldPose, which may start turning the item, so that the resting
    // rotation is what gets stored.
    lift();
    takeHeldPose();
    switchListsForPress();
}

void Drag::lift() {
    heldPose->is_old_position = object().localPosition();
    heldPose->is_old_rotation = object().local.euler;
    if (!isDragging) return;
    tween(*this).move(object().position() + kLift, kSnapSeconds).ease(Ease::Linear).then([self = Ref(this)] {
        // Following waits for the lift to end; before that, onDrag would pull against the tween.
        if (self) self->startDragging = true;
    });
}

void Drag::onDrag() {
    if (isBlocked() || isGridOpen() || !isDragging) return;
    if (startDragging) {
        // At 60 frames a second the step is 7.5 / 60 = 0.125 of the remaining way. The clamp keeps
        // a long frame, from about 0.13 s on, from overshooting.
        const float step = std::clamp(gameClock().delta * kFollowRate, 0.0f, 1.0f);
        object().setPosition(blend(object().position(), input().pointerWorld() + offset + kLift, step));
    }
    ActionMoveEvent();
}

void Drag::onRelease() {
    const bool interrupted = StaticRef::isExitPanelOpen() || isGridOpen();
    // onPress sets isMouseDown only with a live drag scene. With one, a release without its press
    // is ignored; without one, the release goes on and sends the item home.
    if (!isMouseDown && (interrupted || DragSceneController::live())) return;
    if (!GlobalScript::isCollidedWithSomething) {
        isDragging = true;
        return;
    }
    if (isSceneOver()) return;

    if (isMeat_pick_spoon) object().setLocalPosition(kFryingSpoonRest);
    setBothBoxes(object(), false);
    const bool accepted = std::exchange(isMouseDown, false);
    isDragging = startDragging = false;
    isMouseUp = true;

    // Let go under a dialog or a grid, it must not be left in mid-air.
    if (interrupted || !accepted || isMeatSpoon || isMeat_pick_spoon || !destinationPoint) {
        goHome();
    } else {
        goToDestination();
    }
    dropHeldPose();
    switchListsForRelease();
}

void Drag::goHome() {
    const auto scene = DragSceneController::live();
    if (scene && indicator) scene->onItemReturned(*this);
    ActionUpEvent();
    each::setColliders(BC_false_OnMouseUp, false);
    tween(*this)
        .localMove(heldPose->is_old_position, kSnapSeconds)
        .ease(Ease::Linear)
        .then(call(this, &Drag::arriveHome));
}

void Drag::arriveHome() {
    GlobalScript::isCollidedWithSomething = false;
    object().order = currentSortingOrder;
    isDragging = true;
    enableColliders();
    each::setColliders(BC_false_OnMouseUp, true);
}

void Drag::goToDestination() {
    GlobalScript::isCollidedWithSomething = false;
    tween(*this)
        .move(destinationPoint->position(), kSnapSeconds)
        .ease(Ease::Linear)
        .then(call(this, &Drag::arriveAtDestination));
}

void Drag::arriveAtDestination() {
    enableColliders();
    // switchListsForRelease turned these zones off; from here they are on for 0.05 s, with the
    // item already in place. The callback holds its own copy of the list, so it does not need this
    // item.
    each::setColliders(disable_BC_OnMouseUp, true);
    // The scene keeps the time, since the contact may remove this behaviour.
    DragSceneController::live()->after(kContactSeconds,
                                       [zones = disable_BC_OnMouseUp] { each::setColliders(zones, false); });
}

void Drag::takeHeldPose() {
    // Zero in both vectors leaves the box alone. One set value applies both, so a size without a
    // centre moves the centre to zero.
    if (box_center2 != Vec2(0) || box_size2 != Vec2(0)) reshapeBox(object(), box_center2, box_size2);
    if (scale_val != Vec2(0)) {
        heldPose->is_old_scale = object().scale();
        object().setScale(scale_val);
    }
    if (rotation_flag) tween(*this).rotateEuler(rotation_value, kTurnSeconds);
    pausePulses({object()});
}

void Drag::dropHeldPose() {
    if (rotation_flag && !isBeater) tween(*this).rotateEuler(heldPose->is_old_rotation, kTurnSeconds);
    if (box_center2 != Vec2(0) || box_size2 != Vec2(0)) reshapeBox(object(), box_center, box_size);
    resumePulses({object()});
    // is_old_scale is written under the same test in takeHeldPose, so the two conditions must stay
    // alike.
    if (scale_val != Vec2(0)) object().setScale(heldPose->is_old_scale);
}

void Drag::switchListsForPress() {
    pausePulses(listofScale_Stop);
    each::setLayer(listofSortingOrder, layername);
    each::setEnabled(listofbc_true, true);
    each::setEnabled(BC_true, true);
    if (!listofthings.empty() && showsNothing(listofthings.front())) each::setEnabled(listofspoon_false, false);
    each::setColliders(listofbc_false, false);
    pausePulses(listofbc_false);
    each::play(listofaudio);
    each::play(listofparticle);
}

void Drag::switchListsForRelease() {
    resumePulses(listofScale_Stop);
    each::setLayer(listofSortingOrder, Layer::Default);
    // Comes after the reset to Default, so an object in both lists ends on this layer.
    if (layername_OnMouseUp) each::setLayer(listofSortingOrder_OnMouseUp, *layername_OnMouseUp);
    each::setEnabled(listofbc_true, false);
    each::setEnabled(BC_true, true);
    each::setColliders(listofbc_false, true);
    resumePulses(listofbc_false);
    each::stop(listofparticle);
    pausePulses(listofScale_mupStop);
    each::setColliders(disable_BC_OnMouseUp, false);
}

}  // namespace pipkin::Grelvane

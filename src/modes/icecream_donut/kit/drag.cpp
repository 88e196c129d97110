/*
 * Takes one item through its cycle: onPress lifts it and turns the held effects on, onDrag moves
 * it after the pointer, and onRelease sends it to its destination or puts it back.
 * DragScene::live, when there is one, hears of these steps and can refuse drags. isInHand guards
 * the drag and the release, while isMouseDown lasts on through the flight. The lift, the flight
 * and the way home all go through travel, which ends the tween before, and comeToRest closes a
 * trip home.
 */
#include "modes/icecream_donut/kit/drag.h"

#include "core/dialogs/static_ref.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/kit/drag_scene.h"

namespace pipkin {
namespace {

constexpr int kHeldOrder = 500;
constexpr float kLiftSeconds = 0.1f;
constexpr float kFlightSeconds = 0.15f;
/// The share of its distance to the finger that an item makes up in a second.
constexpr float kFollowRate = 10;
// Bounds in the pen's parent's space, the one that pointer() answers in.
const Rect kSignatureBox{{0.73f, -1}, {4.6f, -0.1f}};

void holdMotion(Target target, bool held) {
    held ? motion(target).pause() : motion(target).resume();
}

bool isInShop() {
    return DragScene::live && DragScene::live->keepsItemsOnShelves();
}

}  // namespace

void Drag::onStarted() {
    currentSortingOrder = object().order;
    startPosition = object().localPosition();
}

void Drag::onUpdate() {
    // Pins a shop item to its shelf on each frame. isMouseDown stays set during the flight to the
    // destination, which keeps the pin off until the way home begins.
    if (!isMouseDown && isInShop()) object().setLocalPosition(startPosition);
}

bool Drag::isBlocked() const {
    return StaticRef::isExitPanelOpen() || (gridObject && gridObject->isActive()) ||
           (DragScene::live && DragScene::live->refusesDrags());
}

Vec2 Drag::pointer() const {
    return object().worldToParent(input().pointerWorld());
}

void Drag::onPress() {
    if (isBlocked()) return;
    isInHand = true;
    if (shadowObj) shadowObj->setActive(false);
    if (trailOBJ) {
        trailOBJ->clear();
        // With so short a time the trail has next to nothing to show during the lift;
        // disableTraileRender raises it when the lift ends.
        trailOBJ->time = 0.001f;
        trailOBJ->setEnabled(true);
    }
    announcePickUp();

    object().order = kHeldOrder;
    // Taken before the lift moves the item, because onDrag adds up_value itself and the lift would
    // otherwise count twice.
    offset = object().localPosition() - pointer();
    ActionDownEvent();
    GameManager::Instance->is_old_rotation = {0, 0, object().worldAngle()};
    if (scale_val != Vec2(0)) GameManager::Instance->is_old_scale = object().local.scale;
    travel(tween(*this).localMove(object().localPosition() + Vec2(0, up_value), kLiftSeconds))
        .then(call(this, &Drag::disableTraileRender));

    setHeldEffects(true);
    each::setEnabled(listofbc_true, true);
    each::play(listofaudio);
    disableColliders();
}

void Drag::announcePickUp() {
    if (DontDestroyBGSound::instance) DontDestroyBGSound::instance->playOnMouseDownSound();
    if (indicator && isSignPen) indicator->setActive(false);

    const Ref<DragScene> scene = DragScene::live;
    // Without a scene isMouseDown is not set here, and onRelease then puts the item back instead
    // of flying it.
    if (!scene) return;
    scene->reportItem(object(), "_start");
    isMouseDown = isDragging = true;
    GlobalScript::isCollidedWithSomething = true;
    if (indicator && !isSignPen) scene->hideHint(*indicator);
}

void Drag::setHeldEffects(bool held) {
    const Ref<BoxCollider3D> box = object().get<BoxCollider3D>();
    if (box && (box_center2 != Vec2(0) || box_size2 != Vec2(0))) {
        box->center = held ? box_center2 : box_center;
        box->size = held ? box_size2 : box_size;
    }
    if (object().get<Scale_script>()) holdMotion(*this, held);
    each::of(listofScale_Stop, [held](Object& other) { holdMotion(other, held); });
    each::setLayer(listofSortingOrder, held ? layername : Layer::Default);
    each::part<BoxCollider3D>(listofbc_false, [held](Collider& other) { other.setEnabled(!held); });
    each::part<Scale_script>(listofbc_false, [held](Scale_script& pulse) { holdMotion(pulse, held); });
    each::setEnabled(listofhand_true, held);
    each::setEnabled(listofhand_false, !held);
}

void Drag::onDrag() {
    if (!isInHand || isBlocked()) return;
    if (isPenDragging || isDragging) {
        Vec2 target = pointer() + offset;
        if (isPenDragging) {
            // The clamp comes before up_value is added, so with an up_value of 0.8 the pen itself
            // can reach y 0.7.
            target = {std::clamp(target.x, kSignatureBox.min.x, kSignatureBox.max.x),
                      std::clamp(target.y, kSignatureBox.min.y, kSignatureBox.max.y)};
        }
        // The pen keeps to the finger, so that its ink is the child's own stroke and not a smoothed line.
        const float share = isPenDragging ? 1.0f : std::min(gameClock().delta * kFollowRate, 1.0f);
        // At 0.02 s a frame the share is 0.2, a fifth of the way left. From 0.1 s on it is capped
        // at 1, so the item never overshoots.
        object().setLocalPosition(blend(object().localPosition(), target + Vec2(0, up_value), share));
        ActionMoveEvent();
    }
    // So that the item can meet its target on the way.
    enableColliders();
}

void Drag::onRelease() {
    if (!isInHand) return;
    if (isBlocked()) {
        putBack();
    } else if (!GlobalScript::isCollidedWithSomething) {
        // The flag was cleared during the drag, so the item is only let go: no tween starts and no
        // event is raised.
        isInHand = false;
        isDragging = true;
    } else if (isMouseDown && !isSignPen) {
        flyToDestination();
    } else {
        if (DragScene::live) DragScene::live->reportItem(object(), "_complete");
        putBack();
    }
}

void Drag::leaveHand() {
    if (isInHand && shadowObj) shadowObj->setActive(true);
    isInHand = false;
}

void Drag::flyToDestination() {
    leaveHand();
    GlobalScript::isCollidedWithSomething = false;
    isDragging = false;
    enableColliders();
    if (DragScene::live) DragScene::live->itemTookOff();
    if (!destinationPoint) return;
    const Tween flight = travel(tween(*this).move(destinationPoint->position(), kFlightSeconds));
    // A shop item only visits its destination: on arrival it turns round and goes home.
    if (isInShop()) flight.then(call(this, &Drag::getBackToPreviosPosition));
}

// An item already in flight has left the hand, so without isMovedByTarget it simply keeps its
// tween. In a shop such a call changes nothing, and the finger keeps the item.
void Drag::handOver(bool isMovedByTarget) {
    if (isMovedByTarget) {
        leaveHand();
        isDragging = false;
        journey.kill();
    } else if (isInHand && isMouseDown && !isInShop()) {
        flyToDestination();
    }
}

// A release that delivers nothing: the pen's, or one under a dialog or a grid.
void Drag::putBack() {
    const Ref<DragScene> scene = DragScene::live;
    if (scene && indicator && !isSignPen) scene->showHint(*indicator);
    ActionUpEvent();
    if (isSignPen) {
        leaveHand();
        isDragging = true;
        enableColliders();
        if (scene) scene->penLifted();
    } else {
        // Off for the way home, so that the item meets nothing there; comeToRest turns them on
        // again.
        disableColliders();
        getBackToPreviosPosition();
    }
    setHeldEffects(false);
}

void Drag::getBackToPreviosPosition() {
    leaveHand();
    isMouseDown = false;
    // A full shop trip calls this twice, here and in flyToDestination, but itemCameHome once.
    if (DragScene::live) DragScene::live->itemTookOff();
    travel(tween(*this).localMove(startPosition, kFlightSeconds)).then(call(this, &Drag::comeToRest));
}

void Drag::comeToRest() {
    // In a scene that has a controller, the flag may by now belong to another item in the hand.
    if (!DragScene::live) GlobalScript::isCollidedWithSomething = false;
    each::setLayer(listofSortingOrder, Layer::Default);
    object().order = currentSortingOrder;
    // Has to be true at rest: without a scene announcePickUp returns before setting it, and onDrag
    // would ignore the finger.
    isDragging = true;
    enableColliders();
    if (DragScene::live) DragScene::live->itemCameHome();
}

Tween Drag::travel(Tween next) {
    journey.kill();
    return journey = next;
}

void Drag::disableTraileRender() {
    if (!trailOBJ) return;
    trailOBJ->time = 1000;
    trailOBJ->setEnabled(true);
}

}  // namespace pipkin

/*
 * A press notes where the item was grabbed and runs its pick-up effects, a drag moves it with the
 * pointer, and a release slides it to the scene's hint target or sends it home. Two flags tie the
 * steps together: isDragging marks an accepted press, and GlobalScript::isCollidedWithSomething,
 * set by the press, must still be set at the release for the item to be sent anywhere.
 */
#include "modes/icecream_donut/kit/donut_drag.h"

#include "core/dialogs/static_ref.h"
#include "core/effects/motion_effects.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/kit/by_name.h"
#include "modes/icecream_donut/kit/donut_feedback.h"

namespace pipkin::Donuts {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kHomeSeconds = 0.2f;

}  // namespace

bool Drag_1::IsPointerOverUIObject() {
    return isPointerOverUi();
}

void Drag_1::downArrow(float pX, float pY) {
    const auto arrow = findObject("Arrow");
    if (!arrow) return;
    // The old motion and both kinds of bobbing end before the move, so that none of them pulls the
    // arrow off its new point.
    motion(arrow).kill();
    if (const auto bob = arrow->get<DownArrowEffect>()) bob->destroy();
    if (const auto bob = arrow->get<LeftArrowEffect>()) bob->destroy();
    arrow->setPosition({pX, pY});
    arrow->add<DownArrowEffect>();
    setOpaque("Arrow", true);
}

void Drag_1::enableColliders() {
    setBothBoxes(object(), true);
}

void Drag_1::retire() {
    if (indicator) indicator->setActive(false);
    indicator = nullptr;
    isDragging = false;
    glide.kill();
    object().order = sortOrder;
    destroy();
}

void Drag_1::rememberHome() {
    pos = object().position();
    sortOrder = object().sortingOrder();
}

void Drag_1::onPress() {
    if (StaticRef::isExitPanelOpen() || isSceneOver() || isDoomed()) return;
    isDragging = true;
    GlobalScript::isCollidedWithSomething = true;

    // Caught in mid-glide it keeps its old home, which would otherwise creep with every quick touch.
    if (!glide.running()) rememberHome();
    glide.kill();
    // Keeps the grabbed spot under the finger: an item at x 3 touched at x 2.5 gets an offset of
    // 0.5, which onDrag adds to the pointer.
    offset = object().position() - input().pointerWorld();
    if (indicator) indicator->setActive(false);
    if (!isBelna && scene) scene->CancelInvokeRepeating();
    if (TaturialObject) TaturialObject->destroy();
    if (IsPointerOverUIObject()) return;

    givePickFeedback(*this);
    playNamed("MouseDownSound");
    ActionDownEvent();
    const auto animator = object().get<Animator>();
    if (animator && object().tag == "FirstCake") animator->setEnabled(false);
}

void Drag_1::onDrag() {
    if (!isDragging || StaticRef::isExitPanelOpen() || isSceneOver() || IsPointerOverUIObject()) return;
    Vec2 position = input().pointerWorld() + offset;
    if (name() == "Belna") {
        // The pin rolls up and down only, so its x stays as it is.
        position.x = object().position().x;
        const auto rumble = findOn<AudioSource>("BelnaSound");
        if (rumble && !rumble->isPlaying()) rumble->play();
    }
    object().setPosition(position);
    ActionMoveEvent();
}

void Drag_1::onRelease() {
    // The exchange clears the flag even when the scene is over, so a second release does nothing.
    if (!std::exchange(isDragging, false) || isSceneOver()) return;
    if (!GlobalScript::isCollidedWithSomething) return resumeSceneHints();
    if (indicator) indicator->setActive(true);

    // Let go over a button or under the dialog, it must not be left there with no hand to show the way on.
    if (StaticRef::isExitPanelOpen() || IsPointerOverUIObject()) {
        goHome();
        return resumeSceneHints();
    }
    if (!isBelna && scene) {
        slideToTarget();
    } else {
        goHome();
    }
    ActionUpEvent();
}

void Drag_1::resumeSceneHints() const {
    if (!isBelna && scene) scene->playInvokeRepeating();
}

void Drag_1::slideToTarget() {
    GlobalScript::isCollidedWithSomething = false;
    enableColliders();
    // A local position is used as the item's own local goal, so item and target need parents with
    // the same frame.
    const Vec2 destinationPoint = scene->hints->target->localPosition();
    glide = tween(*this).localMove(destinationPoint, kSlideSeconds).ease(Ease::OutExpo);
}

void Drag_1::goHome() {
    // The effects come first: a row with settle has already put the item on pos, so only other
    // items have a way left to glide.
    giveDropBackFeedback(*this);
    object().order = sortOrder;
    glide = tween(*this).move(pos, kHomeSeconds).ease(Ease::OutExpo);
}

}  // namespace pipkin::Donuts

/*
 * Moves a carried item with the finger and settles what happens where it lands. A press that is
 * accepted sets held_, the first movement sets Draging, and contacts count only while Draging is
 * set. Release, or being disabled in the hand, ends in goHome, which puts the item back at
 * startposition; sticking to food clears both flags first, so the item stays where it was dropped
 * in.
 */
#include "modes/pasta_pancake/pancake/drag.h"

#include "core/dialogs/static_ref.h"
#include "core/props/scene_controller.h"
#include "modes/pasta_pancake/pancake/pancake_scene.h"
#include "platform/collider.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace pipkin {
namespace {

constexpr Vec2 kLift{0, 1};
/// The roller whose release stops the rolling sound.
constexpr std::string_view kRoller = "roller-layer (1)";

}  // namespace

void PanCakeDrag::onCreated() {
    SetObjects();
}

// Sets the first home at creation, provided the object is live.
void PanCakeDrag::SetObjects() {
    if (isLive()) startposition = object().position();
}

void PanCakeDrag::onStarted() {
    Source = object().get<AudioSource>();
    SpriteRenderer = object().get<pipkin::SpriteRenderer>();
}

void PanCakeDrag::onEnabled() {
    // The first enabling leaves the item where the scene put it; later ones return it to its home.
    if (enabledBefore_) object().setPosition(startposition);
    const bool first = !std::exchange(enabledBefore_, true);
    // A hint held back at the start is held back just once: the next enabling shows it.
    if (first && !ShowIndicatorAtStart) {
        ShowIndicatorAtStart = true;
        show(HandIndicator, false);
        return;
    }
    if (!HandIndicator) return;
    show(HandIndicator, true);
    oneTimeIndicator = false;
}

// Makes the present place the new home, where ResetPosition returns to the old one.
void PanCakeDrag::SetPosition() {
    startposition = object().position();
}

void PanCakeDrag::ResetPosition() {
    object().setPosition(startposition);
}

void PanCakeDrag::PlaySound() {
    if (Source) Source->play();
}

// Lets a sound that is already playing run on. meetSlot calls this on repeated contacts, where
// PlaySound would start it over each time.
void PanCakeDrag::SourcePlay() {
    if (Source && !Source->isPlaying()) Source->play();
}

void PanCakeDrag::onPress() {
    // Home is wherever the item lies when pressed, and is taken even if the press is then refused.
    // A refused press leaves held_ false, so the drag and release that follow do nothing.
    startposition = object().position();
    if (StaticRef::isExitPanelOpen() || isPointerOverUi()) return;
    held_ = true;
    PlaySound();
    show(HandIndicator, false);
    if (IsImageHidden && SpriteRenderer) SpriteRenderer->setEnabled(true);
    if (AttachedParticle) AttachedParticle->object().setActive(false);
    reportPress();
}

// The flags are independent: an item with two of them set reports the step for both scenes.
void PanCakeDrag::reportPress() const {
    const std::string action = object().name + "_drag_start";
    for (const auto& [flag, word] :
         {std::pair{is_panCake_making, "Making_Scene"}, std::pair{is_panCake_boiling, "Boiling_Scene"},
          std::pair{is_panCake_deco, "Decoration_Scene"}, std::pair{is_panCake_fires, "Fries_Scene"},
          std::pair{is_panCake_slush, "Slush_Scene"}}) {
        if (flag) reportStep(kPancakeModeWord, word, action);
    }
}

void PanCakeDrag::onDrag() {
    if (!held_ || StaticRef::isExitPanelOpen() || !isLive()) return;
    object().setPosition(input().pointerWorld() + kLift);
    // Set by movement and not by the press, so an item merely touched while resting on a target
    // does not trigger it.
    Draging = true;
}

void PanCakeDrag::onRelease() {
    // Wherever it is let go, over a button or under a dialog, a carried item goes home.
    if (!std::exchange(held_, false)) return;
    if (object().name == kRoller && PanCakemakingScene::instance && PanCakemakingScene::instance->Fx) {
        PanCakemakingScene::instance->Fx->stop();
    }
    goHome();
    show(HandIndicator, true);
}

// Undoes what onPress changed, apart from the hint, which onRelease shows again itself.
void PanCakeDrag::goHome() {
    object().setPosition(startposition);
    Draging = false;
    if (AttachedParticle) AttachedParticle->object().setActive(true);
    if (Source && Source->isPlaying()) Source->stop();
    if (IsImageHidden && SpriteRenderer) SpriteRenderer->setEnabled(false);
}

// An item switched off in the hand, as meetSlot does with a coin, still goes home and drops its
// drag state. While the scene unloads nothing is put back.
void PanCakeDrag::onDisabled() {
    if (isSceneUnloading()) return;
    if (std::exchange(held_, false)) goHome();
}

void PanCakeDrag::onContactStay(Collider& other) {
    if (!Draging) return;
    Object& contact = other.object();
    if (contact.tag == "Food") {
        stickTo(contact);
    } else if (contact.tag == "Money") {
        meetSlot(contact);
    } else if (contact.tag == "Roller") {
        const auto controller = PanCakemakingScene::instance;
        if (!controller) return;
        controller->ChangeAta(contact);
        // The contact repeats for as long as the roller stays on, so the sound starts only when it
        // is silent; releasing the roller stops it.
        if (controller->Fx && !controller->Fx->isPlaying()) {
            controller->Fx->clip = controller->CombClip;
            controller->Fx->play();
        }
    }
}

void PanCakeDrag::stickTo(Object& food) {
    if (const auto box = object().get<BoxCollider2D>()) box->setEnabled(false);
    if (AttachedParticle) AttachedParticle->object().destroy();
    // Cleared before the behaviour is destroyed, so that neither a late release nor onDisabled
    // carries the topping home.
    held_ = Draging = false;
    if (Source && Source->isPlaying()) Source->stop();
    // The world position is read before the change of parent and set again after it, so the
    // topping stays where it touched the food.
    const Vec2 at = object().position();
    object().setParent(food);
    object().setPosition(at);
    startposition = at;
    celebrationBurst();
    // The topping stays on the food and can no longer be carried.
    destroy();
}

void PanCakeDrag::meetSlot(Object& slot) {
    // The item's name must contain the slot's name. An item "coin_12" would also fit a slot
    // "coin_1", so slot names must not be part of one another.
    if (object().name.find(slot.name) != std::string::npos) {
        if (const auto picture = slot.get<pipkin::SpriteRenderer>()) picture->setEnabled(true);
        // A filled slot loses its collider and so takes no second coin.
        if (const auto box = slot.get<BoxCollider2D>()) box->setEnabled(false);
        object().setActive(false);
    }
    SourcePlay();
}

}  // namespace pipkin

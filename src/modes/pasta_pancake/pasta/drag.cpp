/*
 * Carries an item with the finger and puts it back when it is let go. A press records the place
 * and drawing order, each move follows the pointer, and a release or being switched off while held
 * goes through goHome, with held_ making sure that this happens once per press. Two places are
 * kept: startposition, local and read again at every press, and IniPosition, the world position at
 * creation, used when the item is switched off.
 */
#include "modes/pasta_pancake/pasta/drag.h"

#include "core/dialogs/static_ref.h"
#include "core/props/scene_controller.h"
#include "modes/pasta_pancake/pasta/pastamaking_scene.h"
#include "platform/input.h"
#include "platform/scene.h"

namespace pipkin::Pasta {
namespace {

/// The item rides above the finger, where the child can see it.
constexpr Vec2 kLift{0, 1};
constexpr int kHeldOrder = 20;
// The pot's lid goes under its handle while it is carried, and over the pot when it is let go.
constexpr std::string_view kLidPart = "PatelaDhakanpart-2";
constexpr int kHeldLidOrder = 17;
constexpr int kLidOrder = 9;

}  // namespace

// The pancake word needs is_panCake_fires alone: a pasta flag set beside it wins, and with no flag
// at all the reports say pasta.
std::string_view Drag::modeWord() const {
    const bool pasta = is_pasta_shape_scene || is_pasta_boil_scene || is_pasta_eat_scene || !is_panCake_fires;
    return pasta ? kModeWord : "Pan_Cake_Mode";
}

std::string_view Drag::sceneWord() const {
    if (is_pasta_shape_scene) return "Pasta_Shape_Scene";
    if (is_pasta_boil_scene) return "Pasta_Boil_Scene";
    if (is_pasta_eat_scene) return "Pasta_Eating_Scene";
    return is_panCake_fires ? "Fries_Scene" : "Pasta_Making_Scene";
}

void Drag::onCreated() {
    IniPosition = object().position();
}

void Drag::onStarted() {
    SetObjects();
    if (buttonSprite && buttonOff) buttonOff->sprite = sp;
    if (FirstTimeIndication) {
        FirstTimeIndication = false;
    } else {
        show(HandIndicator, true);
    }
    // Until this is set, onEnabled leaves the hand alone, so the first showing is decided here,
    // where FirstTimeIndication can skip it.
    started_ = true;
}

void Drag::onEnabled() {
    if (started_ && !FirstTimeIndication) show(HandIndicator, true);
}

void Drag::SetObjects() {
    startposition = object().localPosition();
    Source = object().get<AudioSource>();
    SpriteRenderer = object().get<pipkin::SpriteRenderer>();
}

void Drag::SetPosition() {
    startposition = object().localPosition();
}

void Drag::ResetPosition() {
    object().setLocalPosition(startposition);
}

void Drag::PlaySound() {
    if (Source) Source->play();
}

// Starts the sound only when it is silent: onContactStay calls this again and again, and a plain
// play would keep restarting it.
void Drag::SourcePlay() {
    if (Source && !Source->isPlaying()) Source->play();
}

void Drag::onPress() {
    startposition = object().localPosition();
    if (StaticRef::isExitPanelOpen()) return;
    held_ = true;
    if (!PastaDrag) {
        // Kept for goHome, including the case of no order being set, which is why it is optional.
        sl = object().order;
        object().order = object().name == kLidPart ? kHeldLidOrder : kHeldOrder;
    }
    PlaySound();
    show(HandIndicator, false);
    if (EnableDisableImage && SpriteRenderer) SpriteRenderer->setEnabled(true);
    reportStep(modeWord(), sceneWord(), object().name + "_drag_start");
}

void Drag::onDrag() {
    if (!held_ || StaticRef::isExitPanelOpen()) return;
    object().setPosition(input().pointerWorld() + kLift);
    // Set by movement, not by the press, so an item that is pressed but not yet moved does nothing
    // to what it touches.
    Draging = true;
}

void Drag::onRelease() {
    // However it ends, under a dialog or over a button, a carried item goes back: it is never left in mid-air.
    if (!std::exchange(held_, false)) return;
    goHome();
    show(HandIndicator, true);
}

void Drag::goHome() {
    // The lid part goes to its fixed order of 9, not the one it had when picked up; other items
    // get theirs back.
    if (!PastaDrag) object().order = object().name == kLidPart ? std::optional(kLidOrder) : sl;
    object().setLocalPosition(startposition);
    Draging = false;
    if (Source && Source->isPlaying()) Source->stop();
    if (EnableDisableImage && SpriteRenderer) SpriteRenderer->setEnabled(false);
}

void Drag::onContactStay(Collider& other) {
    if (!Draging) return;
    const std::string& tag = other.object().tag;
    if (tag == "Roller") {
        SourcePlay();
        if (PastamakingScene::instance) PastamakingScene::instance->ChangeAta(other.object());
    } else if (tag == "Soap") {
        SourcePlay();
    }
}

void Drag::onDisabled() {
    if (isSceneUnloading()) return;
    // Taken while held: it will hear of no release.
    if (std::exchange(held_, false)) goHome();
    // Comes after goHome and overrides the place set there, so an item switched on again appears
    // where it was created, even if a step has moved it since.
    object().setPosition(IniPosition);
    // For the rolling pin, being switched off is itself the end of its step, so it is reported
    // here.
    if (isBelna) reportStep(kModeWord, "Pasta_Shape_Scene", object().name + "_drag_complete");
}

}  // namespace pipkin::Pasta

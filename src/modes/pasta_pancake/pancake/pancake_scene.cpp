/*
 * Runs a pancake scene from its drop target: whatever touches it is taken only while it is being
 * dragged, and its tag decides whether it is handled as an ingredient or as a sauce. The other
 * methods answer single moments such as rolling, mixing or frying, and move the steps on or reveal
 * Next. The scene flags choose the funnel reports, and the once-only marks live in
 * `PanCakeGameManager`, so they outlast the scene. References to scene objects may be null, and
 * the part that needs them is then skipped.
 */
#include "modes/pasta_pancake/pancake/pancake_scene.h"

#include "core/dialogs/static_ref.h"
#include "core/kit/celebrations.h"
#include "modes/pasta_pancake/pancake/drag.h"
#include "modes/pasta_pancake/pancake/effects.h"
#include "modes/pasta_pancake/pancake/pancake_state.h"
#include "modes/pasta_pancake/pasta/drag.h"
#include "monetization/funnel.h"
#include "monetization/idle_countdown.h"
#include "monetization/surface_ads.h"
#include "platform/animator.h"
#include "platform/clock.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

constexpr float kSlideSeconds = 0.3f;
// Local x within the slots that `addEggs` builds: the plate slides from 8 to -2.66 in a slot at
// 7.3, so it rests at 4.64; the beater slides from -14.5 to -4.43 in a slot at -1.6, so it rests
// at -6.03.
constexpr float kEggsPlateX = -2.66f;
constexpr float kBeaterX = -4.43f;
// An index into `useableItems`, not a count: the list needs at least five entries before `mixing`
// finds one here.
constexpr std::size_t kMixedBatter = 4;
constexpr int kVegetables = 9;
constexpr float kLaterSeconds = 1.5f;

bool isEgg(std::string_view name) {
    return name == "Eggs1" || name == "Eggs2";
}

}  // namespace

void celebrationBurst() {
    if (const auto player = ParticleEmitter::Instance()) player->PlaySingleParticle(0);
}

void bigCelebration() {
    if (const auto player = ParticleEmitter::Instance()) player->PlayMultipleParticle();
}

// `sceneWord` is taken from the flags as they stand now; a flag changed later does not alter it.
void PanCakemakingScene::onCreated() {
    instance = this;
    modeWord = kPancakeModeWord;
    sceneWord = sceneWordOf();
}

std::string_view PanCakemakingScene::sceneWordOf() const {
    if (is_panCake_making) return "Making_Scene";
    if (is_panCake_boiling) return "Boiling_Scene";
    if (is_panCake_deco) return "Decoration_Scene";
    if (is_panCake_fires) return "Fries_Scene";
    return is_panCake_slush ? "Slush_Scene" : "Making_Scene";
}

void PanCakemakingScene::onStarted() {
    if (is_panCake_making) reportStep(kPancakeModeWord, "Making_Scene", "Start");
    if (is_panCake_boiling) reportStep(kPancakeModeWord, "Boiling_Scene", "Start");
    if (is_panCake_deco) reportStep(kPancakeModeWord, "Decoration_Scene", "Start");
    // The flag is exchanged only in the fries scene, thanks to the short circuit, and stays set
    // until `forgetVisit` clears it.
    if (is_panCake_fires && !std::exchange(*PanCakeGameManager::isFriesSceneStarted, true)) {
        reportStep(kPancakeModeWord, "Fries_Scene", "Start");
    }
    if (myCamera && GadsmeInit::instance) GadsmeInit::instance->OnGamePhaseChange(myCamera);
    StepScene::onStarted();
}

void PanCakemakingScene::armStep(Object& step) {
    if (!playStepMotion(step)) return;
    if (const auto drag = step.get<PanCakeDrag>()) drag->setEnabled(true);
}

void PanCakemakingScene::onContact(Collider& other) {
    Object& incoming = other.object();
    // Only what the child carries: a target that merely lies on the pan is not taken. The fries are carried by the
    // pasta's drag.
    const auto drag = incoming.get<PanCakeDrag>();
    const auto fries = incoming.get<Pasta::Drag>();
    if (!(drag && drag->Draging) && !(fries && fries->Draging)) return;
    if (incoming.tag == "Ingredient") takeIngredient(incoming);
    if (incoming.tag == "sauce") takeSauce(incoming);
}

// The batter bowl reports through its own branch and leaves the parent alone: both eggs sit on one
// plate, so hiding it would take the second egg away with the first.
void PanCakemakingScene::takeIngredient(Object& incoming) {
    // A copy, because the last report still needs the name after the object has been destroyed.
    const std::string name = incoming.name;
    if (pancake) {
        if (!isEgg(name)) AppMetricaReportEvent::ReportCustomEvent("PanCakeFunnel", name, "done");
    } else {
        if (is_panCake_boiling) reportStep(kPancakeModeWord, "Boiling_Scene", name + "_drag_complete");
        if (is_panCake_fires) reportStep(kPancakeModeWord, "Fries_Scene", name + "_drag_complete");
        // With the lid on, the vegetables are hidden and this target's own collider goes off, so
        // nothing more can be dropped in.
        if (name == "PatelaDhakan") {
            if (Vegis) Vegis->setActive(false);
            if (const auto box = object().get<BoxCollider2D>()) box->setEnabled(false);
        }
        if (name.find("Eggs") != std::string::npos && incoming.parent()) incoming.parent()->setActive(false);
    }
    incoming.setActive(false);
    incoming.destroy();
    celebrationBurst();
    UseItem();
    if (pancake && is_panCake_making) reportStep(kPancakeModeWord, "Making_Scene", name + "_drag_complete");
}

void PanCakemakingScene::takeSauce(Object& incoming) {
    // The sauce is not destroyed as an ingredient is, so its collider goes off to keep it from
    // being taken again.
    if (const auto box = incoming.get<BoxCollider2D>()) box->setEnabled(false);
    if (const auto drag = incoming.get<PanCakeDrag>(); drag && drag->HandIndicator)
        drag->HandIndicator->setActive(false);
    if (Object* bottle = incoming.parent()) {
        if (const auto pour = bottle->get<Animator>()) pour->setEnabled(true);
    }
    celebrationBurst();
    ++id;
}

void PanCakemakingScene::showInGameAdPanel() {
    callProcessAfterAd();
}

// Plate and beater slide together, but only the beater's arrival enables the next item; without a
// beater that happens at once. The tweens are unscaled, so they also run while game time is
// stopped.
void PanCakemakingScene::callProcessAfterAd() {
    if (eggsPlate) tween(*eggsPlate).localMoveX(kEggsPlateX, kSlideSeconds).unscaled();
    if (!beaterOBJ) {
        EnableNewItem();
        return;
    }
    tween(*beaterOBJ)
        .localMoveX(kBeaterX, kSlideSeconds)
        .unscaled()
        .then(call(this, &PanCakemakingScene::EnableNewItem));
}

void PanCakemakingScene::Enablebelna() {
    if (StaticRef::isExitPanelOpen()) return;
    if (Slider) Slider->object().setActive(true);
    UseItem();
    if (roller) {
        roller->setActive(false);
        if (pickSound) pickSound->play();
    }
}

// The step moves on only when `rollDough` returns true; until then a call ends without a burst.
void PanCakemakingScene::ChangeAta(Object& dough) {
    if (!rollDough(dough)) return;
    celebrationBurst();
    EnableNewItem();
}

void PanCakemakingScene::mixing() {
    if (useableItems.size() > kMixedBatter && useableItems[kMixedBatter]) {
        if (const auto shake = useableItems[kMixedBatter]->get<PanCakeshake>()) shake->setEnabled(true);
    }
    if (const Ref<Object> hand = findWithTag("Hand")) {
        // Only the hand's picture is switched off; its object stays active.
        if (const auto picture = hand->get<SpriteRenderer>()) picture->setEnabled(false);
    }
    playClip(0);
}

void PanCakemakingScene::FireOn() {
    if (Fire) Fire->setActive(true);
}

void PanCakemakingScene::panCakeStoveOnBtnEvent() {
    reportStep(kPancakeModeWord, "Boiling_Scene", "Stove_On_Btn_Clicked");
}

// Calls 1 to 9 show children 0 to 8, and the tenth reveals Next and celebrates. The index advances
// even when a child is absent, so a shorter `Vegis` still reaches the end.
void PanCakemakingScene::LoadVegi() {
    if (localfoodIndex < kVegetables) {
        if (Vegis && localfoodIndex < Vegis->childCount()) Vegis->child(localfoodIndex).setActive(true);
        ++localfoodIndex;
        return;
    }
    if (nextButton) nextButton->setActive(true);
    bigCelebration();
}

// Keeps one object shown at a time; null just clears the choice, and choosing the same object
// again leaves it visible.
void PanCakemakingScene::SelectFood(Ref<Object> obj) {
    if (CustomGameObject) CustomGameObject->setActive(false);
    CustomGameObject = obj;
    if (obj) obj->setActive(true);
}

void PanCakemakingScene::OnCreatedFries() {
    // Outlasts this scene: `onSceneLoaded` clears it when the scene with index 1 loads, while
    // `forgetVisit` leaves it alone.
    if (PanCakeGameManager::instance) PanCakeGameManager::instance->IsFriesCreated = true;
}

void PanCakemakingScene::PlayFinalParticles() {
    // Only the report is once per visit: fries made a second time still lead back to the meal.
    if (!std::exchange(*PanCakeGameManager::isFriesSceneCompleted, true)) {
        reportStep(kPancakeModeWord, "Fries_Scene", "Complete");
    }
    bigCelebration();
    if (nextButton) nextButton->setActive(true);
    // Next is pressed by itself after 1.5 seconds; in a side scene `claimCompletion` lets only the
    // first of this press and the player's leave.
    after(kLaterSeconds, call(this, &PanCakemakingScene::Later));
}

void PanCakemakingScene::slush_scene_completed_event() {
    if (std::exchange(*PanCakeGameManager::isSlushSceneCompleted, true)) return;
    reportStep(kPancakeModeWord, "Slush_Scene", "Complete");
}

void PanCakemakingScene::Later() {
    if (!nextButton) return;
    if (const auto button = nextButton->get<Button>()) button->onClick();
}

void PanCakemakingScene::PlayParticleEmitter() {
    celebrationBurst();
}

void PanCakemakingScene::showCounterAd() {
    if (throughOutAdCounter::instance) throughOutAdCounter::instance->showTaskCompleteCounter();
}

}  // namespace pipkin

/*
 * Drives the steps of a pasta scene and reports them. A carried ingredient that touches the bowl
 * arrives in onContact, which hides it and calls UseItem; finished actions come back through
 * EnableNewItem, which the pouring tools reach by way of the static instance. The other public
 * methods are entry points for buttons, tools and pauses, and they check their optional references
 * first, because one class serves several scenes that fill in different ones.
 */
#include "modes/pasta_pancake/pasta/pastamaking_scene.h"

#include "core/dialogs/static_ref.h"
#include "core/kit/helper_functions.h"
#include "modes/pasta_pancake/pasta/drag.h"
#include "modes/pasta_pancake/pasta/effects.h"
#include "modes/pasta_pancake/pasta/scene_buttons.h"
#include "modes/pasta_pancake/pasta/steps.h"
#include "monetization/funnel.h"
#include "monetization/idle_countdown.h"
#include "platform/clock.h"
#include "platform/tween.h"

namespace pipkin::Pasta {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kBeaterX = -4.03f;
constexpr float kWaterX = 5.72f;
constexpr float kResumeSeconds = 0.5f;
/// The result that shakes as the mixer turns.
constexpr std::size_t kMixedDough = 4;

// The target is in the parent's space, and y is read at the call, so the object slides level from
// wherever it stands.
void slideTo(Object& object, float x) {
    tween(object).localMove({x, object.localPosition().y}, kSlideSeconds);
}

}  // namespace

void PastamakingScene::onCreated() {
    instance = this;
    modeWord = kModeWord;
    sceneWord = sceneWordOf();
}

void PastamakingScene::onEnabled() {
    btn_index = 1;
}

std::string_view PastamakingScene::sceneWordOf() const {
    if (is_shape_making_scene) return "Pasta_Shape_Scene";
    if (is_shape_boil_scene) return "Pasta_Boil_Scene";
    if (is_shape_eat_scene) return "Pasta_Eating_Scene";
    return "Pasta_Making_Scene";
}

// A step with a machine mover is handed to the machine and gets neither its motion nor its drag
// here. For the others, the drag is enabled only if playStepMotion returns true.
void PastamakingScene::armStep(Object& step) {
    if (const auto mover = step.get<MoveToPosition1>(); mover && mover->MachineEnterPasta) {
        mover->MachinePasta();
        return;
    }
    // A step without motion wakes its parent's; one without a drag is a step of another kind, such as a button.
    if (!playStepMotion(step)) return;
    if (const auto drag = step.get<Drag>()) drag->setEnabled(true);
}

void PastamakingScene::onContact(Collider& other) {
    Object& incoming = other.object();
    if (incoming.tag != "Ingredient") return;
    // Only an ingredient that the child is carrying: a target that merely lies in the bowl is not dropped in.
    const auto drag = incoming.get<Drag>();
    if (!drag || !drag->Draging) return;
    PlayHurrayparticle();
    incoming.setActive(false);
    // Only the egg takes its parent along, which is its cup. The flour bag and the salt shaker
    // hang directly under the world node, which has to stay.
    if (incoming.name.find("Eggs") != std::string::npos && incoming.parent()) incoming.parent()->setActive(false);
    // For example, the flour bag reports "FlourBag_drag_complete".
    report(incoming.name + "_drag_complete");
    UseItem();
}

void PastamakingScene::Enablebelna() {
    if (Belna_start_btn) reportStep(kModeWord, "Pasta_Shape_Scene", Belna_start_btn->name + "_clicked");
    // This check comes before the flag is set, so a press under the open exit panel does not use
    // up the one start.
    if (StaticRef::isExitPanelOpen()) return;
    // A second press must not skip a step.
    if (std::exchange(rollingStarted_, true)) return;
    noteTaskComplete();
    if (Slider) Slider->object().setActive(true);
    UseItem();
}

// The slices are built with box and drag off, so they cannot be picked up until this runs.
void PastamakingScene::EnableSlices() {
    if (!MixingGameObject) return;
    for (const Ref<Object>& slice : MixingGameObject->children()) {
        if (const auto box = slice->get<BoxCollider2D>()) box->setEnabled(true);
        if (const auto drag = slice->get<Drag>()) drag->setEnabled(true);
    }
}

void PastamakingScene::ChangeAta(Object& dough) {
    // This is called over and over while the pin rolls; the slices and the next step wait until
    // rollDough returns true.
    if (!rollDough(dough)) return;
    AppMetricaReportEvent::ReportCustomEvent("PastaFunnel", "PastaShape", "RollerComplete");
    if (MixingGameObject) MixingGameObject->setActive(true);
    EnableNewItem();
}

void PastamakingScene::mixing() {
    if (mixerBtn) report(mixerBtn->name + "_clicked");
    // Set before Next can be pressed for a finished scene, so that loadescene1 does not report the
    // visit as skipped.
    loadescene1::OnComplete = true;
    AppMetricaReportEvent::ReportCustomEvent1(Events::NewUsers, Events::Pasta, Events::PastaMaking, Events::Complete);
    if (MixingGameObject) MixingGameObject->setActive(true);
    // The size is checked before indexing, so a shorter list just means that nothing shakes.
    if (useableItems.size() > kMixedDough && useableItems[kMixedDough]) {
        if (const auto shake = useableItems[kMixedDough]->get<shake1>()) shake->setEnabled(true);
    }
    if (const Ref<Object> hand = findWithTag("Hand")) {
        if (const auto picture = hand->get<SpriteRenderer>()) picture->setEnabled(false);
    }
    playClip(0);
}

void PastamakingScene::FireOn() {
    if (stove_on_btn) {
        // The count is read before it is raised, so the first press ends in "_clicked_1" and the
        // second in "_clicked_2".
        reportStep(kModeWord, "Pasta_Boil_Scene", stove_on_btn->name + "_clicked_" + std::to_string(btn_index));
        ++btn_index;
    }
    noteTaskComplete();
    if (Fire) Fire->setActive(true);
}

// No panel is shown and nothing is waited for: the scene goes straight on, as it does in
// showInGameAdPanel_movePos.
void PastamakingScene::showInGameAdPanel() {
    callProcessAfterAd();
}

void PastamakingScene::callProcessAfterAd() {
    if (beaterObj) {
        beaterObj->setActive(true);
        slideTo(*beaterObj, kBeaterX);
    }
    if (waterObj) {
        slideTo(*waterObj, kWaterX);
        waterObj->setActive(true);
    }
    // The next step comes up at once, without waiting for the slides, and also when neither object
    // is set.
    EnableNewItem();
}

void PastamakingScene::callFun_forInGameAd() {
    HelperFunctions::Invoke(*this, call(this, &PastamakingScene::callProcessAfterAd_movePos), kResumeSeconds, true);
}

void PastamakingScene::showInGameAdPanel_movePos() {
    callProcessAfterAd_movePos();
}

// The shape scene moves on to its next object and the boil scene enables its button; with neither
// flag set nothing happens.
void PastamakingScene::callProcessAfterAd_movePos() {
    if (!movePosOBJ) return;
    if (is_shape_making_scene) movePosOBJ->NextObject();
    if (is_shape_boil_scene) movePosOBJ->EnableButton();
}

}  // namespace pipkin::Pasta

/*
 * Runs the steps of the fries scene from presses and contacts. Chopping and frying are routines
 * that play out over time and then call nextStep(), which moves the scene on and brings up the
 * next item after a pause. A carried item ends its step at its FriesTarget, which calls only
 * UseItem(); the clip of what is then shown brings up the next item or the finale. Tapped objects
 * must keep their hand as first child, because it is switched by index.
 */
#include "modes/pasta_pancake/pancake/fries/fries_steps.h"

#include "core/dialogs/static_ref.h"
#include "core/props/scene_controller.h"
#include "modes/pasta_pancake/pancake/pancake_scene.h"
#include "modes/pasta_pancake/pasta/drag.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

constexpr float kKnifeDrop = 0.9f;
constexpr float kNextStepSeconds = 0.3f;

/// Ends a step: the cursor moves on, and the next step comes up a moment later.
void nextStep() {
    const auto scene = PanCakemakingScene::instance;
    if (!scene) return;
    scene->UseItem();
    // The scene waits, so that a step that hides its own object still brings up the next.
    scene->after(kNextStepSeconds, call(scene, &PanCakemakingScene::EnableNewItem));
}

void switchOff(Object& object) {
    if (const auto box = object.get<BoxCollider2D>()) box->setEnabled(false);
    if (object.childCount() > 0) object.child(0).setActive(false);
}

}  // namespace

void PotatoCut::onPress() {
    // A tap during a stroke is dropped: a second chop would read the knife's height halfway down
    // and leave it out of place.
    if (chopping_ || StaticRef::isExitPanelOpen()) return;
    start(chop());
}

Routine PotatoCut::chop() {
    chopping_ = true;
    if (object().childCount() > 0) object().child(0).setActive(false);
    if (const auto sound = object().get<AudioSource>()) sound->play();
    if (knife) {
        co_await tween(*knife).localMoveY(knife->localPosition().y - kKnifeDrop, kChopSeconds / 2);
    }
    ++chopped_;
    // With two stages, the first two taps show stages[0] and stages[1]; the third goes past the
    // count and finishes the potato.
    if (chopped_ <= int(stages.size())) {
        if (cuts) {
            cuts->sprite = stages[std::size_t(chopped_ - 1)];
            cuts->setEnabled(true);
        }
        tween(object()).punchScale({0.08f, -0.08f}, kChopSeconds);
    }
    if (knife) co_await tween(*knife).localMoveY(knife->localPosition().y + kKnifeDrop, kChopSeconds / 2);
    chopping_ = false;
    if (chopped_ <= int(stages.size())) {
        if (object().childCount() > 0) object().child(0).setActive(true);
        co_return;
    }
    celebrationBurst();
    switchOff(object());
    show(knife, false);
    nextStep();
    object().setActive(false);
}

void FryerBasket::onPress() {
    if (StaticRef::isExitPanelOpen()) return;
    // The box goes off before the routine starts, so a second tap cannot begin another dip.
    switchOff(object());
    start(fry());
}

Routine FryerBasket::fry() {
    // Read before the basket moves, so that it returns to where it hung: from 1.75 with a dip of
    // 1.4 it goes down to 0.35 and back.
    const float up = object().localPosition().y;
    if (const auto sound = object().get<AudioSource>()) sound->play();
    co_await tween(object()).localMoveY(up - dip, kMoveSeconds).ease(Ease::InOutQuad);
    show(bubbles, true);
    if (fried) {
        fried->setActive(true);
        tween(*fried).fade(1, kFrySeconds).ease(Ease::Linear);
    }
    co_await seconds(kFrySeconds);
    show(bubbles, false);
    co_await tween(object()).localMoveY(up, kMoveSeconds).ease(Ease::OutBack);
    show(raw, false);
    show(fried, false);
    celebrationBurst();
    nextStep();
}

void FriesTarget::onContact(Collider& other) {
    onContactStay(other);
}

void FriesTarget::onContactStay(Collider& other) {
    Object& incoming = other.object();
    // The cone has two of these targets, one for the fries and one for the shaker, so each must
    // ignore the other's item.
    if (!wanted || &incoming != wanted.get() || !incoming.isActive()) return;
    const auto drag = incoming.get<Pasta::Drag>();
    if (!drag || !drag->Draging) return;
    reportStep(kPancakeModeWord, "Fries_Scene", incoming.name + "_drag_complete");
    incoming.setActive(false);
    celebrationBurst();
    if (const auto scene = PanCakemakingScene::instance) scene->UseItem();
}

}  // namespace pipkin

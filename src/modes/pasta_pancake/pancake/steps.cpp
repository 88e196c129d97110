/*
 * Ends steps of the pancake scenes when a contact, a landing particle, a tap or a clip event
 * completes them. Progress is often kept in a picture's alpha, which changes a little with each
 * contact or hit until it passes a limit. Where a new step has to follow, the code asks the shared
 * PanCakemakingScene for it through EnableNewItem, after checking that the scene exists.
 * FriesAndSlush stands apart: it passes its press on to the slush machine or to the plate.
 */
#include "modes/pasta_pancake/pancake/steps.h"

#include "core/kit/helper_functions.h"
#include "core/kit/players.h"
#include "modes/pasta_pancake/pancake/decorating/eat_masks.h"
#include "modes/pasta_pancake/pancake/decorating/plate.h"
#include "modes/pasta_pancake/pancake/drag.h"
#include "modes/pasta_pancake/pancake/pancake_scene.h"
#include "modes/pasta_pancake/pancake/slush/slush_machine.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/particles.h"
#include "platform/scene_tween.h"

namespace pipkin {
namespace {

constexpr float kAdPanelSeconds = 0.5f;

PanCakemakingScene* scene() {
    return PanCakemakingScene::instance.get();
}

void nextStep() {
    if (scene()) scene()->EnableNewItem();
}

// Runs the button's handler directly, without looking at interactable first.
void pressNext(const Ref<Object>& next) {
    if (!next) return;
    if (const auto button = next->get<Button>()) button->onClick();
}

}  // namespace

// A pan or plate.

void PanCakeeventCall::onContactStay(Collider& other) {
    Object& contact = other.object();
    // Oil needs only to be part of the tag, while the tags below must match whole.
    if (contact.tagContains("Oil")) {
        fillWithOil(contact);
    } else if (contact.tag == "vegis") {
        turnIntoFood(contact);
    } else if (contact.tag == "Cake") {
        // Only a pancake that the child carries here: one that merely lies over the plate is not placed.
        const auto drag = contact.get<PanCakeDrag>();
        if (drag && drag->Draging) placeCake(contact);
    } else if (contact.tag == "sauce") {
        if (const auto pour = object().get<Animator>()) pour->setEnabled(true);
    }
}

void PanCakeeventCall::fillWithOil(Object& oil) {
    const auto picture = object().get<SpriteRenderer>();
    // A picture past kOilFull has already ended its step; without this test each further contact
    // would end another.
    if (!picture || picture->color.a > kOilFull) return;
    // From alpha 0 the 88th contact gets past kOilFull: 87 of them give 0.696 and 88 give 0.704.
    picture->color.a += kOilPerStep;
    if (picture->color.a <= kOilFull) return;
    // What touches the pan is a child of the bottle, so hiding the parent takes both away.
    if (Object* bottle = oil.parent()) bottle->setActive(false);
    nextStep();
}

void PanCakeeventCall::turnIntoFood(Object& vegetable) {
    const auto drag = vegetable.get<PanCakeDrag>();
    // Without a drag the food number is -1, which shows no food.
    const int food = drag ? drag->DataPass : -1;
    // The foods are built with the scene and wait there. A vegetable whose food the pan lacks becomes nothing,
    // but its step still ends.
    if (food >= 0 && food < int(Food.size())) show(Food[std::size_t(food)], true);
    vegetable.setActive(false);
    nextStep();
    celebrationBurst();
}

void PanCakeeventCall::placeCake(Object& cake) {
    if (is_panCake_boiling) reportStep(kPancakeModeWord, "Boiling_Scene", cake.name + "_drag_complete");
    // The count starts at -1, so the first pancake shows Food[0] and the fourth makes it 3, which
    // is kCakes - 1.
    ++id;
    if (id >= 0 && id < int(Food.size())) show(Food[std::size_t(id)], true);
    cake.setActive(false);
    cake.destroy();
    if (scene()) {
        // The cursor is moved here before the next item is asked for; nextStep, by contrast,
        // leaves it as it is.
        ++scene()->id;
        scene()->EnableNewItem();
    }
    celebrationBurst();
    show(next, true);
    if (id == kCakes - 1) {
        bigCelebration();
        // Next is pressed without the child two seconds after the last pancake.
        after(kLaterSeconds, call(this, &PanCakeeventCall::Later));
    }
}

void PanCakeeventCall::Later() {
    pressNext(next);
}

void PanCakeeventCall::EnableEat() {
    const auto masks = findAll<PanCakeEatMask>();
    if (!masks.empty()) {
        // Only the first mask found gets its collider switched on here.
        if (const auto box = masks.front()->object().get<Collider>()) box->setEnabled(true);
    }
    if (const Ref<Object> hand = findWithTag("Hand")) {
        if (const auto picture = hand->get<SpriteRenderer>()) picture->setEnabled(true);
    }
}

void PanCakeeventCall::ChangeItem() {
    // Objects without "Salt" in their name are left alone, so this event does nothing in their
    // clips.
    if (object().name.find("Salt") != std::string::npos) object().setActive(false);
}

void PanCakeeventCall::enableNewItem() {
    nextStep();
}

void PanCakeeventCall::enableNewItem_ShowAd() {
    // Has the same effect as enableNewItem: the next step comes, and no ad is asked for here.
    nextStep();
}

void PanCakeeventCall::showAdPanel() {
    if (!scene()) return;
    // The scene carries on with callProcessAfterAd after kAdPanelSeconds.
    HelperFunctions::Invoke(*this, call(scene(), &PanCakemakingScene::callProcessAfterAd), kAdPanelSeconds, true);
}

void PanCakeeventCall::EnableVegis() {
    if (scene()) show(scene()->Vegis, true);
}

void PanCakeeventCall::LevelComplete() {
    PanCakemakingScene* const controller = scene();
    if (!controller) return;
    show(controller->nextButton, true);
    show(controller->finalParticle, true);
    if (controller->Fx) controller->Fx->stop();
}

void PanCakeeventCall::showCounterAd() {
    if (scene()) scene()->showCounterAd();
}

// A result that fades in.

void PanCakeChangeAlpha::onEnabled() {
    if (!done_) start(fadeIn());
}

Routine PanCakeChangeAlpha::fadeIn() {
    if (object().childCount() > 0) object().child(0).setActive(true);
    const auto picture = object().get<SpriteRenderer>();
    // From alpha 0 this takes 15 steps, or 2.25 s: 14 reach 0.98 and the last is held at 1.
    // Without a picture the loop is skipped and the step ends at once.
    while (picture && picture->color.a < 1) {
        co_await seconds(kStepSeconds);
        picture->color.a = std::min(1.0f, picture->color.a + kStep);
    }
    endStep();
}

void PanCakeChangeAlpha::endStep() {
    // Set before the change of parent below, because that can run onEnabled again.
    done_ = true;
    celebrationBurst();
    if (Object* holder = object().parent()) {
        // The result moves up to its holder's parent so that it stays in view when the holder is
        // hidden. Its position is noted first and put back afterwards, so it does not jump.
        const Vec2 at = object().position();
        holder->setActive(false);
        object().setParent(holder->parent() ? Ref<Object>(*holder->parent()) : Ref<Object>());
        object().setPosition(at);
    }
    if (object().childCount() > 0) object().child(0).setActive(false);
    PanCakemakingScene* const controller = scene();
    if (!controller) return;
    // The result that was shown goes, and the cursor, which its ingredient already moved on, brings up the next
    // step: it is moved in one place only.
    const int shown = controller->id - 1;
    // A cursor of 3 hides item 2; a cursor of 0 gives -1 and hides nothing.
    if (shown >= 0 && shown < int(controller->useableItems.size()))
        show(controller->useableItems[std::size_t(shown)], false);
    controller->EnableNewItem();
}

// A pouring tool's emitter.

void PanCakeparticleCollision::onParticleHit(Object& hit) {
    const auto picture = hit.get<SpriteRenderer>();
    if (!picture) return;
    // A reference into the picture, so the sums below change what is drawn.
    float& alpha = picture->color.a;
    const auto box = hit.get<BoxCollider2D>();
    const auto done = [&] {
        if (box) box->setEnabled(false);
        object().setActive(false);
    };
    if (hit.tag == "Oil") {
        // From 0, the 20th particle gets past 0.99. Oil then stops the emitter and its own box,
        // but asks for no new step.
        alpha += 0.05f;
        if (alpha <= 0.99f) return;
        if (const auto emitter = object().get<ParticleSystem>()) emitter->stop();
        if (box) box->setEnabled(false);
    } else if (hit.tag == "Ingredient") {
        alpha += 0.05f;
        // Particles still in the air can land after the last one needed. The box, which done()
        // switches off, keeps the step from ending twice.
        if (alpha <= 0.99f || !box || !box->enabled()) return;
        nextStep();
        celebrationBurst();
        if (Object* tool = object().parent()) tool->setActive(false);
        done();
    } else if (hit.tag == "ShakeFloor") {
        // Each particle adds far less here, so from 0 it takes about 110 hits.
        alpha += 0.009f;
        if (alpha <= 0.99f || !box || !box->enabled()) return;
        celebrationBurst();
        if (Object* holder = hit.parent()) {
            // The holder's last child appears, and the holder's own box starts to take part.
            if (holder->childCount() > 0) holder->child(holder->childCount() - 1).setActive(true);
            if (const auto holderBox = holder->get<BoxCollider2D>()) holderBox->setEnabled(true);
        }
        if (Object* tool = object().parent()) tool->setActive(false);
        done();
    } else if (hit.tag == "Soap") {
        // Washing runs the other way: from alpha 1 it takes about a hundred hits to clear the
        // picture.
        alpha -= 0.01f;
        if (alpha >= 0.01f) return;
        celebrationBurst();
        if (Object* tool = object().parent()) tool->setActive(false);
    }
}

// Small steps.

void PanCakecheckDhakan::onContact(Collider& other) {
    if (other.object().tag != "polydhakan") return;
    object().setActive(false);
    show(Slice, true);
}

void PanCakePlayEggAnimation::onStarted() {
    if (const auto clip = object().get<Animator>()) clip->play(AnimationName);
}

void PanCakeonMouseClick::onPress() {
    reportStep(kPancakeModeWord, "Boiling_Scene", object().name + "_clicked");
    show(hand, false);
    if (const auto clip = object().get<Animator>()) clip->setEnabled(true);
    // With its box off it takes no second press, so the tap is reported and celebrated once.
    if (const auto box = object().get<BoxCollider2D>()) box->setEnabled(false);
    celebrationBurst();
    if (const auto motion = object().get<SceneTween>()) {
        motion->setEnabled(true);
        motion->play();
    }
}

// Levers and side-scene buttons.

void FriesAndSlush::onPress() {
    pressed_ = true;
    // A lever makes its own sound; the plate's buttons click like any button.
    if (!slush) playClick();
    if (hand) show(handObject, false);
}

void FriesAndSlush::onRelease() {
    // Acts only if the press began on this object, and clearing the flag makes each press count
    // once.
    if (!std::exchange(pressed_, false)) return;
    if (slush) {
        const auto machine = PanCakeUseSlush::instance;
        if (!machine) return;
        // The range test guards only the name in the report; the machine gets the lever's value
        // either way.
        if (slush_index >= 0 && slush_index < int(machine->slushes_colors.size())) {
            reportStep(kPancakeModeWord, "Slush_Scene", machine->slushes_colors[std::size_t(slush_index)] + "_clicked");
        }
        machine->CreateSlushFlavor(number);
    } else if (const auto plate = PanCakeEnableLoadingScreen::instance) {
        plate->enableLoadingScreen(number);
    }
}

}  // namespace pipkin

/*
 * Carries the pasta scenes from one step to the next. Contacts, clip events, buttons and finished
 * tweens call in here, and the code passes control on to the `PastamakingScene` controller, which
 * brings up the next item, the tool tab, the ad pause or the Next button. Flags set by the scene
 * builder decide which of these a sliding object does and when it starts to move. Most calls
 * tolerate a missing controller by leaving out the part that needs it. The last class only paints
 * the chosen shape onto the cooked pasta.
 */
#include "modes/pasta_pancake/pasta/steps.h"

#include "core/dialogs/please_wait.h"
#include "core/kit/helper_functions.h"
#include "modes/pasta_pancake/kit/game_managers.h"
#include "modes/pasta_pancake/pasta/eating/eat_mask.h"
#include "modes/pasta_pancake/pasta/pastamaking_scene.h"
#include "monetization/ads_manager.h"
#include "platform/collider.h"
#include "platform/log.h"
#include "platform/scene_tween.h"
#include "platform/tween.h"

namespace pipkin::Pasta {
namespace {

constexpr float kSwitchSeconds = 3;
constexpr float kSlideSeconds = 1;
constexpr float kThankYouSeconds = 1;
constexpr float kAfterThankYouSeconds = 0.5f;

// Null when no controller exists, so callers test it before use.
PastamakingScene* scene() {
    return PastamakingScene::instance.get();
}

void showFirstChild(const Object& object, bool on) {
    if (object.childCount() > 0) object.child(0).setActive(on);
}

}  // namespace

// The end of a step.

void eventCall1::onContactStay(Collider& other) {
    if (!other.object().tagContains("Oil")) return;
    const auto picture = object().get<SpriteRenderer>();
    if (!picture) return;
    // Progress lives in the picture's own alpha. From 0, at 0.008 a contact step, 123 steps give
    // 0.984 and the 124th gives 0.992, which is past 0.99 and ends the step.
    picture->color.a += kOilPerStep;
    if (picture->color.a <= kOilFull) return;
    // The component and its box are switched off before the next item is asked for, so that
    // further contact does not finish the same step again.
    setEnabled(false);
    if (const auto box = object().get<BoxCollider2D>()) box->setEnabled(false);
    // The collider that touches is a child of the bottle, so it is the parent that has to be
    // hidden.
    if (Object* bottle = other.object().parent()) bottle->setActive(false);
    if (scene()) scene()->EnableNewItem();
}

// Opens the plate to touches by enabling its collider, then shows the hand. References set by the
// builder win; otherwise the first `EatMask` found and the object tagged "Hand" are used.
void eventCall1::EnableEat() {
    Ref<EatMask> plate = eatMask;
    if (!plate) {
        const auto plates = findAll<EatMask>();
        if (!plates.empty()) plate = plates.front();
    }
    if (plate) {
        if (const auto box = plate->object().get<BoxCollider2D>()) box->setEnabled(true);
    }
    if (indicatorWithHandTag) {
        // An assigned hand may have its object or its renderer off, so both are switched on. A
        // hand found by tag only gets its renderer enabled.
        indicatorWithHandTag->object().setActive(true);
        indicatorWithHandTag->setEnabled(true);
    } else if (const Ref<Object> hand = findWithTag("Hand")) {
        if (const auto picture = hand->get<SpriteRenderer>()) picture->setEnabled(true);
    }
}

void eventCall1::hideIfSalt() {
    // Matches "Salt" anywhere in the name, with that capital; objects with other names stay
    // visible.
    if (object().name.find("Salt") != std::string::npos) object().setActive(false);
}

void eventCall1::ChangeItem() {
    if (scene()) scene()->EnableNewItem();
    hideIfSalt();
}

void eventCall1::ChangeItem_inGameAd() {
    if (scene()) scene()->showInGameAdPanel();
    hideIfSalt();
}

void eventCall1::LevelComplete() {
    if (PastamakingScene* const controller = scene()) {
        show(controller->nextButton, true);
        show(controller->finalParticle, true);
        if (controller->Fx) controller->Fx->stop();
    }
    // Three seconds after the finale appears the scene moves on by itself, without waiting for a
    // tap.
    after(kSwitchSeconds, call(this, &eventCall1::SceneSwitch));
}

void eventCall1::SceneSwitch() {
    const PastamakingScene* const controller = scene();
    if (!controller || !controller->nextButton) return;
    // Runs the Next button's own click handlers, so the automatic switch takes the same path as a
    // tap.
    if (const auto button = controller->nextButton->get<Button>()) button->onClick();
}

void eventCall1::disableTheObj() {
    object().setActive(false);
}

// A step that slides in.

void MoveToPosition1::onStarted() {
    if (MachineEnterPasta) return;
    if (SecondPhase) {
        restartTween();
        return;
    }
    tween(object())
        .localMove(object().localPosition() + DistanceToCover, kSlideSeconds)
        .ease(Ease::InOutExpo)
        .then(call(this, &MoveToPosition1::slideEnded));
}

void MoveToPosition1::slideEnded() {
    if (inGameLoadingAD_OBJ) {
        showInGameAdPanel_sub();
    } else {
        NextObject();
    }
}

void MoveToPosition1::restartTween() {
    const auto motion = object().get<SceneTween>();
    if (!motion) {
        log::error("{} has no motion to play", object().name);
        return;
    }
    // Enabled before the restart, since the builder may have left the tween switched off.
    motion->setEnabled(true);
    motion->restart();
}

void MoveToPosition1::MachinePasta() {
    if (MachineEnterPasta) restartTween();
}

void MoveToPosition1::showInGameAdPanel_sub() {
    object().setActive(false);
    if (scene()) scene()->callFun_forInGameAd();
}

// The two flags are independent: an object with both set brings up the next item and then opens
// the tool tab. In the shape scene this runs when the machine's slide finishes, with
// `DisableAction` set.
void MoveToPosition1::NextObject() {
    PastamakingScene* const controller = scene();
    if (DisableChil) {
        showFirstChild(object(), false);
        if (controller) controller->EnableNewItem();
    }
    if (DisableAction) {
        if (controller) {
            show(controller->toolTab, true);
            // The first item is the step that came before; in the shape scene it is the start
            // button, put away as the tab opens.
            if (!controller->items.empty() && controller->items.front()) {
                controller->items.front()->object().setActive(false);
            }
        }
        for (const Ref<Object>& mask : findAllWithTag("Masks")) mask->setActive(false);
    }
    if (object().name == "PatelaDhakan" && button) button->interactable = true;
}

void MoveToPosition1::showAdmobStaticAd_Only() {
    if (AdsManager::Instance) {
        AdsManager::Instance->SHOW_INTERSTITIAL_1_5_2_Build("in_game_ad",
                                                            &AdsManager::call_back_fun_after_interstitial);
    }
    // Scheduled whether or not there is an ads manager, so the step goes on without an ad: the
    // thank-you after 1 second, then `NextObject` 0.5 seconds later.
    HelperFunctions::Invoke(*this, call(this, &MoveToPosition1::showInGameAd_Thankyou), kThankYouSeconds, true);
}

void MoveToPosition1::showInGameAd_Thankyou() {
    // Without its panel there is no one to thank, but the step still goes on.
    if (inGameLoadingAD_OBJ) inGameLoadingAD_OBJ->showThankYou();
    HelperFunctions::Invoke(*this, call(this, &MoveToPosition1::NextObject), kAfterThankYouSeconds, true);
}

void MoveToPosition1::callInGameAdPanel() {
    if (scene()) scene()->callFun_forInGameAd();
}

void MoveToPosition1::enableTheOnBtn() {
    if (button2) button2->setEnabled(true);
}

void MoveToPosition1::EnableButton() {
    if (button) showFirstChild(button->object(), true);
    // The second button is a fallback, unlocked only when the first is unset or hidden, either
    // itself or through a parent.
    if (button && button->object().isActiveInTree()) return;
    if (button2) {
        button2->interactable = true;
        showFirstChild(button2->object(), true);
    }
}

// The cooked pasta.

void ChooseSpegetie1::onStarted() {
    const PastamakingScene* const controller = scene();
    const auto* const state = Harlune_Developer::GameManager2::instance.get();
    if (!controller || !state) return;
    const int shape = state->selectedvalue;
    // The chosen shape is used as an index, so one outside the controller's list leaves the
    // pictures as they were built.
    if (shape < 0 || shape >= int(controller->rollerSprite.size())) {
        log::info("No picture for pasta shape {}", shape);
        return;
    }
    for (const Ref<Object>& entry : Spegitie) {
        const auto picture = entry ? entry->get<SpriteRenderer>() : nullptr;
        if (!picture) {
            log::info("A pasta picture has no renderer");
            continue;
        }
        picture->sprite = controller->rollerSprite[std::size_t(shape)];
    }
}

}  // namespace pipkin::Pasta

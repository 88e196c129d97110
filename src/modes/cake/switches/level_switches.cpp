/*
 * Fits shared scenes to the current order: backgrounds, reward buttons, unlock names and tool
 * panels are switched by the level design or the variant on the controller. Both numbers are read
 * when a behaviour starts or is enabled, so a change while it stays enabled has no effect until
 * then. Numbers without an entry mostly leave the scene untouched.
 */
#include "modes/cake/switches/level_switches.h"

#include "core/kit/single_instance.h"
#include "modes/cake/controller/game_controller.h"
#include "modes/cake/sound/sound_manager.h"
#include "modes/cake/switches/by_index.h"

namespace pipkin {

namespace {

/// 1 to 5, or 0 outside the mode.
int levelDesign() {
    return GameController::Instance ? GameController::Instance->CurrentLvlNo : 0;
}

// Outside the mode this gives 0, which is also a real variant, so callers then get the first
// entry.
int variant() {
    return GameController::Instance ? GameController::Instance->CurrentCakePieceValue : 0;
}

}  // namespace

void ActiveBglvlWise::onStarted() {
    const int design = levelDesign();
    if (IsSpriteApplied) {
        // Designs count from 1 and lists from 0: design 3 takes entry 2. Outside the mode the
        // index is -1, which `byIndex` ignores.
        for (const Ref<SpriteRenderer>& image : bgImage) byIndex::showSprite(bgImageSprite, design - 1, image);
        byIndex::showSprite(buttomsprtie, design - 1, buttonPlateImage);
        return;
    }
    // Leaving here keeps the scene's own background for other designs; the loop below would hide
    // all four.
    if (design < 1 || design > 4) return;
    const std::vector<Ref<Object>>* designs[] = {&bg1, &bg2, &bg3, &bg4};
    for (int d = 1; d <= 4; ++d) byIndex::setAllActive(*designs[d - 1], d == design);
}

void ActiveRewardBtnBasedOnLvl::onEnabled() {
    const int design = levelDesign();
    if (design < 1 || design > 4) return;
    const Ref<Object> buttons[] = {Obj1, Obj2, Obj3, Obj4};
    for (int d = 1; d <= 4; ++d) {
        if (buttons[d - 1]) buttons[d - 1]->setActive(d == design);
    }
}

// Designs other than 1 and 2 keep the name the object already has.
void ActivenameBasedOnlvlForReward::rename() {
    const int design = levelDesign();
    if (design == 1) object().name = nameLvl1;
    if (design == 2) object().name = NameLvl2;
}

void IsBtnsPartsOnRewarded::ActivRewardObeject() {
    byIndex::setAllActive(OnRewardObjects, true);
    if (RewarAnim) RewarAnim->setEnabled(true);
}

void DisableBtns::onEnabled() {
    if (!RewardOptionToOn.empty() && CheckWichOnRewardedBtns) {
        // With `RewardsOnSprinkle`, layer 2 opens option 2 whatever the variant is.
        const int option =
            RewardsOnSprinkle && GameController::Instance ? GameController::Instance->DecoParticleLayer : variant();
        const Ref<IsBtnsPartsOnRewarded>* parts = byIndex::at(RewardOptionToOn, option);
        if (parts && *parts) (*parts)->ActivRewardObeject();
    }
    const int design = levelDesign();
    if (canRandomOnLvl && design >= 1 && design <= 3) {
        const Ref<Button>* button = byIndex::at(btns, variant());
        // Shows the variant's button only; the others stay as the scene or an earlier call left
        // them.
        if (button && *button) (*button)->object().setActive(true);
    }
}

void DisableBtns::DisableBtnsFuns() {
    for (const auto* list : {&btns, &rewardBtns}) {
        for (const Ref<Button>& button : *list) {
            if (button) button->setEnabled(false);
        }
    }
    byIndex::setAllActive(Particle, false);
    if (Aim) Aim->setTrigger("out");
}

// Silent for a button that is missing or hidden, so a panel with two buttons plays nothing for the
// third drop.
void DisableBtns::dropSound(int button) const {
    const Ref<Button>* dropped = byIndex::at(btns, button);
    if (!dropped || !*dropped || !(*dropped)->object().isActive() || !SoundManager::Instance) return;
    SoundManager::Instance->PlaySoundWithClip5(SoundManager::Instance->BtnDropClip, 0.3f);
}

void ButtonManager::ClickBtn() {
    if (SoundManager::Instance) SoundManager::Instance->PlayButtonClickSound();
    if (DisableObject) DisableObject->setActive(false);
}

void DontDestoryParticle::onCreated() {
    becomeSingleInstance(Instance, *this);
}

}  // namespace pipkin

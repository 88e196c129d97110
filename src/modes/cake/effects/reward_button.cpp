/*
 * Locks items behind a rewarded video and frees them for good once it is earned. A lock is a
 * button laid over the item; its tap leaves GiveReward() with the controller, which calls it back
 * after the video. The cover's object name is also the prefs key, so renaming a cover would lock
 * its item again.
 */
#include "modes/cake/effects/reward_button.h"

#include "modes/cake/controller/game_controller.h"
#include "platform/prefs.h"

namespace pipkin {

bool isUnlocked(std::string_view buttonName) {
    return prefs().getInt(buttonName, 0) != 0;
}

void RewardedVideoAdCaller::onCreated() {
    if (isUnlocked(name())) {
        hide();
        return;
    }
    if (AnimofRwrd) AnimofRwrd->setEnabled(true);
    // The Next button appears after 1.8 seconds, so the child can go on without watching the
    // video.
    if (CannextBtnActive) invoke(&RewardedVideoAdCaller::AtivenextBtn, 1.8f);
}

void RewardedVideoAdCaller::WatchRewardedVideo() {
    if (!GameController::Instance) return;
    GameController::Instance->ShowRewarded(RewarPlacement, hookTo(*this, &RewardedVideoAdCaller::GiveReward));
}

void RewardedVideoAdCaller::GiveReward() {
    prefs().setInt(name(), 1);
    hide();
    if (ActionBtns) {
        // The item takes touches from now on, and selects itself as though it had been tapped.
        ActionBtns->interactable = true;
        ActionBtns->onClick();
    }
    if (CannextBtnActive) {
        // A reward earned within those 1.8 seconds must stop the pending call, which would
        // otherwise bring Next back after it is hidden here.
        cancelInvoke(&RewardedVideoAdCaller::AtivenextBtn);
        DisabvenextBtn();
    }
}

void RewardedVideoAdCaller::AtivenextBtn() {
    if (NextBtn) NextBtn->setActive(true);
}

void RewardedVideoAdCaller::DisabvenextBtn() {
    if (NextBtn) NextBtn->setActive(false);
}

void RewardedVideoAdCaller::hide() {
    if (DisableObject) DisableObject->setActive(false);
    object().setActive(false);
}

Node lockWithVideo(Node item, std::string_view name, Vec2 badgeAt) {
    const Ref<Button> itemButton = item->get<Button>();
    if (isUnlocked(name)) return item;
    if (itemButton) itemButton->interactable = false;
    const Vec2 size = item->rectSize;
    // As large as the item and transparent, so taps land on the cover while the picture beneath
    // still shows.
    const Node cover = item.button(name, "common/video_badge").size(size).alpha(0);
    cover.sprite("badge", "common/video_badge").at(badgeAt * item->pixel);
    auto& caller = cover.add<RewardedVideoAdCaller>();
    caller.ActionBtns = itemButton;
    cover.onClick(caller, &RewardedVideoAdCaller::WatchRewardedVideo);
    return cover;
}

ChoiceGrid lockedChoiceBar(Node ui, std::string_view name, const std::vector<Choice>& choices,
                           std::string_view gameName, Sound prompt, float tile) {
    std::vector<Choice> drawn = choices;
    // The grid draws every choice as free; the mode's own locks are laid on after.
    for (Choice& choice : drawn) choice.locked = false;
    const ChoiceGrid bar =
        choiceGrid(ui, name, drawn, {.gameName = std::string(gameName), .prompt = prompt, .tile = tile});
    bar.panel.anchor(Anchor::Bottom).at(0, 150).inactive();
    bar.hand->setActive(true);
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // The lock is read from `choices`, as `drawn` has had its locks cleared. A choice "Pink"
        // with gameName "Glaze" gets the key "PinkGlaze", so the same choice under another
        // gameName has a lock of its own.
        if (choices[i].locked) lockWithVideo(bar.buttons[i], choices[i].name + std::string(gameName), Vec2(70));
    }
    return bar;
}

}  // namespace pipkin

#pragma once

#include <string>

#include "core/props/choice_grid.h"
#include "platform/animator.h"
#include "platform/behaviour.h"
#include "platform/stage.h"
#include "platform/ui.h"

namespace pipkin {

/// Lies over a locked item and asks for a rewarded video when tapped. Once the video is earned the item is free
/// for good: its key, the name of this button's object, is stored as 1.
class RewardedVideoAdCaller : public Behaviour {
public:
    /// The item's own button, whose click actions run when the reward is earned.
    Ref<Button> ActionBtns;
    /// Goes with the button, such as the lock over the item.
    Ref<Object> DisableObject;
    Ref<Animator> AnimofRwrd;
    bool CannextBtnActive = false;
    Ref<Object> NextBtn;
    std::string RewarPlacement;

    void WatchRewardedVideo();
    void GiveReward();
    void AtivenextBtn();
    void DisabvenextBtn();

private:
    void onCreated() override;
    void hide();
};

/// Whether the unlock button of that object name has been paid for.
bool isUnlocked(std::string_view buttonName);

/// Locks `item` behind a rewarded video, unless it was unlocked before: a button named `name` covers it with the
/// video badge, and the item's button takes no touch until the reward has been earned. Returns the cover.
Node lockWithVideo(Node item, std::string_view name, Vec2 badgeAt = {});

/// A bar of picture choices on the bottom edge, its hand on the first free one. Each locked choice carries the video
/// badge and waits for a video under its name followed by `gameName`.
ChoiceGrid lockedChoiceBar(Node ui, std::string_view name, const std::vector<Choice>& choices,
                           std::string_view gameName, Sound prompt, float tile);

}  // namespace pipkin

#pragma once

#include <string>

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

}  // namespace pipkin

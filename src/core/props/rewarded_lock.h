#pragma once

#include "platform/behaviour.h"
#include "platform/per_run.h"

namespace pipkin {

/// The lock marker: an item that carries it costs one rewarded video, and is free for good after that.
class newRewardedVideoScript : public Behaviour {
public:
    /// The video badge.
    Ref<Object> videoIcon;
    /// The unlock key is the item's name followed by this.
    std::string gameName;

    /// The unlock key of the item whose video was last asked for. It outlasts the item's scene.
    static inline PerRun<std::string> awaitedKey;

    void saveThePlayerPrefValue();
    std::string unlockKey() const { return name() + gameName; }

private:
    void onStarted() override;
    void onDestroyed() override { hideBadge(); }
    void hideBadge();
};

/// Whether the item still carries the lock marker.
bool isLocked(Target item);

/// How a select handler begins: `if (askedForVideo(button, key, placement)) return;`
///
/// False for a free item. For a locked one it asks for a video (without the ad facade the tap is just ignored);
/// the reward unlocks the item and runs the row that `addReward` holds for `rewardKey`.
bool askedForVideo(Target item, std::string_view rewardKey, std::string_view placement);

}  // namespace pipkin

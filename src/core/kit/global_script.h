#pragma once

#include "platform/behaviour.h"
#include "platform/per_run.h"

namespace pipkin {

/// Values that one scene sets and a later scene, or the ad layer, reads. They last for the run and are not stored.
struct GlobalScript {
    /// 0 the plain bowl, 1 the watermelon, 2 the rabbit.
    static inline PerRun<int> bowlForIcecreamMixtureIndex{0};
    static inline PerRun<int> selectedConeInMaking{0};
    static inline PerRun<int> selectedCreamInMaking{0};
    /// The factory's ice cream, on its way to being eaten.
    static inline Ref<Object> factoryCone;
    static inline PerRun<int> cashPlaceCount{0};
    /// Tells a dragged item, when it is let go, that a target took it.
    static inline PerRun<bool> isCollidedWithSomething{false};

    /// The reward key and the locked item for which a video was asked.
    static inline PerRun<std::string> rewardedVideoStr;
    static inline Ref<Object> rewardedVideoBtn;

    /// How often the hub's cards have flown in.
    static inline PerRun<int> isGameSelectionShow{0};
    /// True while the hub's hand has nothing more to show.
    static inline PerRun<bool> isSelectionSceneHandIndicator{false};

    // A record of how the last scene switch went.
    static inline PerRun<bool> isAdmobAd_ONLY{false};
    static inline PerRun<bool> isMediationPriorityAd{false};
    static inline PerRun<bool> isInGame{false};
    static inline PerRun<bool> isSceneLoaded{false};
};

/// The pose of the item that was picked up last, and two status values.
struct GameManager {
    static PerRun<GameManager> Instance;
    /// 1 once consent has been gathered, -1 while it is pending.
    static inline PerRun<int> ConsentInfo{-1};
    static inline PerRun<bool> eventScreenPanel{false};

    Vec3 is_old_rotation{0};
    Vec3 is_old_scale{0};
};

inline PerRun<GameManager> GameManager::Instance;

/// Goes on a dialog, so that the back key and the carousel keep still while it shows. One flag, not a count.
class DialogEnable : public Behaviour {
public:
    static inline PerRun<bool> isDialogEnable{false};

private:
    void onEnabled() override { isDialogEnable = true; }
    void onDisabled() override { isDialogEnable = false; }
};

}  // namespace pipkin

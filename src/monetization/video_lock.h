#pragma once

#include "platform/behaviour.h"

namespace pipkin {

/// A lock that lies on its parent item and opens for good when its video, asked for through the confirmation
/// panel, is earned.
class RewadedAdCaller : public Behaviour {
public:
    /// The parent is a button rather than a collider, and is left as it was built until the lock opens.
    bool donutSceneOnly = false;

    /// The lock's button.
    void WatchRewardedVideo();
    void VideoWatches();

private:
    void onStarted() override;

    std::string prefName;
};

/// Plays the video that the confirmation panel was opened for.
class InilizationRewardedVideo : public Behaviour {
public:
    static inline Ref<InilizationRewardedVideo> instance;
    /// The lock that is waiting for its video.
    static inline Ref<Object> callBackObject;

    static void CheckAndPlay();
    static void CallingRewardedVideo() { CheckAndPlay(); }

private:
    void onStarted() override { instance = this; }
};

}  // namespace pipkin

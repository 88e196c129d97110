#pragma once

#include "platform/behaviour.h"
#include "platform/per_run.h"

namespace pipkin {

inline constexpr std::string_view kHubScene = "GameSelection";
inline constexpr int kHubSceneIndex = 1;
inline constexpr std::string_view kLoadingScene = "LoadingScene";

/// How long the closing effect runs before a scene is left.
inline constexpr float kClosingSeconds = 2.5f;

/// The place in the scene list of the scene of that name, or the hub's when none is listed by it, for a button that
/// leaves by place.
int listedIndexOrHub(std::string_view name);

/// Leaves for the scene of that name: through "LoadingScene" when the ad facade exists, otherwise directly.
void switchScene(std::string_view name);
/// The same, by place in the scene list. An index that is not listed logs an error and stays.
void switchScene(int index);
/// The same, when a mode starts.
void switchSceneFromHub(std::string_view name);
/// Loads the stored target at once, with no ad between.
void switchTheScene_afterAD();

/// Runs "LoadingScene": shows the medium rectangle, offers an interstitial, then hands over to the stored target.
class LoadingSceneScript : public Behaviour {
public:
    /// A name or a path. It stays after the load, until the next switch.
    static inline PerRun<std::optional<std::string>> sceneToBeLoaded;
    /// Used only when there is no name; -1 for none.
    static inline PerRun<int> sceneToBeLoadedNum{-1};
    static inline Ref<LoadingSceneScript> instance;

    // Events of the scene's animation, in this order.
    void showTheAd();
    void switchTheSceneAfterAd();

private:
    void onCreated() override;
    void onStarted() override;
    void loadTheScene();
};

}  // namespace pipkin

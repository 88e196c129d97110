#pragma once

#include <string>

#include "platform/behaviour.h"

namespace pipkin {

/// The fountain level's scene controller, one in each of its own scenes: it knows which scene follows.
class Lvl2Controller : public Behaviour {
public:
    /// The live controller of the current scene. A second one made while it lives removes its own object.
    static inline Ref<Lvl2Controller> Instance;
    std::string ScaneName;

    /// Straight to the next scene, with no holding scene and no ad.
    void LoadNextScene();
    /// To the next scene through the ad protocol. The request carries the scene's name, for by the time an
    /// interstitial has shown, this scene and its controller are gone.
    void LoadNextSceneAfterAd();
    /// The sound of a tool setting off.
    static void PlayMoveObjctSound();

private:
    void onCreated() override;
};

}  // namespace pipkin

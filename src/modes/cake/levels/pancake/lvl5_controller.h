#pragma once

#include <string>
#include <string_view>

#include "platform/behaviour.h"

namespace pipkin {

/// The new level's scene controller, one in each scene that leaves through it: it knows which scene follows.
class Lvl5Controller : public Behaviour {
public:
    /// The live controller of the current scene. A second one made while it lives removes its own object.
    static inline Ref<Lvl5Controller> Instance;
    std::string ScaneName;

    /// To the next scene through the ad protocol, which may show an interstitial first.
    void LoadNextScene();
    /// To `scene` the same way. The request carries the name, for by the time an interstitial has shown, this
    /// scene and its controller are gone.
    void LoadInter(std::string_view scene);
    /// The sound of the level's moving things.
    static void PlayMoveObjctSound();

private:
    void onCreated() override;
};

/// Shows the fruit chosen for the new level's cake, in a later scene's picture of it, once one has been chosen.
class HasFruitdroplvl5 : public Behaviour {
public:
    Ref<Object> DropedFruit;

private:
    void onCreated() override;
};

}  // namespace pipkin

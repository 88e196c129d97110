#pragma once

#include <string>

#include "platform/behaviour.h"

namespace pipkin {

/// The doll level's scene controller, one in each of its own scenes: it knows which scene follows, and counts the
/// doll's skirt layers coated so far. The cutting scene adds its step to it.
class Lvl4Controller : public Behaviour {
public:
    /// The newest one made.
    static inline Ref<Lvl4Controller> Instance;
    std::string ScaneName;
    /// The skirt's layers coated so far in this visit: 0, 1 or 2.
    int FillerLyrInt = 0;

    /// Straight to the next scene, with no holding scene and no ad.
    void LoadNextScene();

private:
    void onCreated() override { Instance = Ref<Lvl4Controller>(this); }
};

}  // namespace pipkin

#pragma once

#include <string>

#include "platform/behaviour.h"

namespace pipkin {

class CakeCuttingslvl4;

/// The doll level's scene controller, one in each of its own scenes: it knows which scene follows, passes the
/// coat's completion on to the cutting step, and counts the doll's skirt layers coated so far.
class Lvl4Controller : public Behaviour {
public:
    /// The newest one made.
    static inline Ref<Lvl4Controller> Instance;
    std::string ScaneName;
    /// The cutting step, in the cutting scene.
    Ref<CakeCuttingslvl4> cakeCuttingslvl4;
    /// The skirt's layers coated so far in this visit: 0, 1 or 2.
    int FillerLyrInt = 0;

    /// Straight to the next scene, with no holding scene and no ad.
    void LoadNextScene();
    /// The cake's coat is complete.
    void MaskComplete();

private:
    void onCreated() override { Instance = Ref<Lvl4Controller>(this); }
};

}  // namespace pipkin

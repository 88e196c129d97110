#pragma once

#include <string>

#include "modes/cake/steps/coat_finish.h"
#include "modes/cake/steps/step_kit.h"
#include "platform/ui.h"

namespace pipkin {

/// The scene controller of the shared scenes of the layer cakes: it offers the mixing tools, and ends the coating
/// when the spatula first touches the cake. A second controller made while one lives removes its own object.
class MixLvl1Controller : public Behaviour, public CoatFinish {
public:
    static inline Ref<MixLvl1Controller> Instance;

    /// After the decoration: `ScaneName2` for the fountain design, or for a scene marked `IsTestForPreviuseScene`,
    /// which go on without serving the order; `ScaneName` for the others, once the order is served.
    std::string ScaneName, ScaneName2;
    bool IsTestForPreviuseScene = false;
    void LoadNextSceneFromCommenLvl();

    /// The tools, each with its mixing step: 1 is the hand whisk, 2 the machine, 3 the machine in its second look.
    Ref<Object> HandMixTool, MachineMixToo, MachineMixToo2;
    /// The choice buttons.
    Refs<Button> MixToolBtn;
    /// The choice panel; its trigger "out" sends it away.
    Ref<Animator> Anim;

    void SelectToolsFun(int index);
    /// The cake is coated: the spatula goes, a celebration, and the plate leaves for the decorating. It runs once,
    /// however often it is called.
    void CheckIfEyesMaskComplete();

private:
    void onCreated() override;

    bool coated_ = false;
};

}  // namespace pipkin

/*
 * Loads the scene named in ScaneName, and passes the coat's completion to the cutting step when
 * one is set.
 */
#include "modes/cake/levels/doll/lvl4_controller.h"

#include "modes/cake/levels/doll/cake_cuttings_lvl4.h"
#include "platform/scene.h"

namespace pipkin {

void Lvl4Controller::LoadNextScene() {
    loadScene(ScaneName);
}

void Lvl4Controller::MaskComplete() {
    if (cakeCuttingslvl4) cakeCuttingslvl4->CheckIfEyesMaskComplete();
}

}  // namespace pipkin

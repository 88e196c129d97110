#include "modes/cake/levels/doll/lvl4_controller.h"

#include "platform/scene.h"

namespace pipkin {

void Lvl4Controller::LoadNextScene() {
    loadScene(ScaneName);
}

}  // namespace pipkin

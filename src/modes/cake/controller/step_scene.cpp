#include "modes/cake/controller/step_scene.h"

#include "modes/cake/controller/game_controller.h"
#include "platform/scene.h"

namespace pipkin {

void StepScene::onDisabled() {
    // Switched off within its own scene, a step may only be pausing.
    if (!isSceneUnloading()) return;
    if (GameController::Instance) GameController::Instance->stopStepLoops();
}

}  // namespace pipkin

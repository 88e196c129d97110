#include "modes/cake/controller/step_scene.h"

#include "modes/cake/controller/game_controller.h"
#include "platform/scene.h"

namespace pipkin {

void StepScene::onDestroyed() {
    // Switched off, or removed, within its own scene, a step may only be pausing; the scene going ends it even then.
    if (!isSceneUnloading()) return;
    if (GameController::Instance) GameController::Instance->stopStepLoops();
}

}  // namespace pipkin

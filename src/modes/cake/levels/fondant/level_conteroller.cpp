/*
 * Goes straight to the scene named in ScaneName, which must be set first.
 */
#include "modes/cake/levels/fondant/level_conteroller.h"

#include "platform/scene.h"

namespace pipkin {

void LevelConteroller::LoadNextScene() {
    loadScene(ScaneName);
}

}  // namespace pipkin

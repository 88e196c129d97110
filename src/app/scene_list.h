#pragma once

#include "platform/scene.h"

namespace pipkin {

/// Every scene of the game. The app opens the first.
std::vector<SceneInfo> allScenes();

}  // namespace pipkin

#pragma once

// What nearly every scene uses: the engine layer, state that outlives a scene, the scene switch and the players.

#include "core/button_clicked.h"
#include "core/effects/tween_components.h"
#include "core/global_script.h"
#include "core/helper_functions.h"
#include "core/players.h"
#include "core/scene_switch.h"
#include "core/utility.h"
#include "platform/platform.h"

#pragma once

// What nearly every scene uses: the engine layer, state that outlives a scene, the scene switch and the players.

#include "core/effects/tween_components.h"
#include "core/kit/button_clicked.h"
#include "core/kit/celebrations.h"
#include "core/kit/global_script.h"
#include "core/kit/helper_functions.h"
#include "core/kit/players.h"
#include "core/kit/scene_switch.h"
#include "core/kit/utility.h"
#include "platform/platform.h"

#pragma once

// The things that nearly every scene places. Scene builders include this and "core/scene_kit.h".

#include "core/props/choice_grid.h"
#include "core/props/closing_effect.h"
#include "core/props/hands.h"
#include "core/props/pop_in.h"
#include "core/props/scene_controller.h"
#include "core/props/scene_frame.h"
#include "core/props/sorting.h"
#include "core/props/sparkles.h"

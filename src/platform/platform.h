#pragma once

// Everything that behaviours and scene builders use of the engine layer.

#include "platform/application.h"
#include "platform/behaviour.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/per_run.h"
#include "platform/pool.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/scene_tween.h"
#include "platform/stage.h"
#include "platform/tween.h"

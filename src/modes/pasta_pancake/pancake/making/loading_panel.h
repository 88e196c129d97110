#pragma once

#include "platform/stage.h"

namespace pipkin::pancake_making {

/// What covers the kitchen while the next scene loads: a stack of pancakes that a pat of butter lands on, and a bar
/// that fills in the panel's time. It is built inactive, over everything but the system dialogs, and keeps every
/// touch from the kitchen below.
Node loadingPanel(Stage& stage);

}  // namespace pipkin::pancake_making

#pragma once

#include <string_view>

#include "core/props/scene_frame.h"
#include "platform/signal.h"

namespace pipkin {

/// Next and Back of a side scene of the pancake meal. Both go back to the meal through the loading scene, Next after
/// `keep` has stored what was made there; Next shows from the start once the scene has been finished before.
void leadBackToTheMeal(const SceneFrame& frame, std::string_view playedKey, Action keep);

}  // namespace pipkin

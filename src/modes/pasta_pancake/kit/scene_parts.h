#pragma once

#include "modes/pasta_pancake/kit/step_scene.h"
#include "platform/stage.h"

namespace pipkin::Harlune_Developer {

/// Two bursts of stars over the drop target, for `PlayHurrayparticle` to choose from, and the scene's `Fx` with its
/// `clips`: "<sounds>_whirr", "<sounds>_cheer" and "<sounds>_new_step". Returns where carried things drop in.
Node addCelebrations(StepScene& scene, Node target, std::string_view sounds);

/// Confetti that bursts, with its sound, when it is shown: a scene's `finalParticle`.
Node finalConfetti(Node world);

}  // namespace pipkin::Harlune_Developer

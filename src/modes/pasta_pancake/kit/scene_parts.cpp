/*
 * Builds celebration parts for step scenes: star bursts and clips wired into the `StepScene`
 * passed in, and confetti that stays hidden until a scene shows it.
 */
#include "modes/pasta_pancake/kit/scene_parts.h"

#include <fmt/format.h>

#include "core/props/sorting.h"
#include "core/props/sparkles.h"
#include "platform/audio.h"
#include "platform/particles.h"

namespace pipkin::Harlune_Developer {

Node addCelebrations(StepScene& scene, Node target, std::string_view sounds) {
    const Node bursts = target.child("celebrations").at(0, 1.4f);
    bursts.particles("stars_left", starBurst(1.4f)).at(-1.2f, 0).order(kCelebrationOrder);
    bursts.particles("stars_right", starBurst(1.4f)).at(1.2f, 0).order(kCelebrationOrder);
    scene.PlayParticle = bursts;
    const std::string whirr = fmt::format("{}_whirr", sounds);
    scene.Fx = target.sound(whirr).get<AudioSource>();
    // The order matters: `StepScene` plays clips by index, 1 with a star burst and 2 when a step
    // comes up.
    scene.clips = {Sound(whirr), Sound(fmt::format("{}_cheer", sounds)), Sound(fmt::format("{}_new_step", sounds))};
    return target.child("drop spot").at(0, 1.3f);
}

Node finalConfetti(Node world) {
    const Node burst = confetti(world).at(0, 1.5f);
    // Both start by themselves, so activating the object is enough to set them off.
    burst.get<ParticleSystem>().style.autoPlay = true;
    burst.get<AudioSource>().autoPlay = true;
    return burst.inactive();
}

}  // namespace pipkin::Harlune_Developer

#pragma once

#include "core/kit/lists.h"

namespace pipkin {

/// Stars and twinkles flying outwards; `size` 1 suits one item.
ParticleStyle starBurst(float size = 1);
/// Paper falling from a strip as wide as the screen.
ParticleStyle confettiRain();
/// A few hearts drifting up.
ParticleStyle heartPuff();

/// A small burst for a choice or a good drop: particles and a chime on one object, over everything but the hand.
Node sparkles(Node parent, float size = 1);
/// A fountain of confetti with its jingle, for a finished step.
Node confetti(Node parent);
/// Plays the particles and the sound of such an object.
void burst(Target effect);
/// The same, after moving it to a world point.
void burstAt(Target effect, Vec2 world);

/// One source for each of the children's cheers.
Refs<AudioSource> cheers(Node parent);
/// Does nothing with an empty list.
void playRandom(const Refs<AudioSource>& sources);

}  // namespace pipkin

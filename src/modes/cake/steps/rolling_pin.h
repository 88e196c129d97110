#pragma once

#include "platform/clip.h"
#include "platform/particles.h"
#include "platform/stage.h"

namespace pipkin {

// The rolling pin of the cake mode's dough scenes, and what goes with it: the puffs of flour it raises, its to and
// fro, and the bar that fills as the dough is rolled.

/// The pin lies over the dough and under the celebration.
inline constexpr int kPinOrder = 40;

/// Flour puffing up from under the pin while it rolls, along a strip as wide as the dough.
ParticleStyle flourPuffs();

/// The pin rolls to and fro about its place, a little up and down the dough, for `seconds`.
Clip rollToAndFro(Node roller, float seconds, float reach, float lift);

/// The rolling pin, waiting at `away`, on its touch area, which carries the rolling step and is switched off until
/// its turn.
struct Pin {
    Node root;
    Node area;
    Node roller;
    Node hand;
};

Pin rollingPin(Node ui, Vec2 away, Sound prompt);

/// The bar that fills as the dough is rolled. Switched off until its turn, it comes down from `away` to `at` when
/// switched on, and goes back up when its animator's bool "up" is set.
struct RollingBar {
    Node bar;
    /// The filled part, from the left.
    Node fill;
};

RollingBar rollingBar(Node ui, Vec2 at, Vec2 away);

/// The wooden board that the dough is rolled out on, dusted with flour, its middle at `at`, under the dough.
Node pastryBoard(Node ui, Vec2 at);

}  // namespace pipkin

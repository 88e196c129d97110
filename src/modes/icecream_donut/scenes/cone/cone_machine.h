#pragma once

#include "core/props/onlooker.h"
#include "modes/icecream_donut/cone/cone_making.h"

namespace pipkin {

/// The names of the machines under "icecream/machine/", in the order in which they are offered.
inline constexpr std::string_view kMachines[] = {"blue", "rabbit", "dog"};

/// The parts of the machine that the rest of its scene is wired to.
struct ConeMachine {
    /// Everything; 680 x 780 pixels about its origin, with the tank on top.
    Node body;
    /// The drop zone of the tank, and the mixture that rises in it.
    Node tank;
    Node mixture;
};

/// Builds the three machines with their shared tank, handle, cone and cream, and hands these to `scene`.
ConeMachine addConeMachine(Scene3& scene, Node parent, Onlooker& cook);

/// Builds the dialogs with the cone and the cream cards. The second one's tick starts the animators of `machine` and
/// `veil`.
void addConeMenus(Scene3& scene, Node ui, Node machine, Node veil);

/// Makes a 2D collider on `thing`, off at first, whose taps send `message` to the scene.
Node sendsOnTap(Node thing, Scene3& scene, std::string_view message, Vec2 pixels);

}  // namespace pipkin

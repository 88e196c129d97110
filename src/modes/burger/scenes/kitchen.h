#pragma once

#include "platform/stage.h"

namespace pipkin {

enum class Wallpaper { Yellow, Blue, Mint };

/// The burger kitchen, with the little cook watching from behind the counter. It reaches 2.2 units below the screen,
/// so that it can be lifted over a choice grid. Returns an action that makes her cheer.
Action addBurgerKitchen(Node parent, Wallpaper wallpaper);

}  // namespace pipkin

#pragma once

namespace pipkin {

/// Adds the cake mode's order of scenes and its links into the hub's shared pieces.
void registerCakeMode();

}  // namespace pipkin

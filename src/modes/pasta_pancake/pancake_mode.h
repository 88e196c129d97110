#pragma once

namespace pipkin {

/// Adds the pancake mode's order of scenes, and has the hub forget each visit's once-flags.
void registerPancakeMode();

}  // namespace pipkin

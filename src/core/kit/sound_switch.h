#pragma once

namespace pipkin {

/// Sets the master volume to what the hub's sound switch asks for.
void applySoundSwitch();

}  // namespace pipkin

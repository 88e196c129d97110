#pragma once

#include <functional>
#include <string>

namespace pipkin::host {

/// What the game may reach of the system: a session bus or a sound server only where the player's system is set
/// up for one, so that nothing is started or searched for on a system that has none.
struct SystemReach {
    /// Where a sound server's socket lies, if there is one.
    std::string soundServer;
    bool hasSessionBus = false;

    /// As the environment and the runtime folder say.
    static SystemReach find();
    /// Tells SDL and the libraries below it to keep to that. Call before SDL starts.
    void apply() const;
};

}  // namespace pipkin::host

#pragma once

#include <optional>
#include <string>

namespace pipkin {

/// The assets beside the running program, or in ../share/pipkin once it is installed.
std::optional<std::string> findAssetFolder();

/// $XDG_DATA_HOME/pipkin, by default ~/.local/share/pipkin. It need not exist yet.
std::string defaultDataFolder();

}  // namespace pipkin

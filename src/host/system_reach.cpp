#include "host/system_reach.h"

#include "host/sdl.h"

#include <cstdlib>
#include <filesystem>

namespace pipkin::host {
namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

SystemReach SystemReach::find() {
    SystemReach reach;
    reach.hasSessionBus = !variable("DBUS_SESSION_BUS_ADDRESS").empty();
    const std::string runtime = variable("XDG_RUNTIME_DIR");
    if (!variable("PULSE_SERVER").empty()) {
        reach.soundServer = variable("PULSE_SERVER");
    } else if (!runtime.empty()) {
        for (const char* socket : {"pulse/native", "pipewire-0"}) {
            std::error_code failure;
            if (std::filesystem::exists(std::filesystem::path(runtime) / socket, failure)) {
                reach.soundServer = std::filesystem::path(runtime) / socket;
                break;
            }
        }
    }
    return reach;
}

void SystemReach::apply() const {
    // Without an address the bus library would start a bus of its own; an address of no known kind reaches none.
    if (!hasSessionBus) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    // The drivers keep their caches where the standard says; named here, the folder need not be looked up by user.
    if (const std::string home = variable("HOME"); variable("XDG_CACHE_HOME").empty() && !home.empty()) {
        setenv("XDG_CACHE_HOME", (std::filesystem::path(home) / ".cache").c_str(), 1);
    }
    // The sound card itself, when no server shares it out. A choice the player made stands.
    if (soundServer.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, "alsa");
}

}  // namespace pipkin::host

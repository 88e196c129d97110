/*
 * Works out where assets are read from and player data is kept, falling back step by step when a
 * place is missing.
 */
#include "host/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "host/sdl.h"

namespace pipkin {
namespace {

namespace fs = std::filesystem;

/// Empty unless the variable holds an absolute path, as the XDG rules ask.
fs::path folderIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? value : fs::path{};
}

fs::path homeFolder() {
    if (fs::path home = folderIn("HOME"); !home.empty()) return home;
    // Without a usable HOME the user database is asked, and failing that the current folder
    // serves.
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

}  // namespace

std::optional<std::string> findAssetFolder() {
    const sdl::Owned<char, SDL_free> programFolder{SDL_GetBasePath()};
    if (!programFolder) return std::nullopt;
    for (const char* place : {"assets", "../share/pipkin"}) {
        // From /usr/bin/ the second place becomes /usr/share/pipkin. Only the text is tidied;
        // links are not followed.
        const fs::path folder = (fs::path(programFolder.get()) / place).lexically_normal();
        std::error_code error;
        // With `error` passed, an unreadable place counts as absent instead of throwing.
        if (fs::is_directory(folder / "art", error)) return folder.string();
    }
    return std::nullopt;
}

std::string defaultDataFolder() {
    const fs::path data = folderIn("XDG_DATA_HOME");
    return (data.empty() ? homeFolder() / ".local/share" : data) / "pipkin";
}

}  // namespace pipkin

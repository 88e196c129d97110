#pragma once

namespace pipkin {

class Engine;
class PrefsFile;

struct DesktopOptions {
    bool fullscreen = false;
};

/// Runs the engine in a window, with sound, until the game or the player quits. Throws when there is no display.
void playOnDesktop(Engine& engine, PrefsFile& prefsFile, const DesktopOptions& options);

}  // namespace pipkin

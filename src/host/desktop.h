#pragma once

#include <memory>

namespace pipkin {

class Engine;
class PrefsFile;

struct DesktopOptions {
    bool fullscreen = false;
    /// The window's first size, in points.
    int width = 1280;
    int height = 720;
    /// Saved as it changes, if given.
    PrefsFile* prefsFile = nullptr;
};

/// An engine's window and sound.
class Desktop {
public:
    /// Throws when there is no display.
    Desktop(Engine& engine, const DesktopOptions& options);
    ~Desktop();

    /// Runs the game until it or the player quits.
    void run();
    /// Goes on with the game for that long at most, in or out of sight, as `run` would.
    void runFor(double seconds);

    // The two halves of a frame, for a caller that steps the engine itself.
    /// Plays what the last step produced, loading a new scene's assets first, and draws it unless the window shows
    /// it already. Returns whether it drew.
    bool present();
    /// Sleeps until the next frame is due, posts the input that came meanwhile, and returns the seconds gone by.
    double waitForFrame();

    /// How many pictures have been drawn.
    int pictures() const;

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
};

}  // namespace pipkin

#pragma once

namespace pipkin {

struct Services;

/// What the game asks of whoever runs it.
struct Application {
    /// Pictures a second. The simulation ticks at 60 Hz whatever this is.
    int targetFrameRate = 60;
    bool keepScreenAwake = false;
    bool quitRequested = false;

    void quit() { quitRequested = true; }
};

Application& application();

/// The device and the outside services. Throws in a launch that was given none.
Services& services();

}  // namespace pipkin

#pragma once

#include <chrono>

namespace pipkin::host {

/// Keeps frames to their rate whether or not the screen does, and says how much time each stands for.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last one.
    double waitForFrame(int framesPerSecond);
    /// Forgets the time since the last frame, so that a load or a pause is no jump in the game.
    void restart() { lastFrame_ = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame_ = Clock::now();
};

}  // namespace pipkin::host

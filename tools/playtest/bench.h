#pragma once

#include <chrono>

#include "playtest/play_test.h"

namespace pipkin::playtest {

/// Prints what each scene costs while it is played. With no names, it takes all scenes and then times the modes.
/// Returns whether all could be played; the figures are for reading, not for passing.
bool benchScenes(std::vector<std::string> names, Vec2 shape);

/// Plays a mode in a real window, and prints the time to the first picture, the processor's load and the memory.
/// The window opens at 720 points high, in `shape`.
bool benchWindow(const HubMode& mode, Vec2 shape);

/// Measures the wall-clock time since it was made.
class Stopwatch {
public:
    double seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace pipkin::playtest

#pragma once

#include <chrono>

#include "playtest/play_test.h"

namespace pipkin::playtest {

/// Prints what each scene costs while it is played. With no names, it takes all scenes and then times the modes.
/// Returns whether all could be played; the figures are for reading, not for passing.
bool benchScenes(std::vector<std::string> names);

/// Plays a mode in a real window, and prints the time to the first picture, the processor's load and the memory.
bool benchWindow(const HubMode& mode);

/// Measures the wall-clock time since it was made.
class Stopwatch {
public:
    double seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace pipkin::playtest

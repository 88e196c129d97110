#pragma once

#include <chrono>

#include "playtest/play_test.h"

namespace pipkin::playtest {

/// Prints what each scene costs while it is played. With no names, it takes all scenes and then times the modes.
/// Returns whether all could be played; the figures are for reading, not for passing.
bool benchScenes(std::vector<std::string> names, Vec2 shape);

/// Measures a bare SDL loop and then the game, each in a process of its own, and prints the game's figures beside
/// the loop's: the time to the first picture, the processor's load and the memory. The game plays `modes` in a row
/// in a real window, 720 points high, in `shape`.
bool benchWindow(const std::vector<std::string>& modes, Vec2 shape);

// The two halves of `benchWindow`, each run in a process of its own. They report their figures with `report`.
/// Draws a dozen textured sprites a frame, moving, in a window as the game's, at 60 frames a second.
bool measureBareLoop(Vec2 shape);
/// Plays `modes` in a row in a window, from a cold launch.
bool measureWindow(const std::vector<std::string>& modes, Vec2 shape);

/// Measures the wall-clock time since it was made.
class Stopwatch {
public:
    double seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace pipkin::playtest

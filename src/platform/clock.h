#pragma once

#include <cstdint>

namespace pipkin {

inline constexpr float kTickSeconds = 1.0f / 60;
inline constexpr float kPhysicsStepSeconds = 1.0f / 50;
/// A time this close to a deadline has reached it: sixty ticks make a second, whatever the rounding.
inline constexpr float kTimeTolerance = 1e-4f;

/// The two clocks of the simulation, in seconds since launch. The scaled one stops at time scale 0 and while the
/// app is paused; the real one never does.
struct Clock {
    float timeScale = 1;
    /// Scaled length of this frame, or of this physics step inside `onPhysicsStep`.
    float delta = 0;
    double time = 0;
    double realTime = 0;
    std::uint64_t frame = 0;
};

Clock& gameClock();

}  // namespace pipkin

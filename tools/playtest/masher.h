#pragma once

#include <array>

#include "platform/engine.h"
#include "platform/random.h"
#include "playtest/sight.h"

namespace pipkin::playtest {

/// A toddler at her worst: random taps, drags and holds with three fingers, the back key, and leaving the app.
class Masher {
public:
    explicit Masher(std::uint64_t seed) : random_(seed) {}

    /// Posts this tick's events.
    void act(Engine& engine);
    /// Lifts every finger and brings the app back.
    void stop(Engine& engine);

private:
    /// Points are in view pixels.
    struct Finger {
        int ticksLeft = 0;
        Vec2 at{0};
        Vec2 step{0};
    };

    bool onceIn(float seconds);
    Vec2 somewhere();
    void putDown(Finger& finger);

    Random random_;
    HandWatcher watcher_;
    std::array<Finger, 3> fingers_;
    int awayTicks_ = 0;
};

}  // namespace pipkin::playtest

#pragma once

#include <array>

#include "platform/services/haptics.h"

namespace pipkin {

/// Stands in for the motor of a phone, which a computer has not: it counts the pulses, so that a test can see a
/// vibration start and stop.
class LocalHaptics final : public Haptics {
public:
    void pulse(Impact impact) override { ++pulses_[std::size_t(impact)]; }
    int pulses(Impact impact) const { return pulses_[std::size_t(impact)]; }

private:
    std::array<int, 3> pulses_{};
};

}  // namespace pipkin

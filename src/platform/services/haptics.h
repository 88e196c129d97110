#pragma once

#include <cstdint>

#include "platform/application.h"
#include "platform/services/services.h"

namespace pipkin {

/// The device's vibration motor.
class Haptics {
public:
    enum class Impact : std::uint8_t { Light, Medium, Heavy };

    virtual ~Haptics() = default;
    /// One short pulse. A device without a motor does nothing.
    virtual void pulse(Impact impact) = 0;
};

inline Haptics& haptics() {
    return services().haptics;
}

}  // namespace pipkin

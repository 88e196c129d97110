#pragma once

#include "platform/services/ad_types.h"

namespace pipkin {

/// How long either ad stand-in takes to start, and to answer a load.
inline constexpr float kAdStartSeconds = 0.2f;
inline constexpr float kAdLoadSeconds = 0.3f;

/// What an impression is said to pay, in millionths of a US dollar.
constexpr int priceInMicros(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return 1'000;
        case AdFormat::MREC: return 3'000;
        case AdFormat::Rewarded: return 40'000;
        default: return 20'000;
    }
}

}  // namespace pipkin

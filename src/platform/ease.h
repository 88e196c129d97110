#pragma once

#include <cstdint>

namespace pipkin {

// clang-format off
enum class Ease : std::uint8_t {
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBounce, OutBounce, InOutBounce,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    Linear, Spring,
    /// Swings out and dies away, ending where it began.
    Punch,
    /// As the tweening library's flashes are used here, with no flash count: linear, quad-in and quad-out.
    Flash, InFlash, OutFlash,
};
// clang-format on

/// The progress at time `t`, from 0 to 1. Exactly 0 and 1 at the ends (but for `Punch`).
float eased(Ease ease, float t);

}  // namespace pipkin

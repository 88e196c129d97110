#pragma once

namespace pipkin {

/// The order of a scene's own canvas, in the default layer.
inline constexpr int kUiOrder = 100;

// Orders within the top layer, from back to front.
inline constexpr int kCelebrationOrder = 500;
inline constexpr int kHandOrder = 1000;
inline constexpr int kClosingOrder = 2000;
inline constexpr int kIdleCountdownOrder = 4000;
inline constexpr int kPleaseWaitOrder = 4100;
inline constexpr int kSystemDialogOrder = 4200;
inline constexpr int kNoInternetOrder = 4300;

}  // namespace pipkin

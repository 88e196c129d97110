#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace pipkin {

enum class AdFormat { Banner, MREC, Interstitial, Rewarded, AppOpen, NativeAd, RewardedInt };

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// In density-independent points. A width of zero asks for the whole width of the screen, a height of zero for
/// whatever suits the width.
struct AdSize {
    int width = 0;
    int height = 0;
};

constexpr std::string_view nameOf(AdFormat format) {
    constexpr std::array names{"Banner", "MREC", "Interstitial", "Rewarded", "AppOpen", "NativeAd", "RewardedInt"};
    return names.at(static_cast<std::size_t>(format));
}

}  // namespace pipkin

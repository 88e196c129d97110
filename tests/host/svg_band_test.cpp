#include <gtest/gtest.h>

#include "host/render/svg_band.h"

namespace pipkin::host {
namespace {

// Four quadrants of a drawing whose view box starts left of and above the origin, as a backdrop's does when it
// reaches past the frame. Red is the only quadrant right of and below 0.
constexpr std::string_view kQuadrants =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="-20 -10 40 20">)"
    R"(<rect x="-20" y="-10" width="20" height="10" fill="#0000FF"/><rect x="0" y="-10" width="20" height="10" fill="#00FF00"/>)"
    R"(<rect x="-20" y="0" width="20" height="10" fill="#FFFF00"/><rect x="0" y="0" width="20" height="10" fill="#FF0000"/>)"
    R"(</svg>)";

TEST(SvgBand, HonoursAViewBoxWithANegativeOriginInEveryBand) {
    struct Case {
        int top, rows, width;
        std::uint32_t left, right;
    };
    // The whole picture, at twice its size, then its lower band alone.
    for (const auto& [top, rows, width, left, right] :
         {Case{0, 20, 80, 0x0000FF, 0x00FF00}, Case{20, 20, 80, 0xFFFF00, 0xFF0000}}) {
        const auto image = rasterise({kQuadrants, {40, 20}, {width, 40}, top, rows});
        ASSERT_TRUE(image) << top;
        EXPECT_EQ(image->rgbAt(5, rows / 2), left) << top;
        EXPECT_EQ(image->rgbAt(width - 5, rows / 2), right) << top;
    }
}

}  // namespace
}  // namespace pipkin::host

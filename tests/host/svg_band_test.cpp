#include <string>

#include <gtest/gtest.h>

#include "host/render/svg_band.h"

namespace pipkin::host {
namespace {

constexpr std::uint32_t kRed = 0xFF0000, kBlue = 0x0000FF;

// A backdrop drawn in the coordinates of a smaller picture, its margins at negative coordinates: the left and top
// margins are blue, the old picture red.
const std::string kWidened = R"(<svg width="40" height="20" viewBox="-10 -5 40 20">
    <rect x="-10" y="-5" width="40" height="20" fill="#0000FF"/><rect width="20" height="10" fill="#FF0000"/></svg>)";

TEST(SvgBand, AViewBoxWithANegativeOriginShowsItsMargins) {
    struct Case {
        const char* what;
        PixelSize size;
        int top, rows;
        int x, y;
        std::uint32_t color;
    };
    for (const Case& c :
         {Case{"left margin", {40, 20}, 0, 20, 4, 10, kBlue}, Case{"top margin", {40, 20}, 0, 20, 15, 2, kBlue},
          Case{"old picture's corner", {40, 20}, 0, 20, 11, 6, kRed},
          Case{"old picture's far corner", {40, 20}, 0, 20, 29, 14, kRed},
          Case{"right margin", {40, 20}, 0, 20, 35, 10, kBlue},
          Case{"a lower band, at twice the size", {80, 40}, 20, 10, 30, 2, kRed},
          Case{"its bottom margin", {80, 40}, 20, 20, 30, 18, kBlue}}) {
        const auto image = rasterise({kWidened, {40, 20}, c.size, c.top, c.rows});
        ASSERT_TRUE(image) << c.what;
        EXPECT_EQ(image->rgbAt(c.x, c.y), c.color) << c.what;
    }
}

}  // namespace
}  // namespace pipkin::host

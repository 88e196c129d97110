#include <fmt/format.h>

#include <algorithm>

#include "core/props/paint.h"
#include "modes/pasta_pancake/pancake/decorating/decorating_parts.h"

namespace pipkin::pancake_decorating {
namespace {

/// A topping drawing and the paints it comes in; the first is the one it is drawn in.
struct Drawing {
    std::string_view name;
    std::vector<Paint> paints;
};

constexpr Paint kRed{0xFF5468, 0xE83A52, 0xB8253C};
constexpr Paint kPink{0xFF8FB5, 0xF57AA3, 0xD14A7E};
constexpr Paint kYellow{0xFFD24A, 0xF2B62B, 0xC98A12};
constexpr Paint kBlue{0x5BB8FF, 0x3F9DEB, 0x2F7FC1};
constexpr Paint kLilac{0xB79BFF, 0x9F7FF2, 0x7554CF};
constexpr Paint kMint{0x9CE8C8, 0x7FD8B2, 0x34A37A};
constexpr Paint kCocoa{0x8A4B2A, 0x76391C, 0x582C14};

/// Each category's drawings, which together give 5, 7, 11, 6 and 6 pictures.
std::vector<std::vector<Drawing>> categories() {
    return {
        // Syrups: maple, chocolate, strawberry, blueberry, honey.
        {{"syrup", {{0xD9822B, 0xBF6A1A, 0x8A4A10}, kCocoa, kRed, kBlue, kYellow}}},
        // Fruit: blueberries, cherries, grapes; banana, kiwi, orange and strawberry slices.
        {{"fruit_round", {{0x6C7CF0, 0x5566DE, 0x3A43A8}, kRed, kLilac}},
         {"fruit_slice",
          {{0xFFF1A8, 0xFFD24A, 0xC98A12},
           {0xC8EE8A, 0x7ED957, 0x3E8F3A},
           {0xFFC98A, 0xFF9A2E, 0xC9661A},
           {0xFFB3C0, 0xFF5468, 0xB8253C}}}},
        // Sprinkles in four colours at once, and star sprinkles in two.
        {{"sprinkles",
          {{0xFF5468, 0xFFD24A, 0x5BB8FF},
           {0xFF8FB5, 0xFFFFFF, 0xD14A7E},
           {0x5BB8FF, 0x9CE8C8, 0x2F7FC1},
           {0x8A4B2A, 0xFFF8EE, 0xC48A62},
           {0xB79BFF, 0xFF8FB5, 0x9CE8C8},
           {0x7ED957, 0xFFD24A, 0xFF9A2E}}},
         {"stars",
          {{0xFFD24A, 0xC98A12, 0xFF8FB5},
           {0x5BB8FF, 0x2F7FC1, 0xFFFFFF},
           {0xFF5468, 0xB8253C, 0xFFD24A},
           {0x9CE8C8, 0x34A37A, 0xB79BFF},
           {0xB79BFF, 0x7554CF, 0xFFF8EE}}}},
        // Cream: vanilla, strawberry, chocolate, mint, lemon, blackcurrant.
        {{"cream",
          {{0xFFF8EE, 0xF1E2CC, 0xC99A66},
           {0xFFC4D6, 0xFFA8C2, 0xD14A7E},
           {0xC48A62, 0xA86F4A, 0x6E3B1E},
           {0xC8F5E0, 0x9CE8C8, 0x34A37A},
           {0xFFF0A0, 0xFFE070, 0xC98A12},
           {0xE0D2FF, 0xC9B5FF, 0x7554CF}}}},
        // Sweets: heart candies and wrapped ones.
        {{"hearts", {kRed, kPink, kLilac}}, {"candies", {kBlue, kMint, kYellow}}},
    };
}

}  // namespace

std::vector<Art> toppingArts() {
    std::vector<Art> arts;
    for (const auto& category : categories()) {
        for (const Drawing& drawing : category) {
            const std::string name = fmt::format("pancake/decorating/{}", drawing.name);
            for (const Paint& paint : drawing.paints) arts.emplace_back(name, repaint(drawing.paints.front(), paint));
        }
    }
    return arts;
}

Art pancakeArt() {
    return "pancake/common/pancake";
}

}  // namespace pipkin::pancake_decorating

#include "modes/burger/scenes/kitchen.h"

#include "core/props/onlooker.h"

namespace pipkin {
namespace {

constexpr int kKitchenOrder = -100;
/// On the counter's far edge.
constexpr Vec2 kCookAt{7.95f, -0.56f};

std::vector<ColorSwap> stripes(Wallpaper wallpaper) {
    constexpr std::uint32_t kDark = 0xFFE9BE, kLight = 0xFFF1D2;
    switch (wallpaper) {
        case Wallpaper::Blue: return {{kDark, 0xCDEBFF}, {kLight, 0xDDF2FF}};
        case Wallpaper::Mint: return {{kDark, 0xCFF2DF}, {kLight, 0xE0F8EA}};
        default: return {};
    }
}

}  // namespace

Action addBurgerKitchen(Node parent, Wallpaper wallpaper) {
    parent.sprite("kitchen", {"burger/kitchen", stripes(wallpaper)}).at(0, -1.1f).order(kKitchenOrder);
    return call(addOnlooker(parent, kCookAt), &Onlooker::cheer);
}

}  // namespace pipkin

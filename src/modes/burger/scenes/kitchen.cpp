#include "modes/burger/scenes/kitchen.h"

#include "core/props/girl.h"
#include "core/props/ticklish.h"

namespace pipkin {
namespace {

constexpr int kKitchenOrder = -100;
constexpr float kCounterEdgeY = -0.56f;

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

    const Node nook = parent.child("behind the counter").size({420, 440}).clipped().order(kKitchenOrder + 1);
    const Girl cook = addGirl(ticklish(nook.at(7.95f, kCounterEdgeY + 2.2f), {240, 400}).child("cook"));
    cook.root.at(0, -3.45f).scale(0.72f);

    // Off until she has something to cheer; it then waves her arms for a while.
    const Ref<Animator> arms = cook.arms;
    cook.root.animate(Clip{1.5f}
                          .moveBy({{0, {0, 0}}, {0.25f, {0, 0.25f}}, {0.5f, {0, 0}}, {0.75f, {0, 0.25f}}, {1, {0, 0}}})
                          .event(0, arms, &Animator::play, "cheer")
                          .event(1.5f, arms, &Animator::play, "rest"));
    return [hop = Ref<Animator>(cook.root.off<Animator>())] { hop->restart(); };
}

}  // namespace pipkin

#pragma once

#include <array>
#include <string_view>

#include "core/props/scene_controller.h"
#include "platform/stage.h"

namespace pipkin::Donuts {

// What the builders of the numbered game's shop and its cash desk share.

/// The positions of both scenes fit a view of 7.2 by 12.8; this brings them to the portrait frame.
inline constexpr float kContentScale = 1.5f;
inline constexpr float kWallScale = 1 / kContentScale;
inline constexpr int kWallOrder = 0, kGirlOrder = 25;

struct Product {
    const char* art;
    float height;
    float x;
};

inline constexpr std::array<Product, 6> kProducts{{{"donut/mixture/milk", 340, -4.6f},
                                                   {"donut/mixture/flour", 290, -3.2f},
                                                   {"donut/mixture/butter", 190, -1.8f},
                                                   {"donut/mixture/oil", 330, 1.8f},
                                                   {"donut/mixture/cinnamon", 270, 3.2f},
                                                   {"icecream/goods/jam", 240, 4.6f}}};

/// The girl, walking or standing, on an object named "CharacterGirl" whose animator has both states.
Node addWalkingGirl(Node parent, float scale, float feetY = 0);
/// The music, the cart's rolling, the pick-up and drop sounds and the girl's voice lines, on `sounds`.
void addCommonSounds(Node sounds);
/// A controller on `root` whose hint loop points at `target`.
Ref<SceneController> addHintHost(Node root, Node parent, Target target, Sound prompt);

/// The scene's root with its controller, and the shop's wall under the scaled content, which it returns.
template <class Controller>
Node openShop(Stage& stage, std::string_view name, Controller*& controller) {
    stage.marginColour(rgb(0xFFF3E6));
    const Node root = stage.root(name);
    controller = &root.add<Controller>();
    const Node world = root.child("content").scale(kContentScale);
    world.sprite("wall", "numbered/shop/wall").scale(kWallScale).order(kWallOrder);
    return world;
}

}  // namespace pipkin::Donuts

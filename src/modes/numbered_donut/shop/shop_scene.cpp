/*
 * Lays out the shelf, the cart with the girl, the hints and the sounds, and hands the parts to the
 * controller. Products and cart hang on the scaled content, while the corner buttons and the
 * closing effects hang on the camera and so travel with the view. Colliders on the products and
 * the cart's front start switched off, and the controller enables them when the cart has stopped.
 */
#include "modes/numbered_donut/shop/shop_scenes.h"

#include <array>
#include <string>

#include "core/props/girl.h"
#include "core/props/props.h"
#include "core/scene_kit.h"
#include "modes/numbered_donut/buttons.h"
#include "modes/numbered_donut/corner_buttons.h"
#include "modes/numbered_donut/shop/shop.h"
#include "modes/numbered_donut/shop/shop_parts.h"
#include "monetization/funnel.h"
#include "platform/camera.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

using namespace Donuts;

constexpr float kCartY = -3.6f, kCartStartX = -10;
constexpr Vec2 kCartMouth{0.15f, 0.9f};
constexpr float kShelfTop = 0.4f, kProductScale = 0.5f;
// Products on the shelf are at 20, the girl at 25 passes before them, and the trolley's 30 and 45
// leave room between for goods in the cart.
constexpr int kCartBackOrder = 30, kProductOrder = 20, kCartFrontOrder = 45;

/// The cart and the notes are this game's own colours.
Art cartArt(const char* drawing) {
    return {drawing, {{0xB79BFF, 0x6FE0C8}, {0x9F7FF2, 0x4FC9B0}, {0x7554CF, 0x2F9C86}}};
}

void addProducts(Scene_Shopping& shop, Node world) {
    for (std::size_t i = 0; i < kProducts.size(); ++i) {
        const Product& product = kProducts[i];
        // Milk at half scale is 340 * 0.5 / 200 = 0.85 from foot to centre, so it sits at y 1.25.
        const float y = kShelfTop + product.height * kProductScale / 200;
        // The product's own scale stays 1, which is its size in the cart too.
        const Node item = world.child("Item" + std::to_string(i + 1))
                              .at(product.x, y)
                              .order(kProductOrder)
                              .tag(Shopping_Collider::kTag)
                              .box3D({130, 180})
                              .off<Collider>();
        // Scaling the child picture leaves the item free to pulse between 1 and 1.06 and to be set
        // back to 1 on landing.
        item.sprite("picture", product.art).scale(kProductScale);
        motion(item, TweenRegistry::Scene).scale(1.06f, 0.6f).ease(Ease::InOutSine).pingPong();
        shop.ItemsArray.push_back(item);
    }
}

void addCart(Scene_Shopping& shop, Node world) {
    const Node cart = world.child("Cart").at(kCartStartX, kCartY).dropZone({300, 200}).off<Collider>();
    shop.Cart = cart;
    const Node trolley = cart.child("trolley").scale(0.6f);
    trolley.sprite("back", cartArt("icecream/shop/trolley_back")).order(kCartBackOrder);
    trolley.sprite("front", cartArt("icecream/shop/trolley_front")).order(kCartFrontOrder);
    // The far pair comes first, shifted 40 right, 16 up and smaller, behind the trolley; the near
    // pair goes one order above its front.
    for (const bool near : {false, true}) {
        for (const float x : {-112.0f, 170.0f}) {
            const Node wheel = trolley.sprite("wheel", "icecream/shop/wheel");
            near ? wheel.at(x, -160).order(kCartFrontOrder + 1)
                 : wheel.at(x + 40, -144).scale(0.85f).order(kCartBackOrder);
        }
    }
    const Node front = cart.child("CartFront").at(kCartMouth).dropZone({260, 110}).off<Collider>();
    front.add<Shopping_Collider>();
    auto& funnel = front.add<DepthFunnel>();
    funnel.parentScene = Events::Donut;
    funnel.sceneName = Events::DonutShopping;
    sparkles(front)->name = "HitP2";
    // As a child of the cart she moves with it and needs no tween of her own.
    addWalkingGirl(cart, 0.42f).at(-2.1f, -1.1f);
}

void addShopHints(Scene_Shopping& shop, Node root, Node world) {
    // The stops are fixed points, not parts of the cart: -3.2 + 0.15 gives x -3.05 here, and the
    // right one is at 3.35.
    const Node left = world.child("CartMouthLeft").at(Scene_Shopping::kLeftX + kCartMouth.x, kCartY + kCartMouth.y);
    world.child("CartMouthRight").at(Scene_Shopping::kRightX + kCartMouth.x, kCartY + kCartMouth.y);
    shop.hintHost = addHintHost(root, world, left, "numbered/say_food_into_cart");
    world.sprite("Arrow", "common/arrow_down").alpha(0).order(80);
    // A ring that pulses round the first product's foot until it is first picked up.
    const Node ring = world.sprite("TaturialObject", "common/touch_ring").at(kProducts[0].x, kShelfTop + 0.1f);
    motion(ring.scale(0.5f, 0.25f).order(kProductOrder + 1), TweenRegistry::Scene)
        .scale({0.6f, 0.3f}, 0.5f)
        .ease(Ease::InOutSine)
        .pingPong();
}

}  // namespace

void buildNumberedShoppingScene(Stage& stage) {
    Scene_Shopping* controller = nullptr;
    const Node world = openShop(stage, "Scene_Shopping", controller);
    Scene_Shopping& shop = *controller;
    const Node root = *world->parent();

    const Node camera = world.child("Camera").with<ViewCamera>();
    shop.Camera = camera;
    addCornerButtons(shop, camera);
    addProducts(shop, world);
    addCart(shop, world);
    addShopHints(shop, root, world);

    const Node sounds = root.child("sounds");
    addCommonSounds(sounds);
    shop.MainMeniClip = "common/music_kitchen";
    sparkles(camera, 2)->name = "TaskCompleteP";
    confetti(camera)->name = "EndP3";
}

}  // namespace pipkin

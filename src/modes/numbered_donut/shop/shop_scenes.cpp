/*
 * Assembles both the shopping scene and the cash desk from one set of private helpers. Each
 * builder calls `openShop`, which adds the controller to the root and returns the scaled content,
 * then fills the controller's fields with the props it makes. The goods come from one table, so
 * what stands on the shelf also stands on the counter later. Names given to objects matter,
 * because the controllers find sounds, effects, colliders and the girl by them. Parts that wait
 * for their turn are built inactive or with their colliders off.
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
#include "monetization/funnel.h"
#include "platform/camera.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

using namespace Donuts;

/// The positions of both scenes fit a view of 7.2 by 12.8; this brings them to the portrait frame.
constexpr float kContentScale = 1.5f;
// The inverse of the content scale: 1.5 * (1 / 1.5) = 1, so the wall and counter keep the size of
// their drawings.
constexpr float kWallScale = 1 / kContentScale;
constexpr float kCounterTop = 1.8f;
constexpr Vec2 kTill{1.6f, 0.2f}, kDrawer{1.6f, -2.8f}, kGirlChest{0, 1.2f};
constexpr int kVoices = 25, kVoiceLines = 5;

constexpr float kCartY = -3.6f, kCartStartX = -10;
constexpr Vec2 kCartMouth{0.15f, 0.9f};
constexpr float kShelfTop = 0.4f, kProductScale = 0.5f;
// Higher numbers are drawn in front. A product taken at 20 is raised by 19 to 39 when it drops in
// the cart, which falls between the trolley's back and front.
constexpr int kWallOrder = 0, kGirlOrder = 25, kCartBackOrder = 30, kProductOrder = 20, kCartFrontOrder = 45;

// `height` is in the drawing's own units and is used to rest the product on a surface; `x` is its
// place on the shelf only, as the counter spaces the goods by index.
struct Product {
    const char* art;
    float height;
    float x;
};

// The order matters: entries 0 to 2 stand left of the middle and 3 to 5 right of it, matching the
// halves that the controller offers three at a time.
constexpr std::array<Product, 6> kProducts{{{"donut/mixture/milk", 340, -4.6f},
                                            {"donut/mixture/flour", 290, -3.2f},
                                            {"donut/mixture/butter", 190, -1.8f},
                                            {"donut/mixture/oil", 330, 1.8f},
                                            {"donut/mixture/cinnamon", 270, 3.2f},
                                            {"icecream/goods/jam", 240, 4.6f}}};

/// The cart and the notes are this game's own colours.
Art cartArt(const char* drawing) {
    return {drawing, {{0xB79BFF, 0x6FE0C8}, {0x9F7FF2, 0x4FC9B0}, {0x7554CF, 0x2F9C86}}};
}

Node content(Node root) {
    return root.child("content").scale(kContentScale);
}

/// The girl, walking or standing, on an object named "CharacterGirl" whose animator has both states.
Node addWalkingGirl(Node parent, float scale, float feetY = 0) {
    const Node holder = parent.child("CharacterGirl").order(kGirlOrder);
    // The bob is a separate child, so the clips move only it while the holder is free to be placed
    // or tweened.
    const Node bob = holder.child("bob");
    const Girl girl = addGirl(bob);
    girl.root.scale(scale).at(0, feetY);
    // One stride lasts half a second, rising 0.12 by the middle and returning to 0, so the loop
    // joins without a jump.
    holder.animate("CharacterGirl", Clip{0.5f}.on(bob).moveY({{0, 0}, {0.25f, 0.12f}, {0.5f, 0}}).loop());
    holder.animate("CharacterGirlPause", Clip{0.2f}.on(bob).moveY({{0, 0}, {0.2f, 0}}));
    // The animator is off until `playGirl` enables it, so she stands still at first.
    return holder.off<Animator>();
}

void addCommonSounds(Node sounds) {
    sounds.child("BgSound").audio("common/music_kitchen", 0.5f).get<AudioSource>().loop = true;
    sounds.child("CartSound").audio("numbered/cart_roll").get<AudioSource>().loop = true;
    sounds.child("DragSound").audio("common/whoosh");
    sounds.child("MouseDownSound").audio("common/pick_up");
    sounds.child("SuccessSound").audio("common/success");
    for (int i = 0; i < kVoices; ++i) {
        // The remainder cycles through five lines: for i = 7 the name is VoiceSound8 and the
        // recording is 7 % 5 + 1 = 3.
        sounds.child("VoiceSound" + std::to_string(i + 1))
            .audio("numbered/say_cart_" + std::to_string(i % kVoiceLines + 1));
    }
}

Ref<SceneController> addHintHost(Node root, Node parent, Target target, Sound prompt) {
    auto& host = root.child("hints").add<SceneController>();
    // The loop begins with no items, and `beginHints` ignores it until a prop has been offered.
    host.hints = addHintLoop(parent, {}, target, prompt);
    return host;
}

/// The scene's root with its controller, and the shop's wall under the scaled content, which it returns.
template <class Controller>
Node openShop(Stage& stage, std::string_view name, Controller*& controller) {
    stage.marginColour(rgb(0xFFF3E6));
    const Node root = stage.root(name);
    controller = &root.add<Controller>();
    const Node world = content(root);
    world.sprite("wall", "numbered/shop/wall").scale(kWallScale).order(kWallOrder);
    return world;
}

}  // namespace

namespace {

void addProducts(Scene_Shopping& shop, Node world) {
    for (std::size_t i = 0; i < kProducts.size(); ++i) {
        const Product& product = kProducts[i];
        // The foot rests on the shelf: flour has a half height of 290 * 0.5 / 200 = 0.725, so its
        // centre is at 1.125.
        const float y = kShelfTop + product.height * kProductScale / 200;
        // The product's own scale stays 1, which is its size in the cart too.
        const Node item = world.child("Item" + std::to_string(i + 1))
                              .at(product.x, y)
                              .order(kProductOrder)
                              .tag(Shopping_Collider::kTag)
                              .box3D({130, 180})
                              .off<Collider>();
        item.sprite("picture", product.art).scale(kProductScale);
        // This pulse is registered with the scene's tweens, where the controller can pause it
        // during a pan and the cart kills it on contact.
        motion(item, TweenRegistry::Scene).scale(1.06f, 0.6f).ease(Ease::InOutSine).pingPong();
        shop.ItemsArray.push_back(item);
    }
}

void addCart(Scene_Shopping& shop, Node world) {
    // The cart waits at x -10, beyond a 7.2 wide view even after the pan to -3.2, whose left edge
    // is then -6.8.
    const Node cart = world.child("Cart").at(kCartStartX, kCartY).dropZone({300, 200}).off<Collider>();
    shop.Cart = cart;
    const Node trolley = cart.child("trolley").scale(0.6f);
    trolley.sprite("back", cartArt("icecream/shop/trolley_back")).order(kCartBackOrder);
    trolley.sprite("front", cartArt("icecream/shop/trolley_front")).order(kCartFrontOrder);
    for (const bool near : {false, true}) {
        for (const float x : {-112.0f, 170.0f}) {
            const Node wheel = trolley.sprite("wheel", "icecream/shop/wheel");
            near ? wheel.at(x, -160).order(kCartFrontOrder + 1)
                 : wheel.at(x + 40, -144).scale(0.85f).order(kCartBackOrder);
        }
    }
    // The mouth is a separate zone with its own name, because `Shopping_Collider` acts only on the
    // object called "CartFront".
    const Node front = cart.child("CartFront").at(kCartMouth).dropZone({260, 110}).off<Collider>();
    front.add<Shopping_Collider>();
    // The funnel sits on the same object as the collider, which looks for it there each time a
    // product lands.
    auto& funnel = front.add<DepthFunnel>();
    funnel.parentScene = Events::Donut;
    funnel.sceneName = Events::DonutShopping;
    sparkles(front)->name = "HitP2";
    addWalkingGirl(cart, 0.42f).at(-2.1f, -1.1f);
}

void addShopHints(Scene_Shopping& shop, Node root, Node world) {
    const Node left = world.child("CartMouthLeft").at(Scene_Shopping::kLeftX + kCartMouth.x, kCartY + kCartMouth.y);
    // Found by name when the cart reaches the second stop; its x is 3.2 + 0.15 = 3.35.
    world.child("CartMouthRight").at(Scene_Shopping::kRightX + kCartMouth.x, kCartY + kCartMouth.y);
    shop.hintHost = addHintHost(root, world, left, "numbered/say_food_into_cart");
    world.sprite("Arrow", "common/arrow_down").alpha(0).order(80);
    // A ring that pulses round the first product's foot until it is first picked up.
    const Node ring = world.sprite("TaturialObject", "common/touch_ring").at(kProducts[0].x, kShelfTop + 0.1f);
    // Width stays twice the height while pulsing, 0.5 by 0.25 to 0.6 by 0.3, so the ring looks
    // flat on the shelf.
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

namespace {

/// She walks in from the left to stand behind the counter, which hides her legs.
void addCustomer(Scene_Cash& cash, Node world) {
    const Node girl = addWalkingGirl(world, 0.55f, -1.8f).at(-7.5f, Scene_Cash::kCounterSpot.y);
    // The zone hangs on the girl and stays off until the receipt has risen, so nothing can be
    // handed to her earlier.
    girl.child("Girl_Collider").at(kGirlChest).dropZone({260, 300}).off<Collider>().add<Girl_Trigger>();
    cash.girlTarget = world.child("girl target").at(Scene_Cash::kCounterSpot + kGirlChest);
}

/// What was bought stands on the counter to be looked at.
void addPurchases(Scene_Cash& cash, Node world) {
    for (std::size_t i = 0; i < kProducts.size(); ++i) {
        const Product& product = kProducts[i];
        constexpr float kScale = 0.3f;
        const float y = kCounterTop + product.height * kScale / 200;
        cash.ItemsArray.push_back(
            world.sprite("bought", product.art).at(-3.3f + 0.62f * float(i), y).scale(kScale).order(46));
    }
}

/// The till on the counter, its button, the receipt inside it and the drawer below.
void addTill(Scene_Cash& cash, Node world) {
    world.sprite("till", "icecream/cashier/till").at(kTill).scale(0.55f).order(50);
    world.sprite("Invoice", "donut/cashier/receipt")
        .at(kTill + Vec2{0.5f, 0.8f})
        .scale(0.7f)
        .order(48)
        .box3D({180, 230})
        .off<Collider>();
    const Node button =
        world.sprite("DrawerBtn", "icecream/cashier/scan_button").at(kTill + Vec2{0, -0.8f}).scale(0.5f).order(55);
    // The handler keeps a reference to the controller, which sits on the scene's root above the
    // button and so must live as long as it does.
    button.box3D().with<tk2dButton>().get<tk2dButton>().onClick.connect([&cash] { cash.DrawerButton(); });
    cash.DrawerBtn = button;
    cash.HandIndication = tapHand(world, "numbered/say_open_drawer").at(kTill + Vec2{0.1f, -0.9f}).inactive();

    cash.Drawer = world.sprite("Drawer", "icecream/cashier/drawer").at(kDrawer).scale(0.8f).order(56).inactive();
    const Node zone = world.child("Drawer_Collider").at(kDrawer).dropZone({320, 200}).off<Collider>();
    auto& bag = world.child("ShoppingBag").add<ShoppingBag_Collider>();
    // The trigger needs its bag, as closing the drawer goes through the bag's `DrawerCall`.
    zone.add<Drawer_Trigger>().bag = bag;
    cash.ShoppingBag1 = bag.object();
    cash.drawerTarget = world.child("drawer target").at(kDrawer);
}

/// Three notes in three colours, which show when the drawer opens.
void addNotes(Scene_Cash& cash, Node world) {
    // The first note uses the drawing as it is; the lambda recolours the other two, keeping the
    // same pale tone for both.
    const auto note = [](unsigned light, unsigned mid, unsigned dark) {
        return Art{"icecream/cashier/note_5",
                   {{0xFF8FB5, light}, {0xFF7F9F, light}, {0xF573A1, mid}, {0xD14A7E, dark}, {0xFFE1EC, 0xF4FBFF}}};
    };
    const std::array<Art, 3> notes{Art{"icecream/cashier/note_5"}, note(0x8FD3FF, 0x5CB8F0, 0x2F86C4),
                                   note(0x9BE59E, 0x6CCB70, 0x3E9A44)};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const float x = float(i);
        cash.CashArray.push_back(world.sprite("Cash" + std::to_string(i + 1), notes[i])
                                     .at(-3 + 1.25f * x, -0.9f + 0.3f * float(i % 2))
                                     .scale(0.5f)
                                     .angle(-8 + 8 * x)
                                     .order(60)
                                     .box3D({260, 160})
                                     .off<Collider>()
                                     .inactive());
    }
}

void addCashSounds(Node root, Node world) {
    const Node sounds = root.child("sounds");
    addCommonSounds(sounds);
    sounds.child("InvoiceSound").audio("numbered/printing").get<AudioSource>().loop = true;
    sounds.child("DrawerSound").audio("numbered/drawer_open");
    sounds.child("CashSound").audio("numbered/note_in");
    sounds.child("ThanksSound").audio("numbered/say_thanks");
    sounds.child("ReceiptPrompt").audio("numbered/say_receipt_to_girl");
    sparkles(world, 2).at(-2.4f, 4)->name = "TaskCompleteP";
    confetti(world)->name = "EndP1";
}

}  // namespace

void buildNumberedCashScene(Stage& stage) {
    Scene_Cash* controller = nullptr;
    const Node world = openShop(stage, "Scene_Cash", controller);
    Scene_Cash& cash = *controller;
    const Node root = *world->parent();
    addCornerButtons(cash, world);
    addCustomer(cash, world);
    // The centre lies 4 below the top, at y -2.2. Order 40 is above the girl at 25 and below the
    // goods at 46.
    world.sprite("counter", "numbered/shop/counter").at(0, kCounterTop - 4).scale(kWallScale).order(40);
    addPurchases(cash, world);
    addTill(cash, world);
    addNotes(cash, world);
    // Has to come after `addTill`, which sets the drawer target passed here.
    cash.hintHost = addHintHost(root, world, cash.drawerTarget, "numbered/say_money_into_drawer");
    addCashSounds(root, world);
}

}  // namespace pipkin

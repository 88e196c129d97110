/*
 * Builds the cash desk and wires it to its controller. `openShop` makes the root, the controller
 * and the scaled content; the helpers then hang props on that content and store them in the
 * controller's fields. Drop zones, notes, drawer and hand start switched off, and the controller
 * turns them on as its sequence reaches them. The till has to be added before the hint host, which
 * takes the drawer target that `addTill` creates.
 */
#include "modes/numbered_donut/shop/shop_scenes.h"

#include <array>
#include <string>

#include "core/props/girl.h"
#include "core/props/props.h"
#include "core/scene_kit.h"
#include "modes/numbered_donut/buttons.h"
#include "modes/numbered_donut/corner_buttons.h"
#include "modes/numbered_donut/shop/cash.h"
#include "modes/numbered_donut/shop/shop_parts.h"
#include "monetization/funnel.h"
#include "platform/camera.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

using namespace Donuts;

constexpr float kCounterTop = 1.8f;
constexpr Vec2 kTill{1.6f, 0.2f}, kDrawer{1.6f, -2.8f}, kGirlChest{0, 1.2f};

/// She walks in from the left to stand behind the counter, which hides her legs.
void addCustomer(Scene_Cash& cash, Node world) {
    // Her feet stand at 2.72 - 1.8 = 0.92, below the counter's top at 1.8, and her order of 25 is
    // under the counter's 40. At x -7.5 she starts outside the 7.2 wide view, whose left edge is
    // -3.6.
    const Node girl = addWalkingGirl(world, 0.55f, -1.8f).at(-7.5f, Scene_Cash::kCounterSpot.y);
    girl.child("Girl_Collider").at(kGirlChest).dropZone({260, 300}).off<Collider>().add<Girl_Trigger>();
    // The hint's target is fixed in the world at (-2.42, 3.92), where her chest is once she has
    // stopped.
    cash.girlTarget = world.child("girl target").at(Scene_Cash::kCounterSpot + kGirlChest);
}

/// What was bought stands on the counter to be looked at.
void addPurchases(Scene_Cash& cash, Node world) {
    for (std::size_t i = 0; i < kProducts.size(); ++i) {
        const Product& product = kProducts[i];
        constexpr float kScale = 0.3f;
        // Half the drawn height lifts the centre so that the foot meets the counter: milk gives
        // 1.8 + 340 * 0.3 / 200 = 2.31.
        const float y = kCounterTop + product.height * kScale / 200;
        cash.ItemsArray.push_back(
            world.sprite("bought", product.art).at(-3.3f + 0.62f * float(i), y).scale(kScale).order(46));
    }
}

/// The till on the counter, its button, the receipt inside it and the drawer below.
void addTill(Scene_Cash& cash, Node world) {
    world.sprite("till", "icecream/cashier/till").at(kTill).scale(0.55f).order(50);
    // Order 48 puts the receipt behind the till at 50; it starts at y 1.0 and `DrawerOff` raises
    // it to 2.3.
    world.sprite("Invoice", "donut/cashier/receipt")
        .at(kTill + Vec2{0.5f, 0.8f})
        .scale(0.7f)
        .order(48)
        .box3D({180, 230})
        .off<Collider>();
    const Node button =
        world.sprite("DrawerBtn", "icecream/cashier/scan_button").at(kTill + Vec2{0, -0.8f}).scale(0.5f).order(55);
    button.box3D().with<tk2dButton>().get<tk2dButton>().onClick.connect([&cash] { cash.DrawerButton(); });
    cash.DrawerBtn = button;
    cash.HandIndication = tapHand(world, "numbered/say_open_drawer").at(kTill + Vec2{0.1f, -0.9f}).inactive();

    cash.Drawer = world.sprite("Drawer", "icecream/cashier/drawer").at(kDrawer).scale(0.8f).order(56).inactive();
    // The zone is its own object, so its collider is switched apart from the drawer's picture.
    const Node zone = world.child("Drawer_Collider").at(kDrawer).dropZone({320, 200}).off<Collider>();
    auto& bag = world.child("ShoppingBag").add<ShoppingBag_Collider>();
    zone.add<Drawer_Trigger>().bag = bag;
    cash.ShoppingBag1 = bag.object();
    cash.drawerTarget = world.child("drawer target").at(kDrawer);
}

/// Three notes in three colours, which show when the drawer opens.
void addNotes(Scene_Cash& cash, Node world) {
    const auto note = [](unsigned light, unsigned mid, unsigned dark) {
        // Each pair maps a colour of the drawing to its replacement; both light pinks become the
        // same light tone.
        return Art{"icecream/cashier/note_5",
                   {{0xFF8FB5, light}, {0xFF7F9F, light}, {0xF573A1, mid}, {0xD14A7E, dark}, {0xFFE1EC, 0xF4FBFF}}};
    };
    const std::array<Art, 3> notes{Art{"icecream/cashier/note_5"}, note(0x8FD3FF, 0x5CB8F0, 0x2F86C4),
                                   note(0x9BE59E, 0x6CCB70, 0x3E9A44)};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const float x = float(i);
        // The notes fan out at x -3, -1.75 and -0.5, turned by -8, 0 and 8 degrees.
        // `Drawer_Trigger` accepts them by the "Cash" prefix.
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
    // The printing loops, so `DrawerOff` has to stop it when the receipt is out.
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
    world.sprite("counter", "numbered/shop/counter").at(0, kCounterTop - 4).scale(kWallScale).order(40);
    addPurchases(cash, world);
    addTill(cash, world);
    addNotes(cash, world);
    cash.hintHost = addHintHost(root, world, cash.drawerTarget, "numbered/say_money_into_drawer");
    addCashSounds(root, world);
}

}  // namespace pipkin

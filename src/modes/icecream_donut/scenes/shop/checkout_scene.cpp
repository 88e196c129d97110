/*
 * Builds the checkout counter and wires it to the cashier script that runs the game. Goods ride
 * the belt to the scanner and hop into the bag, the customer's notes go into the drawer, the bill
 * is signed and stamped, and the receipt is handed over. The notes and the receipt share one
 * drag-and-drop rule and one hint loop. Parts are built in an order that lets later ones refer to
 * earlier ones, and much of the scene waits inactive until the script needs it.
 */
#include "core/props/girl.h"
#include "core/props/props.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/icecream_donut_mode.h"
#include "modes/icecream_donut/kit/drag.h"
#include "modes/icecream_donut/kit/trigger_script.h"
#include "modes/icecream_donut/scenes/shop/checkout_bill.h"
#include "modes/icecream_donut/scenes/shop/store.h"
#include "modes/icecream_donut/shop/cashier.h"
#include "modes/icecream_donut/shop/supermarket_visit.h"

namespace pipkin {
namespace {

using namespace checkout;

constexpr float kScannerX = -30;
constexpr float kBeltY = -190;
// The distance between neighbouring goods and also the length of one belt step, so each step
// brings the next product to the scanner.
constexpr float kBeltPitch = 280;
constexpr Vec2 kTill{380, -50};
// Both slots are offsets from the till, so they move with it: the printer's comes to 268, -33 and
// the drawer's to 380, -227.
constexpr Vec2 kPrinterSlot = kTill + Vec2(-112, 17);
constexpr Vec2 kDrawerSlot = kTill + Vec2(0, -177);
constexpr Vec2 kBag{785, -70};
constexpr Vec2 kCustomerFeet{-480, -235};
constexpr Vec2 kCustomerChest = kCustomerFeet + Vec2(0, 260);
constexpr float kReceiptScale = 1.5f;

// The drawing order rises from the counter at 40 through the scanner, belt and till to the goods
// at 80, so goods and money pass in front of the machines.
constexpr int kCounterOrder = 40, kGoodsOrder = 80;

/// Builds the checkout, in the order in which it is played.
class Checkout {
public:
    // The initialisers run in the order in which the members are declared, and the script and the
    // bag both need the room, so room_ must stay ahead of them.
    Checkout(Stage& stage, const SceneFrame& frame, const Store& store)
        : store_(store), room_(stage.canvas("checkout")), cashier_(room_.add<Cashier>()), bag_(room_.child("bag")) {
        cashier_.isDonutCashScene = store.isDonut;
        cashier_.modeWord = store.modeWord;
        cashier_.sceneWord = "Cashier_Scene";
        cashier_.useFrame(frame);
        frame.next.onClick(cashier_, &Cashier::nextBtnFun);
        frame.back.onClick(room_.add<Scene1>(), &Scene1::goToBackScene);

        stage.marginColour(store.isDonut ? rgb(0xFFEEDC) : rgb(0xFFE1EA));
        room_.sprite("wall", store.decor("cashier/wall")).at(0, 210).order(-1);
        room_.sprite("counter", store.decor("cashier/counter")).at(0, -310).order(kCounterOrder);
        // The order of these calls matters. The money needs the drawer that the till makes, and
        // the receipt needs the hint loop that the money makes. The customer comes after the bill
        // because her receipts hold on to its print, which must exist by then.
        addBelt();
        addScanner();
        addTill();
        addMoney();
        addBill(cashier_, store, room_);
        addCustomer();
    }

private:
    void addBelt() {
        const Node belt = room_.sprite("belt", drawing("belt_frame")).at(-420, kBeltY).order(50);
        // The belt runs on past the left edge of the widest window.
        const Node surface = belt.child("window").size({1350, 110}).at(-165, 37).clipped().child("surface");
        // The surface travels right with the goods, 2510 by the fifth stop, so the lines continue
        // far to the left to keep the window filled.
        for (const float x : {-4800.0f, -2400.0f, 0.0f}) surface.sprite("lines", drawing("belt_lines")).at(x, 0);
        for (int i = 0; i < 8; ++i) {
            cashier_.wheels.push_back(belt.sprite("wheel", drawing("belt_wheel")).at(495 - 195 * float(i), -59));
        }
        cashier_.wheelsSpeed = -480;
        cashier_.beltSound = belt.loopingSound("common/conveyor");
        cashier_.lineObj = surface;

        // Out of sight at the widest window.
        constexpr float kStartX = -1420;
        const Node goods = room_.child("goods").at(kStartX, kBeltY + 14);
        cashier_.itemsObject = goods;
        // The bag comes before the goods, since each product is told which node it will lie in.
        const Node inside = addBag();
        for (int i = 0; i < int(kPrices.size()); ++i) addProduct(goods, inside, i);
        // Product i hangs 280 * i to the left of the group, and stop i moves the group 280 * i
        // beyond the scanner, so product i ends up exactly at kScannerX. The belt's own positions
        // are distances from the start: the first stop is -30 and lies 1390 from -1420, the next
        // 1670. Both lists need the same length.
        for (std::size_t stop = 0; stop < kPrices.size() + Cashier::kSpareStops; ++stop) {
            cashier_.ItemsObjPos.push_back(kScannerX + kBeltPitch * float(stop));
            cashier_.ConveryBeltPosPos.push_back(cashier_.ItemsObjPos.back() - kStartX);
        }
    }

    /// Returns the inside, placed so that the goods land in the middle.
    Node addBag() {
        bag_.at(kBag);
        // The back is drawn one step behind the goods in the bag and the front one step before
        // them, so they appear to be inside.
        bag_.sprite("back", drawing("bag_back")).order(cashSceneItems::kInBagOrder - 1);
        bag_.sprite("front", store_.decor("cashier/bag_front")).order(cashSceneItems::kInBagOrder + 1);
        cashier_.smallParticles = sparkles(bag_).at(0, 90);
        cashier_.kidsSound = cheers(bag_);

        const Node badge = room_.sprite("count", drawing("counter_badge")).at(780, -441).scale(1.15f).order(50);
        // The five is written out here, so it has to change together with the number of prices.
        cashier_.noOfItemsText = badge.text("scanned", "0/5", 60).at(36, 2);
        // Shifted by minus the midpoint of the landing range, which centres that range on the bag.
        return bag_.child("inside").at(-float(cashSceneItems::kBagLeft + cashSceneItems::kBagRight) / 2, 0);
    }

    void addProduct(Node goods, Node inside, int index) {
        const Node picture = productSprite(goods, store_.list.at(index), {210, 230});
        // Later goods stand further left, so the first in the list leads and reaches the scanner
        // first.
        standOn(picture, {-kBeltPitch * float(index), 0}).order(kGoodsOrder).audio("common/boing");
        const Rect bounds = picture.get<SpriteRenderer>().bounds();
        // Placed from the picture's lower edge, so the tag sits at the same height above the foot
        // of tall and short products.
        const Node tag = picture.sprite("tag", drawing("price_tag")).at(80, bounds.min.y + 36).angle(-12);

        auto& item = picture.add<cashSceneItems>();
        item.parentObject = inside;
        item.item = picture;
        item.tag_spr = tag;
        item.tagPrice = tag.text("price", std::to_string(kPrices.at(index)), 46).at(14, 2).with<CanvasGroup>();
        // Set before the height below, which multiplies by it. Half of the shrunk picture's height
        // is added there, so that its foot lies at 56 - 14 * index: 56 for the first product, 28
        // for the third.
        item.targetScale = Vec2(0.72f);
        // Each lies a little lower than the one before, which still peeps out behind it.
        item.targetPosition.y = 56 - 14 * float(index) + bounds.max.y * item.targetScale.y;
        // The two lists run in parallel, so a product and its price must be added together.
        cashier_.itemsToBuy.push_back(picture);
        cashier_.itemPrices.push_back(kPrices.at(index));
    }

    void addScanner() {
        const Node scanner = room_.sprite("scanner", drawing("scanner")).at(kScannerX + 25, 95).order(45);
        // The pivot is at the top, so stretching the ray makes it reach down from the scanner
        // instead of growing both ways. It starts transparent and is drawn one step in front of
        // the goods.
        const Node ray = scanner.sprite("ray", drawing("ray")).pivot(Anchor::Top).at(-25, 84).alpha(0);
        Clip sweep{0.7f};
        // Two sweeps in one scan: the ray is longest at 0.25 and again at 0.6 seconds, drawing
        // back at 0.4. It is fully faded by 0.7, the end of the clip.
        sweep.sound(0, "icecream/scan")
            .fade({{0, 0}, {0.08f, 1}, {0.55f, 1}, {0.7f, 0}})
            .stretch({{0, {0.5f, 0.4f}}, {0.25f, {1.1f, 1.22f}}, {0.4f, {0.9f, 0.7f}}, {0.6f, {1.1f, 1.22f}}});
        // The animator is switched off so that the ray does not sweep until the script enables it.
        cashier_.rayAnimator = ray.order(kGoodsOrder + 1).animate(sweep).off<Animator>();

        // An unlit copy shows while there is nothing to scan.
        const Art unlit{"icecream/cashier/scan_button", {{0xFF5468, 0xC2CCE0}, {0xB8253C, 0x8492B3}}};
        const Node socket = room_.sprite("socket", unlit).at(kScannerX, -405).order(50);
        // The lit button is a child that covers the socket, so hiding it is enough to show the
        // unlit picture.
        cashier_.scannerBtn =
            socket.button("scannerBtn", drawing("scan_button")).inactive().onClick(cashier_, &Cashier::scannerBtnFun);
        cashier_.handIndicator = tapHand(socket, "icecream/say_tap_to_scan").at(10, 20).angle(40).inactive();
    }

    void addTill() {
        const Node till = room_.sprite("till", drawing("till")).at(kTill).order(60);
        cashier_.machineText = till.text("total", "0", 78, rgb(0x34A37A)).at(90, 146);
        cashier_.yourTotalBillis45Dollars = till.sound("icecream/say_total");

        // The runners are enlarged so that the drawer's short slide brings all of it out.
        constexpr float kReach = 1.5f;
        // Clips the drawer, so that only the part that has slid down into this opening is seen.
        const Node window = room_.child("drawer window").size({460, 300}).at(kDrawerSlot - Vec2(0, 120)).clipped();
        // The drawer is shrunk by as much as its runners are enlarged, so it keeps its size while
        // its movement grows: 10 along the runners shows as 15. The offset cancels the shut
        // position, which puts the shut drawer 205 above the middle of the window. That is past
        // its upper edge at 150.
        const Node runners =
            window.order(61).child("runners").scale(kReach).at(0, 205 - Cashier::kDrawerShutY * kReach);
        const Node drawer = runners.sprite("cashBox", drawing("drawer")).scale(1 / kReach).at(0, Cashier::kDrawerShutY);
        cashier_.CashBoxMask = window;
        cashier_.cashBox = drawer.audio("icecream/drawer").dropZone({260, 160}).off<BoxCollider3D>();
        cashier_.dummyCashBox =
            room_.sprite("shut drawer", drawing("drawer_shut")).at(kDrawerSlot).order(61).inactive();

        // The window is 200 high and centred 100 above the slot, so its lower edge lies on the
        // slot. The strip begins below that edge, hidden, and appears to come out as it rises.
        const Node printer =
            room_.child("printer").size({160, 200}).at(kPrinterSlot + Vec2(0, 100)).clipped().order(62);
        const Node strip =
            printer.sprite("strip", store_.decor("cashier/receipt")).at(0, -196).audio("icecream/printer");
        // The printing sound repeats until it is stopped, however long the strip takes.
        strip.get<AudioSource>().loop = true;
        cashier_.small_receipt = strip;
    }

    void addMoney() {
        // Placed so that the local position kCustomerSpot inside it falls on the customer's chest.
        // One target can then serve the drawer and the customer by moving within the holder.
        const Node holder = room_.child("hint holder").at(kCustomerChest - Cashier::kCustomerSpot);
        // Subtracting the holder's position turns a place in the room into a local one: the target
        // starts at 380, -307, just below the drawer slot.
        const Node target = holder.child("hint target").at(kDrawerSlot - Vec2(0, 80) - holder->localPosition());
        cashier_.hints = addHintLoop(room_, {}, target, "icecream/say_money_into_drawer");

        const Node money = room_.child("money").order(kGoodsOrder).inactive();
        cashier_.moneyObject = money;
        // One clip lays down both notes. Each call of addNote adds its own tracks, so the clip is
        // handed to the animator only after both.
        Clip laidDown{0.7f};
        laidDown.sound(0, "icecream/money");
        addNote(laidDown, "40_money", drawing("note_40"), {-640, -155}, -112);
        addNote(laidDown, "5_money", drawing("note_5"), {-320, -155}, 0);
        money.animate(laidDown);
    }

    void addNote(Clip& laidDown, const char* name, Art art, Vec2 place, float compartmentX) {
        const Node drawer(cashier_.cashBox);
        // The fall moves the purse and the growth scales the note, so the clip leaves the note's
        // own position free for dragging.
        const Node purse = Node(cashier_.moneyObject).child("purse");
        const Node note = purse.sprite(name, art).at(place).angle(compartmentX < 0 ? 7 : -6).box3D();
        laidDown.on(purse).moveY({{0, 170}, {0.6f, 0, Ease::OutBounce}}).on(note).scale({{0, 0}, {0.3f, 1}});

        // A child of the drawer, so the banknote slides in with it. It waits inactive and replaces
        // the dragged note on delivery, then turns by 90 degrees and shrinks to 0.56 to lie in its
        // compartment.
        const Node paid = drawer.sprite("paid", art).at(compartmentX, 22).inactive();
        paid.animate(
            Clip{0.35f}.sound(0, "icecream/money").scale({{0, 1}, {0.35f, 0.56f}}).rotate({{0, 0}, {0.35f, 90}}));
        TriggerScript& rule = makeDeliverable(note, drawer, paid);
        rule.listofanimator_true = {paid};
        // Unmasked, because the drawer's window would otherwise cut the sparkles off at its edges.
        rule.listofpart = {sparkles(drawer, 0.8f).masked(Masking::None)};
        cashier_.moneyCollider.push_back(note);
    }

    /// Once it is dropped on `receiver`, the item gives way to `delivered`.
    TriggerScript& makeDeliverable(Node item, Node receiver, Node delivered) {
        // The item must already have its box collider, which is switched off here until its turn
        // comes. Both callers add one first.
        auto& drag = item.off<BoxCollider3D>().add<Drag>();
        drag.up_value = 40;
        drag.destinationPoint = receiver;
        drag.indicator = cashier_.hints->indicatorHand;
        drag.listofSortingOrder = {item};
        // Items join the hint list in the order of the calls: the two notes, then the receipt.
        cashier_.hints->indicatorItems.push_back(item);

        auto& rule = item.add<TriggerScript>();
        // The rule matches the two objects by name. Taking the names from the nodes keeps it right
        // when one of them is renamed.
        rule.parent_name = item->name;
        rule.child_name = receiver->name;
        rule.obj_false = {item};
        rule.obj_true = {delivered};
        rule.isSmoothlySetActiveTrue = true;
        return rule;
    }

    void addCustomer() {
        // Far enough to the right for her walk to take her out of sight.
        const Vec2 start{200, 0};
        // Everything inside the group subtracts this start, so the customer still appears at her
        // place in the room. Her chest, for example, is at -680 in the group and at -480 in the
        // room.
        const Node group = room_.child("customer group").at(start);
        addTrolley(group, *icecreamShopping::chosenTrolley).at(kCustomerFeet - start + Vec2(-335, 185)).scale(-1, 1);
        const Girl girl = addGirl(group);
        girl.root.at(kCustomerFeet - start).scale(0.9f).order(10);
        const Node chest = group.child("customer").at(kCustomerChest - start).dropZone({260, 420}, {0, 80});
        cashier_.cartAndGridObj = group;
        cashier_.chrCollider = chest.off<BoxCollider3D>();
        cashier_.giveReceiptToCustomer = group.sound("icecream/say_give_receipt");
        cashier_.thankYouVoice = group.sound("icecream/say_thanks");
        cashier_.walkSound = group.loopingSound("common/footsteps");
        cashier_.arms_Anim = girl.arms.animate("armsAnim", farewell(girl, group));

        const Node holder = room_.child("receipt holder").order(kGoodsOrder).inactive();
        // The picture is prepared for the scale at which it is shown, so that it stays sharp when
        // enlarged by 1.5.
        const Node receipt = holder.sprite("small_receipt", Art(store_.decor("cashier/receipt")).sharpAt(kReceiptScale))
                                 .at(kPrinterSlot + Vec2(-20, 136));
        // Hangs on her left hand, so it follows the arm when she waves. It stays hidden until the
        // dragged receipt is delivered.
        const Node held = handOf(girl.leftArm).sprite("held receipt", store_.decor("cashier/receipt")).at(0, -70);
        copyStampOnto(receipt);
        copyStampOnto(held);
        TriggerScript& rule = makeDeliverable(receipt.scale(kReceiptScale).box3D(), chest, held.angle(150).inactive());
        rule.isGiveReceiptToCustomer = true;
        rule.listofpart = {chest.particles("hearts", heartPuff()).at(0, 200).layer(Layer::Layer3)};
        cashier_.smallReceipt_parent = holder;
        cashier_.smallReceipt = receipt;
    }

    /// When the receipt appears, it has the print that the child chose for the bill.
    void copyStampOnto(Node receipt) const {
        const Node print = receipt.sprite("print", drawing("print_star")).at(34, -56).scale(0.3f).angle(10);
        // The sprite is read when the clip starts, not when the scene is built. At building time
        // the bill still has the star, whichever stamp the child picks later.
        print.animate(Clip{}.event(
            0, [print, chosen = cashier_.stamp_sprite] { print.get<SpriteRenderer>().sprite = chosen->sprite; }));
    }

    /// She waves the receipt, her bag hops over to her, and she sets off.
    Clip farewell(const Girl& girl, Node group) const {
        // Her hand's place is worked out now and captured by value, as are the nodes, so the
        // callback does not depend on this builder, which is gone by the time it runs. The bag
        // changes parent before it jumps, because the destination is local to the group and the
        // bag has to leave with her.
        const auto takeBag = [bag = bag_, group, hand = girl.root->localPosition() + Vec2(190, 250)] {
            bag->setParent(group);
            tween(bag).localJump(hand, 320, 1, 0.9f);
            tween(bag).scale(0.62f, 0.9f);
        };
        Clip clip{3};
        // The bag's hop takes 0.9 seconds, so it has landed when she turns at 1.
        clip.event(0, takeBag)
            .sound(0, "common/whoosh")
            .event(1, girl.body.get<Animator>(), &Animator::setBool, "back", true);
        clip.on(girl.rightArm).rotate({{0, 24}, {0.5f, 120}});
        // After the arm is raised it swings between -125 and -95 every 0.4 seconds, and comes to
        // rest raised at 2.
        clip.on(girl.leftArm).rotate({{0, -24}, {0.4f, -125}, {0.8f, -95}, {1.2f, -125}, {1.6f, -95}, {2, -125}});
        return clip;
    }

    // Only a reference, which is enough because the store is read during construction alone.
    const Store& store_;
    const Node room_;
    Cashier& cashier_;
    const Node bag_;
};

}  // namespace

// The builder is a temporary: its constructor does all the work, and the nodes it made live on in
// the stage. The store lasts until the end of the statement, so the reference to it holds
// throughout.
void buildIceCreamCashScene(Stage& stage) {
    Checkout(stage, sceneFrame(stage), iceCreamStore());
}

// The same checkout with the donut store, whose flag and mode word also go to the cashier script
// and whose decor replaces the pictures.
void buildDonutCashScene(Stage& stage) {
    Checkout(stage, sceneFrame(stage), donutStore());
}

}  // namespace pipkin

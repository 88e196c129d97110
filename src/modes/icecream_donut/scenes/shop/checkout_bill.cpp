/*
 * Builds the close-up panel where the bill is signed and then stamped, and hands each part to the
 * cashier script that plays it. Nearly everything starts inactive, transparent or out of view, and
 * the script brings it in when its turn comes. The bill lists the goods from the store with their
 * prices and total. The print on it is shared: the customer's receipts later take their picture
 * from the same node.
 */
#include "modes/icecream_donut/scenes/shop/checkout_bill.h"

#include "core/props/props.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/kit/drag.h"

namespace pipkin::checkout {
namespace {

// Where the bill rests on the panel. The holder is placed kBillY lower than this, so a sheet at
// local height kBillY lies exactly here.
constexpr Vec2 kBill{100, -29};

// Inside the desk, lengths are in units instead of the panel's pixels, which is why values such as
// -0.55 and 1.8 stand beside -195.
void addPen(Cashier& cashier, Node panel) {
    const Node desk = panel.child("signature").at(0, -195).unitSpace("units");
    // The ink is a child with no offset, so its trail comes from the pen's pivot, the point 14,
    // 248 of the picture. Moving the pivot moves the line that is drawn.
    const Node pen = desk.sprite("pen", drawing("pen")).pivotAt(14, 248).at(Cashier::kPenAwayX, -0.55f);
    auto& ink = pen.child("ink").order(1).add<TrailRenderer>();
    ink.width = 14;
    ink.color = rgb(0xD14A7E);
    ink.setEnabled(false);
    // The collider starts disabled, so the pen cannot be picked up until the script enables it.
    cashier.penObject = pen.order(2).box3D().off<BoxCollider3D>();
    cashier.penTrail = ink;

    const Node hand = dragHand(panel, pen, desk.child("end of line").at(1.8f, 0.6f), "icecream/say_sign_bill");
    hand.get<HintLoop>().jumpHeight = 0.4f;
    cashier.dragPenIndicator = hand.inactive();

    auto& drag = pen.add<Drag>();
    drag.isSignPen = drag.isPenDragging = true;
    drag.up_value = 0;
    drag.trailOBJ = ink;
    drag.indicator = hand;
    drag.listofaudio = {pen.sound("icecream/scribble")};

    const Node tick = panel.button("tickBtn", "common/tick").at(790, -700).scale(1.2f).audio("common/chime");
    // The handler is wired while the button is still inactive, so the script has only to show it.
    cashier.tickForPen = tick.inactive().onClick(cashier, &Cashier::tickBtnFun);
    cashier.tickIndicator = tapHand(tick, "common/say_tap_tick").inactive();
}

void addStamps(Cashier& cashier, const Store& store, Node panel, Node sheet) {
    // The grid slides in and out along the window's right edge, wherever that is.
    const Node rail = panel.child("stamp rail").anchor(Anchor::Right).at(0, -70);
    // The star is free and the other two are locked. The order star, heart, bear is repeated in
    // the prints below, and the two lists must stay in step.
    const ChoiceGrid grid =
        choiceGrid(rail, "stamps",
                   {{"stamp_0", drawing("stamp_star")},
                    {"stamp_1", drawing("stamp_heart"), true},
                    {"stamp_2", drawing("stamp_bear"), true}},
                   {.gameName = store.gameName, .prompt = "icecream/say_pick_stamp", .columns = 1, .tile = 200});
    for (const Node button : grid.buttons) button.onClick(cashier, &Cashier::stampBtnFun, button);
    // Measured from the window's right edge: -165 brings the tiles inside it and 200 puts them
    // beyond it. The closing clip starts where the opening one ends, so the grid does not jump.
    constexpr float kShownX = -165, kHiddenX = 200;
    cashier.stampsGrid =
        grid.panel.at(kHiddenX, 0)
            .animate(Clip{0.6f}.sound(0, "common/swipe").moveX({{0, kHiddenX}, {0.6f, kShownX, Ease::OutBack}}))
            .animate("machineGridANIM_Close", Clip{0.6f}.moveX({{0, kShownX}, {0.6f, kHiddenX, Ease::InBack}}))
            .inactive();
    cashier.stampGridIndicator = grid.hand;
    cashier.panelCloseSound = panel.sound("common/swipe");

    panel.sprite("ink pad", drawing("ink_pad")).at(-644, -262);
    const Node stamp = panel.child("stamp holder").at(0, 24).sprite("stamp", drawing("stamp_star"));
    cashier.stamp_png = stamp.at(Cashier::kStampAway).scale(1.15f).order(3);
    // A child of the sheet, so it moves with the bill. The clip holds back its growth until 0.3
    // seconds, then swells the print from 0.9 to 1.25.
    const Node print = sheet.sprite("print", drawing("print_star")).at(-300, -190).angle(10);
    print.animate(Clip{0.9f}.scale({{0.3f, 0.9f}, {0.9f, 1.25f, Ease::OutBack}}));
    cashier.stampPNG = print.audio("icecream/stamp").inactive();
    // The same node as stampPNG, kept for its picture: a change of sprite here is what the
    // receipts copy.
    cashier.stamp_sprite = print;
    cashier.stamps_sprite = {drawing("print_star"), drawing("print_heart"), drawing("print_bear")};
    cashier.stampParticles = sparkles(sheet, 1.2f).at(print->localPosition());
}

}  // namespace

void addBill(Cashier& cashier, const Store& store, Node room) {
    const Node panel = room.colorRect("bill panel", referenceFrame(), rgb(0xC8F0DF)).stretch().layer(Layer::Layer2);
    // The desk's tiles reach the edges of the widest and of the tallest window.
    for (const float x : {-1200, -720, -240, 240, 720, 1200}) {
        for (const float y : {-810, -270, 270, 810}) panel.sprite("pattern", store.decor("cashier/desk")).at(x, y);
    }
    // Both transparent and inactive, so the panel has to be activated and faded in before it can
    // be seen.
    cashier.receiptData = panel.with<CanvasGroup>().alpha(0).inactive();
    const Node holder = panel.child("bill holder").at(kBill - Vec2(0, Cashier::kBillY));
    // Below the bottom of the tallest window, bear and all, until it slides up.
    const Node sheet = holder.sprite("bill", drawing("bill")).at(0, -1300);
    cashier.myReceipt = sheet;
    // Five goods stand 180 apart, centred on the sheet: x runs -360, -180, 0, 180, 360. The
    // store's list needs at least as many entries as there are prices, because at() throws beyond
    // its end.
    for (int i = 0; i < int(kPrices.size()); ++i) {
        const float x = -360 + 180 * float(i);
        standOn(productSprite(sheet, store.list.at(i), {144, 160}), {x, 122});
        sheet.text("price", std::to_string(kPrices.at(i)), 46).at(x + 26, 88);
    }
    sheet.text("total", std::to_string(kTotal), 92, rgb(0xD14A7E)).at(108, -50);
    addPen(cashier, panel);
    addStamps(cashier, store, panel, sheet);
}

}  // namespace pipkin::checkout

// The checkout from the closing drawer to the customer's goodbye.

#include "core/props/choice_grid.h"
#include "core/props/rewarded_lock.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/kit/drag.h"
#include "modes/icecream_donut/shop/cashier.h"
#include "monetization/analytics_manager.h"

namespace pipkin {
namespace {

constexpr Vec2 kOnInkPad{-644, -188}, kAboveBill{-198.7f, -93}, kOnBill{-198.7f, -156.1f};

// One entry for each stamp, in the order of the index at the end of the button's name;
// `stamps_sprite` has to follow the same order.
struct StampWords {
    const char* clicked;
    /// Ends the placement of its video; null for the stamp that is never locked.
    const char* placement;
};
constexpr std::array<StampWords, 3> kStampWords{{{"blue_stamp_clicked", nullptr},
                                                 {"pink_stamp_clicked", "_Cashier_Pink_Stamp"},
                                                 {"brown_stamp_clicked", "_Cashier_Brown_Stamp"}}};

}  // namespace

// The states are compared as numbers, so the order of the enum matters. From `Printed` (1),
// `Signed` (2) passes and `Ticked` (3) does not; a second call with `Signed` fails too, as 2 + 1
// is not 2.
bool cashGameplayScript::advanceBill(BillState next) {
    if (int(bill) + 1 != int(next)) return false;
    bill = next;
    return true;
}

Routine cashGameplayScript::closeCashBox() {
    // The state moves on before the first wait, so a second start during that half second ends
    // here instead of printing another strip.
    if (!advanceBill(BillState::Printed)) co_return;
    co_await seconds(0.5f);
    log::info("BILL_DONE");
    report("Payment_Cleared");
    cashBox->get<AudioSource>()->play();
    co_await tween(cashBox).anchorMoveY(kDrawerShutY, 1);

    cashBox->setActive(false);
    dummyCashBox->setActive(true);
    CashBoxMask->setEnabled(false);
    small_receipt->get<AudioSource>()->play();
    co_await tween(small_receipt).localMoveY(kPrintedY, 4.5f).ease(Ease::Linear);
    small_receipt->setActive(false);
    co_await presentBill();
}

// Each move is awaited, and the pen's collider comes on last, so the signature cannot begin before
// the bill and the pen are in place.
Routine cashGameplayScript::presentBill() {
    receiptData->setActive(true);
    co_await tween(receiptData).fade(1, 0.3f);
    co_await tween(myReceipt).localMoveY(kBillY, 0.3f);
    co_await tween(penObject).localMoveX(4.27f, 0.5f);
    penTrail->setEnabled(true);
    dragPenIndicator->setActive(true);
    penObject->get<Collider>()->setEnabled(true);
    report("Signature_Bill", "Start");
}

void cashGameplayScript::showTickForPen() {
    if (!advanceBill(BillState::Signed)) return;
    report("Signature_Bill", "Complete");
    tickForPen->setActive(true);
    tickForPen->get<AudioSource>()->play();
    tween(tickForPen).anchorMoveY(-26, 1).ease(Ease::OutBack).then([this] { tickIndicator->setActive(true); });
}

// Every lift keeps its stroke, but only the first brings up the tick, because `advanceBill`
// refuses the later ones. The child can go on signing until the tick is pressed.
void cashGameplayScript::penLifted() {
    inkNextStroke();
    showTickForPen();
}

// Leaves the stroke just drawn on the bill and gives the pen fresh ink, so that a lift and a new stroke draw no line
// between them.
void cashGameplayScript::inkNextStroke() {
    // Fewer than two points make no line, so a mere tap keeps the present ink.
    if (penTrail->pointCount() < 2) return;
    Object& drawn = penTrail->object();
    // Under the pen's parent the finished stroke no longer follows the pen.
    drawn.setParent(penObject->parent());
    strokes.push_back(drawn);
    auto& ink = Node(penObject).child("ink").order(1).add<TrailRenderer>();
    ink.width = penTrail->width;
    ink.color = penTrail->color;
    ink.time = penTrail->time;
    penTrail = ink;
    // The pen's `Drag` holds its own reference to the trail, so it has to change together with
    // `penTrail`.
    penObject->get<Drag>()->trailOBJ = ink;
}

void cashGameplayScript::tickBtnFun() {
    if (!advanceBill(BillState::Ticked)) return;
    report("bill_tick_btn_clicked");
    tickForPen->setActive(false);
    start(putPenAway());
}

Routine cashGameplayScript::putPenAway() {
    Drag& pen = *penObject->get<Drag>();
    pen.isDragging = false;
    pen.disableColliders();
    // Another finger may still be holding it.
    pen.setEnabled(false);
    // The signature stays behind.
    penTrail->object().setParent(penObject->parent());
    co_await tween(penObject).localMoveX(kPenAwayX, 0.5f);
    showStampsGrid();
    co_await seconds(1);
    // The grid has been open for a second by now, and a stamp may already be chosen. The check
    // keeps the hand from reappearing after `stampBtnFun` has hidden it.
    stampGridIndicator->setActive(bill != BillState::Stamped);
}

// The state is set directly, after the question about the video, and not through `advanceBill` at
// the top. A press that ends in that question leaves the bill `Ticked`, so the stamp can be
// pressed again.
void cashGameplayScript::stampBtnFun(Ref<Object> OBJ) {
    if (bill == BillState::Stamped) return;
    // A name ending in "_2" picks the brown stamp, and a name without a readable index falls back
    // to 0, the blue one. An index of 3 or more makes `at` throw.
    const int index = choiceIndex(OBJ->name).value_or(0);
    const StampWords& words = kStampWords.at(index);
    if (askedForVideo(OBJ, "stamp_rewarded", words.placement ? modeWord + words.placement : "")) return;

    bill = BillState::Stamped;
    report(words.clicked);
    stamp_sprite->sprite = stamps_sprite.at(index);
    stamp_png->get<SpriteRenderer>()->sprite = OBJ->get<Image>()->sprite;
    stampGridIndicator->setActive(false);
    panelCloseSound->play();
    start(animateMyStamp());
    stampsGrid->get<Animator>()->play("machineGridANIM_Close");
    after(1, [this] { stampsGrid->setActive(false); });
    // The stamp's moves and delays add up to 3.05 seconds (1.65 until the print, 0.4 to rise, 1 to
    // leave), so the receipt follows when the stamp has gone. Lengthening `animateMyStamp` means
    // raising this delay as well.
    invoke(&cashGameplayScript::sub_fun, 3.5f);
}

Routine cashGameplayScript::animateMyStamp() {
    co_await tween(stamp_png).anchorMove(kOnInkPad, 0.5f);
    co_await tween(stamp_png).anchorMove(kAboveBill, 0.5f).delay(0.5f);
    co_await tween(stamp_png).anchorMove(kOnBill, 0.15f);
    stampParticles->play();
    stampPNG->setActive(true);
    stampPNG->get<AudioSource>()->play();
    report("Stamp_Done");
    co_await tween(stamp_png).anchorMove(kAboveBill, 0.15f).delay(0.25f);
    co_await tween(stamp_png).anchorMove(kStampAway, 0.5f).delay(0.5f);
}

Routine cashGameplayScript::offerReceipt() {
    smallReceipt_parent->setActive(true);
    co_await seconds(0.5f);
    // The current ink is not in `strokes`, so it is hidden separately. All ink goes before the
    // bill fades, so no signature is left hanging over an empty place.
    penTrail->object().setActive(false);
    for (const Ref<Object>& stroke : strokes) stroke->setActive(false);
    co_await tween(receiptData).fade(0, 0.5f);
    receiptData->setActive(false);
    smallReceipt->get<Collider>()->setEnabled(true);
    chrCollider->get<Collider>()->setEnabled(true);
    // Calls the base version on purpose: with an empty hint list the override would start
    // `closeCashBox` again, which ends at once, and no hint would play.
    DragScene::playInvokeRepeating();
}

Routine cashGameplayScript::seeCustomerOff() {
    CancelInvokeRepeating();
    // Stored before the goodbye, so the checkout counts as played even if the walk is cut short.
    // `nextBtnFun` writes the same value again at the end.
    prefs().setInt(completeKey(), 1);
    AnalyticsManager::ReportDesignEvent(isDonutCashScene ? "donut_receipt_given" : "icecream_receipt_given");
    arms_Anim->play("armsAnim");
    thankYouVoice->play();
    co_await seconds(1);
    walkSound->play();
    co_await tween(cartAndGridObj).anchorMoveX(-730, 2).ease(Ease::Linear);
    walkSound->stop();
    nextBtnFun();
}

}  // namespace pipkin

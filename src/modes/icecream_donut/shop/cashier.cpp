// The checkout from the first product on the belt to the last note in the drawer.

#include "modes/icecream_donut/shop/cashier.h"

#include "core/hub/scene_order.h"
#include "core/props/props.h"
#include "core/scene_kit.h"
#include "monetization/ads_values.h"
#include "monetization/analytics_manager.h"
#include "monetization/idle_countdown.h"
#include "platform/services/device.h"

namespace pipkin {
namespace {

// The drawer closes when the count in `itemPlaced` equals this number, so the count has to start
// from zero.
constexpr int kNotes = 2;

template <class List>
void dropFirst(List& list) {
    list.erase(list.begin());
}

}  // namespace

// Each mode has its own key, so finishing the donut checkout leaves the ice cream one unplayed.
// `onCreated` reads the key that `nextBtnFun` and `seeCustomerOff` write; a changed spelling would
// lose progress already stored.
const char* cashGameplayScript::completeKey() const {
    return isDonutCashScene ? "donutCashSceneComplete" : "icecreamCashSceneComplete";
}

const char* cashGameplayScript::progressionName() const {
    return isDonutCashScene ? "DonutCashierScene" : "IcecreamCashierScene";
}

void cashGameplayScript::onCreated() {
    if (!instance) instance = this;
    showNextIfPlayed(completeKey());
}

void cashGameplayScript::onStarted() {
    // The count is a static of `GlobalScript`, not a member of this scene. If it still stood at 1,
    // the first note would already close the drawer.
    GlobalScript::cashPlaceCount = 0;
    after(0.5f, [this] { moveTheItemsFarword(3); });
    report("Start");
    AnalyticsManager::ReportProgressionEvent(ProgressionStatus::Start, progressionName());
}

void cashGameplayScript::onUpdate() {
    if (!isMoveWheel) return;
    for (const auto& wheel : wheels) wheel->local.euler.z += wheelsSpeed * gameClock().delta;
}

// One run brings one product to the scanner and uses up one stop. Five goods need eight stops: the
// runs that find 8, 7, 6, 5 and 4 move the belt, and the sixth finds 3 and turns to the payment
// instead.
Routine cashGameplayScript::runBelt(float time) {
    if (ItemsObjPos.size() == kSpareStops) {
        report("all_items_purchased");
        co_await askForMoney();
        co_return;
    }
    isMoveWheel = true;
    beltSound->play();
    // Not awaited, but it shares its length and linear ease with the tween below, so the belt and
    // the goods on it move as one.
    tween(lineObj).anchorMoveX(ConveryBeltPosPos.front(), time).ease(Ease::Linear);
    co_await tween(itemsObject).anchorMoveX(ItemsObjPos.front(), time).ease(Ease::Linear);

    beltSound->stop();
    isMoveWheel = false;
    itemsToBuy.front()->get<cashSceneItems>()->changeParent();
    handIndicator->setActive(true);
    scannerBtn->setActive(true);
    // The stops are dropped on arrival, while the product and its price stay at the front of their
    // lists until the scan.
    dropFirst(ItemsObjPos);
    dropFirst(ConveryBeltPosPos);
}

void cashGameplayScript::scannerBtnFun() {
    handIndicator->setActive(false);
    // Hiding the button allows one scan for each product; `runBelt` shows it again once the next
    // one has stopped.
    scannerBtn->setActive(false);
    rayAnimator->restart();
    after(0.6f, [this] { updateMachineText(); });
}

// The display itself holds the running total: "12" and a price of 8 give "20". Its text must start
// as a number, since `std::stoi` throws when it finds none. Goods and prices are paired by
// position, so the two lists need the same length and order.
void cashGameplayScript::updateMachineText() {
    if (itemsToBuy.empty()) return;
    machineText->text = std::to_string(std::stoi(machineText->text) + itemPrices.front());
    bounce(machineText);
    // Has to come before the lists are trimmed, or the next product would jump instead.
    itemsToBuy.front()->get<cashSceneItems>()->moveToTargetPosition();
    dropFirst(itemsToBuy);
    dropFirst(itemPrices);
}

void cashGameplayScript::playSmallParticles() {
    smallParticles->play();
    playRandom(kidsSound);
    // `std::stoi` stops at the slash, so "2/5" is read as 2 and becomes "3/5".
    noOfItemsText->text = fmt::format("{}/5", std::stoi(noOfItemsText->text) + 1);
    bounce(noOfItemsText);
}

Routine cashGameplayScript::askForMoney() {
    yourTotalBillis45Dollars->play();
    co_await seconds(3);
    moneyObject->setActive(true);
    co_await seconds(1);
    co_await openCashBox();
}

Routine cashGameplayScript::openCashBox() {
    report("Cash_Box", "Opened");
    cashBox->get<AudioSource>()->play();
    co_await tween(cashBox).anchorMoveY(kDrawerOpenY, 1);
    // The colliders are switched on once the drawer has come to rest, not while it slides.
    cashBox->get<Collider>()->setEnabled(true);
    each::setColliders(moneyCollider, true);
    playInvokeRepeating();
}

void cashGameplayScript::itemPlaced(Object& item) {
    cashPlaceName = item;
    DragScene::itemPlaced(item);
    if (++*GlobalScript::cashPlaceCount == kNotes) {
        callCloseCashBoxFromOther();
    } else {
        playInvokeRepeating();
    }
}

void cashGameplayScript::removeTheItemIndicatorFromList() {
    Refs<Object>& entries = hints->indicatorItems;
    for (const char* keyword : {"small_receipt", "5_money", "40_money"}) {
        // The placed item and a hint entry match when both names contain the same keyword. A null
        // on either side matches nothing, and one call removes at most one entry.
        const auto hasKeyword = [keyword](const auto& it) { return it && nameContains(*it, keyword); };
        const auto entry = std::ranges::find_if(entries, hasKeyword);
        if (!hasKeyword(cashPlaceName) || entry == entries.end()) continue;
        entries.erase(entry);
        return;
    }
}

void cashGameplayScript::playInvokeRepeating() {
    if (!moneyObject->isActive()) return;
    // With no hint left to give, the payment counts as done. `itemPlaced` may start the same
    // routine, and `advanceBill` lets just one of them through.
    if (hints->indicatorItems.empty()) {
        start(closeCashBox());
    } else {
        DragScene::playInvokeRepeating();
    }
}

void cashGameplayScript::callCloseCashBoxFromOther() {
    // From here on the hints serve the last step, handing over the receipt, so their voice and
    // target change before the drawer closes.
    hints->voice = giveReceiptToCustomer;
    hints->target->setAnchoredPosition(kCustomerSpot);
    start(closeCashBox());
}

void cashGameplayScript::nextBtnFun() {
    if (!beginClosing()) return;
    prefs().setInt(completeKey(), 1);
    report("Complete");
    AnalyticsManager::ReportProgressionEvent(ProgressionStatus::Complete, progressionName());
    leaveAfterClosing(nextScene());
}

void cashGameplayScript::visitBtnClick() {
    device().openLink(*AdsValues::more_games);
}

void cashSceneItems::changeParent() {
    cashGameplayScript::instance->report(name() + "_scanner", "Start");
    object().setParent(parentObject);
}

void cashSceneItems::changeSortingLayer() {
    item->object().layer = Layer::Default;
    item->object().order = kInBagOrder;
}

// Scaling and both fades run beside the jump and last as long, so the price tag is gone when the
// product lands. The sorting order changes at 0.5 of the 1.1 seconds, in mid-air.
Routine cashSceneItems::jumpIntoBag() {
    constexpr float kJumpSeconds = 1.1f;
    invoke(&cashSceneItems::changeSortingLayer, 0.5f);
    log::info("MyName: {}", name());
    object().get<AudioSource>()->play();
    tween(*this).scale(targetScale, kJumpSeconds);
    tween(tag_spr).fade(0, kJumpSeconds);
    tween(tagPrice).fade(0, kJumpSeconds);
    const Vec2 landing{rng().below(kBagLeft, kBagRight), targetPosition.y};
    co_await tween(*this).anchorJump(landing, 300, 1, kJumpSeconds);

    cashGameplayScript& cashier = *cashGameplayScript::instance;
    cashier.report(name() + "_scanner", "Complete");
    noteTaskComplete();
    cashier.playSmallParticles();
    // The product is finished here, so the last call goes through the local reference, and the
    // next belt run is started by the cashier rather than by this object.
    destroy();
    cashier.moveTheItemsFarword(1);
}

}  // namespace pipkin

// The supermarket from the arrival to the open shopping list, and the way out by Next.

#include "modes/icecream_donut/shop/supermarket.h"

#include "core/dialogs/static_ref.h"
#include "core/hub/scene_order.h"
#include "core/props/props.h"
#include "core/props/rewarded_lock.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/kit/trigger_script.h"
#include "monetization/ads_manager.h"
#include "monetization/analytics_manager.h"

namespace pipkin {
namespace {

constexpr float kPanelSeconds = 0.3f;
constexpr float kWalkInSeconds = 3;
constexpr int kWallOrder = 15;

// Indexed by `Trolley`, so the rows must keep the order of that enum. The colour goes into the
// reward and the click report, the design into the design event, where the purple trolley is
// called "default".
struct TrolleyWords {
    const char* colour;
    const char* design;
};
constexpr TrolleyWords kTrolleyWords[] = {{"Purple", "default"}, {"Red", "red"}, {"Green", "green"}};

}  // namespace

// Each mode keeps its own key. `recordCompletion` writes it and `onCreated` reads it, so both must
// go through this method.
const char* icecreamShopping::playedKey() const {
    return isDonutShoppingScene ? "isDonutShoppingScenePlayed" : "isShoppingScenePlayed";
}

const char* icecreamShopping::progressionName() const {
    return isDonutShoppingScene ? "DonutShoppingScene" : "IcecreamShoppingScene";
}

void icecreamShopping::onCreated() {
    if (!instance) instance = this;
    // A child who skips this shop must not reach its checkout with the other shop's trolley.
    chosenTrolley = Trolley::Purple;
    showNextIfPlayed(playedKey());
}

void icecreamShopping::onStarted() {
    input().multiTouch = false;
    TriggerScript::val = 0;
    AnalyticsManager::ReportProgressionEvent(ProgressionStatus::Start, progressionName());
    start(arrive());
}

// `isIgnoreAllDrags` is overwritten here each frame, so a lasting change has to be made to
// `isStopDragging`. A completed stop sets that flag after the copy and reaches `isIgnoreAllDrags`
// one frame later; `refusesDrags` tests `isCartItemCompleted` itself and so leaves no gap.
void icecreamShopping::onUpdate() {
    isIgnoreAllDrags = isStopDragging;
    if (isFarwordPress) {
        for (const auto& wheel : cartWheels) wheel->local.euler.z -= speedToMove * gameClock().delta;
    }
    if (isCartItemCompleted) isStopDragging = true;
    if (!isGameStarted || StaticRef::isExitPanelOpen()) return;
    pauseHintsWhileTouched();
    // No release restarts the hints after a product that lands once the finger has gone, or one under the dialog.
    if (showHintNow && !input().pointerHeld && !hints->running()) playInvokeRepeating();
}

Routine icecreamShopping::arrive() {
    co_await tween(shopObject).anchorMoveX(-3, 1);
    // Moved out once the shop has slid in, so that the trolley no longer scrolls with it.
    cartOBJ->setParent(canvasObject);
    panelSwipeSound->play();
    co_await openGrid();
}

// A slide replaces the one before it, and with it whatever was waiting for that one to end.
Tween icecreamShopping::slideGrid(float y) {
    cartsGrid->get<AudioSource>()->play();
    tween(cartsGrid).kill();
    return tween(cartsGrid).anchorMoveY(y, kPanelSeconds);
}

Routine icecreamShopping::openGrid() {
    cartsGrid->setActive(true);
    cartsGridCanvas->raycaster = true;
    // If a trolley is chosen while the panel is still rising, the closing slide replaces this one,
    // and the hand below is not shown.
    co_await slideGrid(kGridShownY);
    cartIndicatorHand->setActive(true);
}

// Takes a choice before the walk-in as well as a change of trolley in mid-game. When the video is
// asked for, it returns with nothing changed, so the choice takes effect on a later press.
void icecreamShopping::selectCart(Trolley trolley, Ref<Image> button) {
    const auto [colour, design] = kTrolleyWords[int(trolley)];
    const std::string reward = fmt::format("{}_{}_Trolley", isDonutShoppingScene ? "Donut" : "Icecream", colour);
    if (askedForVideo(button, reward, reward)) return;

    const Refs<Object> carts{defaultCart, redCart, greenCart};
    const Ref<Object> chosen = carts[int(trolley)];
    report(fmt::format("{}_Trolley_Clicked", colour));
    // Has to run before `showOnly`, while the active trolley is still the old one. Red as the
    // first choice in the ice cream shop reports "initial_red_cart_icecream_shopping"; a later
    // change to green reports "green_cart_icecream_shopping", and choosing the same trolley again
    // sends no design event.
    if (!chosen->isActive()) {
        const bool isFirst = std::ranges::none_of(carts, [](const auto& cart) { return cart->isActive(); });
        AnalyticsManager::ReportDesignEvent(fmt::format("{}{}_cart_{}_shopping", isFirst ? "initial_" : "", design,
                                                        isDonutShoppingScene ? "donut" : "icecream"));
    }

    chosenTrolley = trolley;
    cartIndicatorHand->setActive(false);
    burst(smallParticles);
    selectedCart->sprite = button->sprite;
    each::showOnly(carts, int(trolley));
    if (!isItemPurchased) popIn(chosen);
    closeCartGridBtn();
}

// Ends in one of two ways. Before the game has started, the first close sends the girl into the
// shop; afterwards it gives the button and the hints back.
Routine icecreamShopping::closeGrid() {
    // `kShoppingSpot`, where her walk ends, is measured under this parent.
    characterGirl->setParent(canvasObject);
    // In mid-game the list rises while the grid sinks; before the game it waits for the grid to be
    // gone.
    if (isGameStarted) tween(itemsToPickGrid).anchorMoveY(kListShownY, kPanelSeconds);
    co_await slideGrid(kGridHiddenY);
    tween(itemsToPickGrid).anchorMoveY(kListShownY, kPanelSeconds);
    cartIndicatorHand->setActive(false);
    cartsGridCanvas->raycaster = false;

    if (isGameStarted) {
        cartGridBtn->setEnabled(true);
        cartsGrid->setActive(false);
        showHintNow = true;
        playInvokeRepeating();
    } else if (!std::exchange(hasWalkedIn, true)) {
        co_await moveTheGirlInside();
    }
}

Routine icecreamShopping::hideGrid() {
    co_await slideGrid(kGridHiddenY);
    cartsGrid->setActive(false);
    cartIndicatorHand->setActive(false);
}

void icecreamShopping::cartGridBtnFun() {
    cartGridBtn->setEnabled(false);
    // Without this, `onUpdate` would start the hints again while the panel is open. `closeGrid`
    // sets it back and enables the button again.
    showHintNow = false;
    CancelInvokeRepeating();
    hints->voice->stop();
    // A rise of the list that is still running would pull against the move down.
    tween(itemsToPickGrid).kill();
    tween(itemsToPickGrid).anchorMoveY(kListHiddenY, kPanelSeconds);
    tween(cartsGrid_closeBtn).scale(0.8f, 0.5f).ease(Ease::OutBack);
    start(openGrid());
}

// The shop stays busy throughout: `isGameStarted` and the drags are left alone until
// `showTheItemsToPick`, at the end.
Routine icecreamShopping::moveTheGirlInside() {
    const Vec3 ajar{0, -120, 0}, shut{0};
    characterGirl->setActive(true);
    CarObject->setActive(false);
    doorOpenSound->play();
    co_await tween(doorObject).rotateEuler(ajar, 1);

    characterGirl->layer = Layer::Layer1;
    woodGrid->order = kWallOrder;
    footStepSound->play();
    armAnimator->setBool("walk", true);
    chrAnimator->setBool("idle", false);
    // Set here rather than through `setWalking(true)`, which would also play the trolley's sound
    // and turn its wheels.
    chrAnimator->setBool("farword", true);
    // Runs beside the walk with the same length and ease, so she reaches her final size as she
    // reaches her spot.
    tween(characterGirl).scale(0.9f, kWalkInSeconds).ease(Ease::Linear);
    co_await tween(characterGirl).anchorMove(kShoppingSpot, kWalkInSeconds).ease(Ease::Linear);

    CarObject->setActive(true);
    setWalking(false);
    armAnimator->setBool("cartHand", true);
    AnalyticsManager::ReportDesignEvent("ready_for_shopping_icecream");
    doorCloseSound->play();
    co_await tween(doorObject).rotateEuler(shut, 1);

    co_await bringInGridButton(cart_image, -160);
    gridItemsForFirstRack();
    co_await showTheItemsToPick();
}

Routine icecreamShopping::showTheItemsToPick() {
    if (isAllInOne) cartOBJ->setParent(characterGirl);
    bottomWall->order = kWallOrder;
    co_await seconds(0.1f);
    // The icons grow for half a second each but start a tenth apart, so they overlap. With eight
    // icons the last starts 0.7 seconds after the first and is still growing when the drags are
    // released.
    for (const auto& icon : itemsToPick) {
        buttonAppearSound->play();
        tween(icon).scale(kIconScale, 0.5f).ease(Ease::OutBack);
        co_await seconds(0.1f);
    }
    activateRack(0);
    cartsGrid->setActive(false);
    // From here on `onUpdate` looks after the hints, and `closeGrid` returns to the game instead
    // of starting the walk.
    isGameStarted = true;
    // Both flags are cleared because `isIgnoreAllDrags` would otherwise hold until the next
    // `onUpdate`.
    isStopDragging = isIgnoreAllDrags = false;
    cartGridBtn->setEnabled(true);
    hints->begin(0);
}

void icecreamShopping::setWalking(bool walking) {
    for (const auto& sound : {footStepSound, cartSound}) walking ? sound->play() : sound->stop();
    isFarwordPress = walking;
    chrAnimator->setBool("farword", walking);
    chrAnimator->setBool("idle", !walking);
}

// Steps back with footsteps alone: clearing `isFarwordPress` keeps the wheels from turning.
void icecreamShopping::backPress() {
    footStepSound->play();
    isFarwordPress = false;
    chrAnimator->setBool("idle", false);
    chrAnimator->setBool("back", true);
}

void icecreamShopping::buttonReleaseFun() {
    // `setWalking` knows only the forward and idle states, so the step back has to be ended here.
    // The buttons then ignore touches for half a second.
    chrAnimator->setBool("back", false);
    setWalking(false);
    setWalkButtons(false);
    invoke(&icecreamShopping::enableBtns, 0.5f);
}

void icecreamShopping::setWalkButtons(bool on) {
    each::of<Image>({farwordBtn, backBtn}, [on](Image& button) { button.catchesTouches = on; });
}

void icecreamShopping::showAdWithDelay() {
    offerInterstitial("icecreamScene");
}

void icecreamShopping::recordCompletion() const {
    prefs().setInt(playedKey(), 1);
    AnalyticsManager::ReportProgressionEvent(ProgressionStatus::Complete, progressionName());
}

// Leaving early by Next also counts as completion. Once `beginClosing` refuses, a further press
// neither stores nor reports anything.
void icecreamShopping::nextBtnFun() {
    if (!beginClosing()) return;
    hints->voice->setVolume(0);
    recordCompletion();
    leaveAfterClosing(nextScene());
}

}  // namespace pipkin

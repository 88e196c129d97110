/*
 * Runs the cutting of the onion and then of the meat. While the cut button is held, a repeating
 * tick starts cuts; a cut moves the knife, sends a piece to the plate, grows a mask over the food
 * and then advances `indexPos`. When the cuts run out, `finishPart` hands over to
 * `choppingGameplay`, which fades to the meat or completes the scene. The parts reach that
 * controller through its static `instance`, so it must exist before a knife is chosen or a part
 * ends.
 */
#include "modes/burger/patty/chopping.h"

#include "core/props/props.h"
#include "core/props/rewarded_lock.h"
#include "core/scene_kit.h"
#include "monetization/ads_manager.h"

namespace pipkin {
namespace {

/// The board makes room for the knife grid.
constexpr float kBoardLiftedY = 284.2f;
constexpr float kCutSeconds = 0.15f;

}  // namespace

void choppingGameplay::onCreated() {
    instance = this;
    BurgerController::onCreated();
}

void choppingGameplay::nextBtnFun() {
    // When closing is refused, nothing is reported and the scene is not left.
    if (!beginClosing()) return;
    report("Complete");
    log::info("Scene Completed");
    leaveAfterClosing(sceneAfter(link().scene));
}

void choppingGameplay::goToBackScene() {
    playClick();
    switchScene(sceneBefore(link().scene));
}

void choppingGameplay::startTheMeatPart() {
    // `finishPart` waits over a second before it calls this, and Next may have been pressed by
    // then; the fade must not start on a scene that is closing.
    if (isNextBtnClicked()) return;
    report("Onion_Complete");
    report("Meat_Start");
    knifesBtn->setEnabled(false);
    start(fadeToTheMeat());
}

Routine choppingGameplay::fadeToTheMeat() {
    transitionLayer->object().setActive(true);
    co_await tween(transitionLayer).fade(1, 0.5f);
    offerInterstitial("choppingScene");
    // The parts change places while the layer is fully opaque, between two half-second fades, so
    // the swap is not seen.
    onionPart->setActive(false);
    meatPart->setActive(true);
    co_await tween(transitionLayer).fade(0, 0.5f);
    transitionLayer->object().setActive(false);
}

void choppingGameplay::finishTheMeatPart() {
    report("Meat_Complete");
    if (completeScene()) log::info("Scene Completed");
}

void cuttingVegiesScene::onCreated() {
    // Taken only while empty, so a second part does not displace the first.
    if (!instance) instance = this;
}

void cuttingVegiesScene::onStarted() {
    if (isCuttingMeat) {
        // The meat has no knife grid, so it starts in the pose that the onion's board reaches only
        // after its zoom and the closing of the grid.
        gameplayOBJ->setLocalPosition(kBoardAt);
        gameplayOBJ->setScale(kBoardZoom);
        showCutButton(true);
    } else {
        start(zoomInAndOfferKnives());
    }
}

Routine cuttingVegiesScene::zoomInAndOfferKnives() {
    co_await seconds(1.75f);
    // The move is not awaited, but it has the same delay and length as the scaling below, so both
    // end together. The grid opens 1.75 + 0.5 + 1 = 3.25 seconds after the start.
    tween(gameplayOBJ).localMove({kBoardAt.x, kBoardLiftedY}, 1).delay(0.5f);
    co_await tween(gameplayOBJ).scale(kBoardZoom, 1).delay(0.5f);
    knives->open();
}

void cuttingVegiesScene::knifeOptionFun_1(Ref<Object> button) {
    if (askedForVideo(button, "choppingKnife_1_burger", "Burger_Chopping_Scene_Orange_knife")) return;
    chooseKnife(Knife::Orange, "Orange_knife_Selected");
}

void cuttingVegiesScene::knifeOptionFun_2(Ref<Object> button) {
    if (askedForVideo(button, "choppingKnife_2_burger", "Burger_Chopping_Scene_Red_knife")) return;
    chooseKnife(Knife::Red, "Red_knife_Selected");
}

void cuttingVegiesScene::chooseKnife(Knife knife, std::string_view word) {
    // A disabled image means that no knife has been taken yet. This has to be asked before `show`,
    // so that the start is reported with the first choice only.
    if (!knifeImage->enabled()) choppingGameplay::instance->report("Onion_Started");
    choppingGameplay::instance->report(word);
    knives->show(knife);
    start(closeKnifeGrid());
}

void cuttingVegiesScene::keepKnife() {
    if (!knifeImage->enabled()) return defaultKnifeOption();
    start(closeKnifeGrid());
}

Routine cuttingVegiesScene::closeKnifeGrid() {
    if (!knives->close()) co_return;
    co_await tween(gameplayOBJ).localMove(kBoardAt, KnifePicker::kSlideSeconds);
    // The exchange returns the old flag, so the button is brought in on the first closing and not
    // again.
    if (!std::exchange(choppingGameplay::instance->isGameStarted, true)) co_await knives->bringInTheButton();
    // If the part ended during the waits above, the buttons that `finishPart` switched off must
    // stay off.
    if (finished_) co_return;
    knives->knifeSelectBtn->setEnabled(true);
    showCutButton(true);
}

void cuttingVegiesScene::knifeSelectionBtnFun() {
    if (!knives->open()) return;
    showCutButton(false);
    tween(gameplayOBJ).localMoveY(kBoardLiftedY, KnifePicker::kSlideSeconds);
}

void cuttingVegiesScene::showCutButton(bool shown) {
    cuttingBtn->object().setActive(shown);
    tapOnKnifeIndicator->setActive(shown);
}

void cuttingVegiesScene::pressBtn() {
    tapOnKnifeIndicator->setActive(false);
    // Clears an earlier hold's ticks and also a `stopCutting` still pending from a release, which
    // would cut this hold short.
    cancelInvoke();
    invokeRepeating(&cuttingVegiesScene::cuttingTick, 0.05f, 0.3f);
}

// The stop is delayed so that a quick tap still cuts: pressed at 0 and released at 0.02, it gets
// its tick at 0.05 and stops at 0.17, before the next tick at 0.35. Meanwhile the button ignores
// touches.
void cuttingVegiesScene::releaseBtnFun() {
    cuttingBtn->catchesTouches = false;
    tapOnKnifeIndicator->setActive(false);
    after(kCutSeconds, [this] {
        cuttingBtn->catchesTouches = true;
        tapOnKnifeIndicator->setActive(true);
    });
    invoke(&cuttingVegiesScene::stopCutting, kCutSeconds);
}

void cuttingVegiesScene::cuttingTick() {
    // While the button is held, it is the tick after the last cut that ends the part.
    if (allCut()) return stopCutting();
    tapOnKnifeIndicator->setActive(false);
    // `indexPos` moves on only when a cut ends, so a tick during a cut would otherwise start the
    // same one again.
    if (!cutInFlight_) start(cutOff(cuts[indexPos]));
}

// Takes the cut by value, since its mask is still needed after the call that started the routine
// has returned.
Routine cuttingVegiesScene::cutOff(Cut cut) {
    cutInFlight_ = true;
    tween(myKnife).kill();
    tween(myKnife).localMove(cut.knifePosition, 0.1f).ease(Ease::Linear);
    cutSound->play();
    sendToThePlate(cut);
    cut.maskImage->setActive(true);
    co_await tween(cut.maskImage).scaleY(7, kCutSeconds).ease(Ease::Linear);
    cutInFlight_ = false;
    ++indexPos;
    if (!allCut()) raiseKnife(cuts[indexPos].knifePosition.x);
}

void cuttingVegiesScene::sendToThePlate(const Cut& cut) {
    Object& piece = cut.piece->object();
    piece.setParent(onionPiecesParent);
    piece.setActive(true);
    Object& bits = piece.child(0);
    // The particles leave the piece, or they would jump, turn and shrink along with it.
    bits.setParent(onionPiecesParent);
    burst(bits);

    const Object& place = cut.placedPosition->object();
    // The twin's local pose is used unchanged, so the twin must lie in the same local space as
    // `onionPiecesParent`.
    tween(piece).localJump(place.localPosition(), 1.5f, 1, kCutSeconds);
    tween(piece).rotate(place.angle(), kCutSeconds);
    tween(piece).scale(place.scale(), kCutSeconds);
    piece.order = place.order;
    cut.piece->flipX = cut.placedPosition->flipX;
    cut.piece->flipY = cut.placedPosition->flipY;
}

void cuttingVegiesScene::stopCutting() {
    cancelInvoke(&cuttingVegiesScene::cuttingTick);
    raiseKnife(myKnife->localPosition().x);
    // Reached from the tick and from the delayed release; the exchange lets only the first of them
    // finish the part.
    if (allCut() && !std::exchange(finished_, true)) start(finishPart());
}

void cuttingVegiesScene::raiseKnife(float x) {
    const Vec2 raised{x, kKnifeRaisedY};
    tween(myKnife).localMove(raised, kCutSeconds).ease(Ease::Linear);
}

Routine cuttingVegiesScene::finishPart() {
    showCutButton(false);
    knives->knifeSelectBtn->setEnabled(false);
    burst(completionParticles);
    playRandom(completionSounds);
    co_await seconds(kCutSeconds + 1);
    if (isCuttingMeat) {
        choppingGameplay::instance->finishTheMeatPart();
    } else {
        choppingGameplay::instance->startTheMeatPart();
    }
}

}  // namespace pipkin

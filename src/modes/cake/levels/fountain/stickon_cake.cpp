/*
 * Drives the hand that sets the sticks through a chain of timed stages: StartFourMove, arrived,
 * the tap in FlourBtnClickFun, landed, NaxtWorking and backHome, which begins the next round or
 * celebrates. Apart from the tap, the end of one stage's tween or delay starts the next. DipCount
 * picks the place for the coming stick and grows only in backHome, once the hand has gone. The
 * stick shape is read from GameController, where the dipping step stored it.
 */
#include "modes/cake/levels/fountain/stickon_cake.h"

#include "modes/cake/controller/game_controller.h"
#include "modes/cake/events/step_report.h"
#include "modes/cake/levels/fountain/fountain_flavour.h"
#include "modes/cake/levels/fountain/lvl2_controller.h"
#include "modes/cake/switches/by_index.h"
#include "platform/random.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

/// The protocol's call-back that takes a finished order back to Home.
constexpr int kServedCallBack = 17;

/// The shape chosen at the fountain, the first before any choice.
int stickShape() {
    return GameController::Instance ? GameController::Instance->DipStickShape : 0;
}

}  // namespace

void StickOnCake::begin() {
    // A later start must not repeat this, since drawPlaces appends to StickToPoint and would add a
    // second set of places.
    if (starts() > 1) return;
    showHeads();
    FlourMoveTransform->setAnchoredPosition(FlourInitialPos_1);
    drawPlaces();
    invoke(&StickOnCake::StartFourMove, 0.05f);
}

void StickOnCake::showHeads() {
    // Any flavour but chocolate's 0 is vanilla.
    const std::vector<Art>& heads = fountainFlavour() != 0 ? vanellaSp : CholateSp;
    for (const Ref<SpriteRenderer>& head : StickRose) byIndex::showSprite(heads, stickShape(), head);
}

void StickOnCake::drawPlaces() {
    // An empty group is skipped, so the drawn places stay packed from index 0, which is how
    // DipCount looks them up.
    for (const Refs<Object>* group : {&StickOne, &Sticktwo, &Sticktree}) {
        if (!group->empty()) StickToPoint.push_back(rng().pick(*group));
    }
}

void StickOnCake::StartFourMove() {
    // The hand goes away to FlourInitialPos but comes in from FlourInitialPos_1, so each approach
    // first puts it at the entry point.
    FlourMoveTransform->setAnchoredPosition(FlourInitialPos_1);
    Lvl2Controller::PlayMoveObjctSound();
    tween(*FlourMoveTransform)
        .anchorMove(FlourTargetPos, 0.75f)
        .ease(Ease::OutExpo)
        .then(call(this, &StickOnCake::arrived));
}

void StickOnCake::arrived() {
    tween(*FlourMoveTransform).punchScale({0.035f, 0.06f}, 1, 5, 0.5f);
    TapTarget{Dragobejct, FlourIndicator}.show(true);
}

void StickOnCake::FlourBtnClickFun() {
    // One tap per approach; a place is needed for the stick, which a scene without places lacks.
    if (!Dragobejct->enabled() || DipCount >= int(StickToPoint.size())) return;
    playClick();
    TapTarget{Dragobejct, FlourIndicator}.show(false);
    cakeSteps::kStickOnCake.start();
    const Ref<Object> place = StickToPoint[std::size_t(DipCount)];
    Object& hand = *FlourMoveTransform;
    // The gap between the two world angles is added to the hand's local angle, so a turned parent
    // is allowed for: at -12 locally and -7 in the world, a place at 8 gives -12 + 8 + 7 = 3.
    const float turn = hand.angle() + place->worldAngle() - hand.worldAngle();
    tween(hand).rotate(turn, 0.35f).ease(Ease::Linear);
    // The move runs from 0.2 to 0.8 s and the turn is over at 0.35 s, so landed waits for the
    // move.
    tween(hand).anchorMove(place->anchoredPosition(), 0.6f).delay(0.2f).ease(Ease::InFlash).then([this, place] {
        landed(place);
    });
}

void StickOnCake::landed(Ref<Object> place) {
    if (Stickparticle) {
        Stickparticle->object().setPosition(place->position());
        Stickparticle->play();
    }
    play(StickInClip);
    place->setActive(true);
    // It gives a little as it is pushed into the sponge.
    tween(*place).punchScale({0.06f, -0.08f}, 0.4f, 4, 0.5f);
    byIndex::setAllActive(StickOnHands, false);
    invoke(&StickOnCake::NaxtWorking, 0.1f);
}

void StickOnCake::NaxtWorking() {
    play(FountainDipClip, 1);
    tween(*FlourMoveTransform)
        .anchorMove(FlourInitialPos, 0.5f)
        .ease(Ease::InFlash)
        .then(call(this, &StickOnCake::backHome));
}

void StickOnCake::backHome() {
    FlourMoveTransform->setWorldAngle(kRestingAngle);
    // The first return makes this 1 and refills the hand; the second makes it 2 and ends the
    // order.
    if (++DipCount >= kSticks) {
        celebrate();
        return;
    }
    byIndex::setAllActive(StickOnHands, true);
    invoke(&StickOnCake::StartFourMove, 0.2f);
}

void StickOnCake::celebrate() {
    // The exchange returns the old value, so only the first call gets past this line and the order
    // cannot advance twice.
    if (std::exchange(served_, true)) return;
    if (GameController::Instance) GameController::Instance->SetPrefes();
    if (dataSaveLvl) dataSaveLvl->DataToSave();
    CakeStep::celebrate(CholateParticle, ToolFinash, 0.2f);
    start(leave());
}

Routine StickOnCake::leave() {
    co_await seconds(3.5f);
    Lvl2Controller::PlayMoveObjctSound();
    tween(*FlourMoveTransform).anchorMove(FlourInitialPos, 0.5f).ease(Ease::InFlash);
    co_await seconds(0.5f);
    leaveThrough(kServedCallBack, kCakeHomeScene);
    cakeSteps::kStickOnCake.complete();
}

}  // namespace pipkin

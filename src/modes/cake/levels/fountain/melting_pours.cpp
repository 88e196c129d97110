/*
 * Plays the melting scene's three pouring steps: pieces into the pan, water over them, then the
 * mixture into the jug. Each step begins once, brings its tool in, offers a tap target, and on the
 * tap runs its pour as a coroutine that ends in a celebration. The first two then activate the
 * next step's object, while the last leaves for the next scene. A tool's button is enabled only
 * while its tap is awaited, so it also guards against a second pour. Many delays are matched to
 * one another and to the clips, so change them together.
 */
#include "modes/cake/controller/game_controller.h"
#include "modes/cake/events/step_report.h"
#include "modes/cake/levels/fountain/fountain_flavour.h"
#include "modes/cake/levels/fountain/lvl2_controller.h"
#include "modes/cake/levels/fountain/melting_steps.h"
#include "platform/animator.h"
#include "platform/particles.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

/// Any flavour but chocolate reports the vanilla words.
const StepReport& piecesReport() {
    return fountainFlavour() != 0 ? cakeSteps::kVanillaPieceDrop : cakeSteps::kChocolatePieceDrop;
}

/// Shows a tool's tap target and its hand, or takes them away.
void offerTap(const Ref<Object>& ring, const Ref<Button>& button, const Ref<Object>& hand, bool on) {
    if (ring) ring->setActive(on);
    TapTarget{button, hand}.show(on);
}

/// The small bounce of a tool that has arrived over its target, about its resting size.
void settleAt(Object& tool, float overshoot, float resting, Action done) {
    // The action runs when the tool starts back to its resting size, 0.25 s in, so the tap target
    // shows 0.15 s before the tool is still.
    tween(tool).scale(overshoot, 0.25f).ease(Ease::Linear).then([&tool, resting, done = std::move(done)] {
        tween(tool).scale(resting, 0.15f).ease(Ease::Linear);
        done();
    });
}

}  // namespace

// The plate of pieces.

void cakePiceDrop::begin() {
    // A repeated start does nothing; otherwise the plate would jump back to its first place and
    // the step would be reported again.
    if (starts() > 1) return;
    FlourMoveTransform->setActive(true);
    FlourMoveTransform->setAnchoredPosition(FlourInitialPos);
    piecesReport().start();
    after(0.5f, [this] { StartFourMove(); });
}

void cakePiceDrop::StartFourMove() {
    Lvl2Controller::PlayMoveObjctSound();
    settleAt(*FlourMoveTransform, restScale * 1.06f, restScale,
             [this] { offerTap(DragObject, PlateBtn, FlourIndicator, true); });
}

void cakePiceDrop::FlourBtnClickFun() {
    // The first tap takes the target away, so the pieces go in once.
    if (!PlateBtn->enabled()) return;
    offerTap(DragObject, PlateBtn, FlourIndicator, false);
    playClick();
    piecesReport().complete();
    start(tipPieces());
}

Routine cakePiceDrop::tipPieces() {
    Lvl2Controller::PlayMoveObjctSound();
    tween(*FlourMoveTransform).scale(pourScale, 0.45f).ease(Ease::OutQuad);
    co_await tween(*FlourMoveTransform).anchorMove(FlourTargetPos, 0.45f).ease(Ease::OutQuad);
    FlourAnim->setEnabled(true);
    // The sound falls 0.3 s before the wait below ends and the pieces are handed over to the pan.
    after(1.2f, [this] { play(CakePiceDrop); });
    co_await seconds(1.5f);
    // The pieces stay in the pan, behind what is poured on them, and settle into a heap.
    FlourAnim->setEnabled(false);
    // The new parent comes first, because the local move below is measured in the pan's contents.
    // It also keeps the pieces behind when the plate goes home.
    PlatepiceHolds->setParent(BowlHoldCake);
    tween(*PlatepiceHolds).rotate(0, 0.3f).ease(Ease::OutQuad);
    tween(*PlatepiceHolds).localMove(piecesInPan, 0.3f).ease(Ease::InQuad);
    tween(*FlourHolds).rotate(0, 0.25f).delay(0.7f).ease(Ease::Linear);
    // The plate waits 1 s before it leaves: the pieces settle in the first 0.3 s, and the plate's
    // turn back runs from 0.7 to 0.95 s.
    tween(*FlourMoveTransform).scale(restScale, 0.5f).delay(1).ease(Ease::InOutQuad);
    co_await tween(*FlourMoveTransform).anchorMove(FlourInitialPos, 0.5f).delay(1).ease(Ease::InOutQuad);
    PlayCelebrationParticleAndSound();
}

void cakePiceDrop::PlayCelebrationParticleAndSound() {
    celebrate(FlourFinishParticle, ToolFinash, 0.2f);
    after(0.5f, [this] { NextStep(); });
}

void cakePiceDrop::NextStep() {
    activate(Nextpart);
}

// The water bottle.

void WaterDrop::begin() {
    if (starts() > 1) return;
    FlourMoveTransform->setActive(true);
    FlourMoveTransform->setAnchoredPosition(FlourInitialPos);
    after(0.5f, [this] { StartFourMove(); });
}

void WaterDrop::StartFourMove() {
    Lvl2Controller::PlayMoveObjctSound();
    tween(*FlourMoveTransform).punchScale({0.035f, 0.06f}, 1, 5, 0.5f);
    if (BotlScaleAnim) BotlScaleAnim->setEnabled(true);
    offerTap(Dragobejct, BottleBtn, FlourIndicator, true);
}

void WaterDrop::FlourBtnClickFun() {
    if (!BottleBtn->enabled()) return;
    offerTap(Dragobejct, BottleBtn, FlourIndicator, false);
    playClick();
    // The tap can cut the clip off at any size, so the scale is put back to 1 before the bottle
    // moves.
    if (BotlScaleAnim) {
        BotlScaleAnim->setEnabled(false);
        BotlScaleAnim->object().setScale(1);
    }
    // Water reports its start at the tap and its completion at the celebration, while the pieces
    // report their start on arrival and their completion at the tap.
    cakeSteps::kWaterDrop.start();
    start(pour());
}

Routine WaterDrop::pour() {
    Lvl2Controller::PlayMoveObjctSound();
    co_await tween(*FlourMoveTransform).anchorMove(FlourTargetPos, 0.45f).ease(Ease::OutQuad);
    WaterDropAnim->setEnabled(true);
    if (Anim) Anim->setEnabled(true);
    // This pour serves only to stop the drops and the sound together. They start apart: the sound
    // loops at once, and the drops wait 0.7 s, the same delay as the rising water below.
    const Pour water{waterParticle, WaterDropclip};
    loop(WaterDropclip);
    after(0.7f, [this] { each::of(waterParticle, [](ParticleSystem& stream) { stream.play(); }); });
    co_await tween(*BowlWaterPart).scale(1, 2.2f).delay(0.7f).ease(Ease::Linear);
    co_await tween(*WaterDropHolds).scale(0, 0.35f).delay(0.2f).ease(Ease::Linear);
    water.stop();
    after(0.75f, [] { Lvl2Controller::PlayMoveObjctSound(); });
    co_await tween(*FlourMoveTransform).anchorMove(FlourInitialPos, 0.5f).delay(0.75f).ease(Ease::InOutQuad);
    PlayCelebrationParticleAndSound();
}

void WaterDrop::PlayCelebrationParticleAndSound() {
    celebrate(FlourFinishParticle, ToolFinash, 0.5f);
    cakeSteps::kWaterDrop.complete();
    after(0.5f, [this] { NextStep(); });
}

void WaterDrop::NextStep() {
    activate(NextItems);
}

// The mixture into the jug.

void PureToJugPast::begin() {
    if (starts() > 1) return;
    playPopOpen();
    // Both moves take 0.5 s, so only the second one carries what follows.
    tween(*Paine).anchorMove(PaintTargetPos, 0.5f).ease(Ease::Linear);
    tween(*Chola).anchorMove(BowlTargetPos, 0.5f).ease(Ease::Linear).then([this] {
        goOnAfterAd(canInter, &GameController::pureToJugPast, 15, hookTo(*this, &PureToJugPast::BigBowlIn));
    });
}

void PureToJugPast::BigBowlIn() {
    playPopOpen();
    activate(BigBowl);
    tween(*BigBowl).anchorMove(BigContaierTargetPos, 0.5f).delay(0.1f).ease(Ease::Linear).then([this] {
        start(panIn());
    });
    // Reported as the jug sets off, well before the child is offered the tap.
    cakeSteps::kPureToJugPast.start();
}

Routine PureToJugPast::panIn() {
    playPopOpen();
    activate(NewBowl);
    co_await tween(*NewBowl).anchorMove(NewBowlHome, 0.5f).delay(0.1f).ease(Ease::OutBack);
    settleAt(*NewBowl, homeScale * 1.05f, homeScale,
             [this] { offerTap(DragObject, NewBowlBtn, NewBowlIndicator, true); });
}

void PureToJugPast::BtnClickFun() {
    if (!NewBowlBtn->enabled()) return;
    offerTap(DragObject, NewBowlBtn, NewBowlIndicator, false);
    playClick();
    start(pour());
}

Routine PureToJugPast::pour() {
    playPopOpen();
    tween(*NewBowl).scale(pourScale, 0.45f).ease(Ease::OutQuad);
    co_await tween(*NewBowl).anchorMove(NewBowlTargetPos, 0.45f).ease(Ease::OutQuad);
    NewBowlAnim->setEnabled(true);
    // The clip spends 0.8 s tipping the pan and lets the stream flow from 1 s, so the splashes and
    // the sound begin with the stream.
    co_await seconds(1);
    const Pour mixture{{NewBowlParticle, NewBowlParticle2}, FlourDrop};
    mixture.start();
    // The layers of both flavours are moved without asking which was picked, since the other
    // flavour's layers stay inactive and unseen.
    tween(*NewBowlHoldsLayer2).scale(0, 2.2f).delay(0.5f).ease(Ease::Linear);
    tween(*BigBowlHoldslayer).anchorMove(kFilled, 2.1f).delay(0.8f).ease(Ease::Linear);
    tween(*BigBowlHoldslayer2).anchorMove(kFilled, 2.1f).delay(0.8f).ease(Ease::Linear);
    // The pan is empty after 0.5 + 2.2 = 2.7 s and the coroutine goes on then; the mixture in the
    // jug still rises until 0.8 + 2.1 = 2.9 s.
    co_await tween(*NewBowlHoldsLayer).scale(0, 2.2f).delay(0.5f).ease(Ease::Linear);

    // The clip turns the same node as the tween below, so it is switched off first, or the two
    // would both set the pan's angle.
    NewBowlAnim->setEnabled(false);
    mixture.stop();
    tween(*NewBowlHolds).rotate(0, 0.25f).delay(1).ease(Ease::Linear);
    // The turn upright ends at 1 + 0.25 = 1.25 s, which leaves 0.1 s before the pan sets off home.
    co_await seconds(1.35f);
    playPopOpen();
    tween(*NewBowl).scale(homeScale, 0.5f).ease(Ease::InOutQuad);
    co_await tween(*NewBowl).anchorMove(NewBowlHome, 0.5f).ease(Ease::InOutQuad);
    PlayCelebrationParticleAndSound();
}

void PureToJugPast::PlayCelebrationParticleAndSound() {
    celebrate(FinishParticle, ToolFinash, 0.2f);
    cakeSteps::kPureToJugPast.complete();
    after(1, [this] { NextStep(); });
}

void PureToJugPast::NextStep() {
    playPopOpen();
    // Whatever the step may ask for before, it leaves for the fountain through the protocol.
    tween(*BigBowl).anchorMove(BigContaierTargetPosEnd, 0.5f).delay(0.1f).ease(Ease::InBack).then([] {
        // Asked for only once the jug is off the screen, 0.6 s after its move was ordered.
        leaveThrough(4, kNextScene);
    });
}

}  // namespace pipkin

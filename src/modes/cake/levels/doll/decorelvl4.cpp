#include "modes/cake/levels/doll/decorelvl4.h"

#include <algorithm>
#include <utility>

#include "modes/cake/controller/game_controller.h"
#include "modes/cake/events/step_report.h"
#include "modes/cake/levels/doll/lvl4_controller.h"
#include "modes/cake/switches/by_index.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

constexpr float kConeToLayer = 0.25f;

void setActive(const Ref<Object>& object, bool on) {
    if (object) object->setActive(on);
}

void switchAnimator(const Ref<Animator>& animator, bool on) {
    if (animator) animator->setEnabled(on);
}

void emit(const Ref<ParticleSystem>& particles) {
    if (particles) particles->play();
}

void halt(const Ref<ParticleSystem>& particles) {
    if (particles) particles->stop();
}

/// Runs the highlight of one layer and puts the others away; -1 puts them all away.
void highlightOnly(const Refs<Animator>& highlights, int layer) {
    for (int i = 0; i < std::ssize(highlights); ++i) {
        const Ref<Animator>& highlight = highlights[std::size_t(i)];
        if (!highlight) continue;
        highlight->object().setActive(i == layer);
        highlight->setEnabled(i == layer);
    }
}

}  // namespace

int& Decorelvl4::layer() {
    // A scene built without the level's controller counts its layers itself.
    return Lvl4Controller::Instance ? Lvl4Controller::Instance->FillerLyrInt : ownLayers_;
}

void Decorelvl4::begin() {
    if (starts() > 1) return;
    playPopOpen();
    initialPos = kDollConeRests;
    tween(cone).anchorMove(initialPos, 0.7f).ease(Ease::Flash).then(call(this, &Decorelvl4::coneArrived));
    cakeSteps::kDecoreLvl4Topping.start();
}

void Decorelvl4::coneArrived() {
    tween(cone).scale(1.1f, 0.25f).ease(Ease::Linear).then([this] { tween(cone).scale(1, 0.15f).ease(Ease::Linear); });
    invoke(&Decorelvl4::offerLayer, 0.5f);
}

void Decorelvl4::offerLayer() {
    setActive(indicatorCone, true);
    setActive(BtnOfConeFiller, true);
    canDownWork = canOnePartDown = true;
    highlightOnly(BlackLayerAnim, layer());
}

// Piping.

void Decorelvl4::ONFillerDown() {
    // Before the cone is over the cake, or while it goes back between layers, a press does nothing.
    if (!canDownWork || held_) return;
    held_ = true;
    cancelInvoke(&Decorelvl4::offerHandAgain);
    setActive(indicatorCone, false);
    if (!canOnePartDown) {
        fill();
        return;
    }
    playClick();
    canOnePartDown = false;
    const Vec2 at = kDollLayerAt[std::clamp(layer(), 0, int(std::size(kDollLayerAt)) - 1)];
    tween(cone).anchorMove(at, kConeToLayer).ease(Ease::Linear).then([this] {
        // Let go on the way, it waits for the next press over the layer.
        if (held_ && canDownWork) fill();
    });
}

void Decorelvl4::fill() {
    if (filling_) return;
    filling_ = true;
    loop(FillLayerClip, 1);
    emit(Conparticle);
    setActive(ParticleOnDown, true);
    switchAnimator(FillLayerOnCakeAnim, true);
    switchAnimator(FillLayerOnCakeAnimCone, true);
    vibrate(true);
}

void Decorelvl4::OnFillerUp() {
    held_ = false;
    if (!canDownWork) return;
    filling_ = false;
    stopLoop(FillLayerClip);
    halt(Conparticle);
    setActive(ParticleOnDown, false);
    switchAnimator(FillLayerOnCakeAnim, false);
    // The hand comes back to show that holding again goes on with the cream.
    invoke(&Decorelvl4::offerHandAgain, 1);
}

void Decorelvl4::offerHandAgain() {
    if (canDownWork && !held_) setActive(indicatorCone, true);
}

// The layers' ends.

void Decorelvl4::endLayer() {
    canDownWork = false;
    held_ = filling_ = false;
    cancelInvoke(&Decorelvl4::offerHandAgain);
    switchAnimator(FillLayerOnCakeAnim, false);
    setActive(BtnOfConeFiller, false);
    stopLoop(FillLayerClip);
    vibrate(false);
}

void Decorelvl4::ChangeFillerInt() {
    if (!canDownWork) return;
    endLayer();
    halt(Conparticle);
    setActive(ParticleOnDown, false);
    layer() = 1;
    byIndex::setActive(fillayerImage, 0, true);
    if (FillLayerOnCakeAnim) FillLayerOnCakeAnim->setInteger("fillerInt", 1);
    coneBack(false);
}

void Decorelvl4::ChangeFillerInt_2() {
    if (!canDownWork) return;
    endLayer();
    halt(Conparticle);
    layer() = 2;
    byIndex::setActive(fillayerImage, 1, true);
    if (FillLayerOnCakeAnim) FillLayerOnCakeAnim->setInteger("fillerInt", 2);
    coneBack(false);
}

void Decorelvl4::ChangeFillerInt_3() {
    if (!canDownWork) return;
    endLayer();
    // The third layer's own look stays as piped until the finished coat covers the skirt.
    byIndex::setActive(fillayerImage, layer() - 1, true);
    highlightOnly(BlackLayerAnim, -1);
    coneBack(true);
}

void Decorelvl4::coneBack(bool lastLayer) {
    tween(cone).anchorMove(initialPos, kConeToLayer).ease(Ease::Linear).then([this, lastLayer] {
        if (!lastLayer) {
            offerLayer();
            return;
        }
        setActive(indicatorCone, false);
        canDownWork = false;
        canOnePartDown = true;
        endOfCoating();
    });
}

void Decorelvl4::endOfCoating() {
    vibrate(false);
    tween(cone).anchorMove(kDollConeGone, 0.7f).ease(Ease::Linear).then(call(this, &Decorelvl4::coatShown));
    cakeSteps::kDecoreLvl4Topping.complete();
}

void Decorelvl4::coatShown() {
    setActive(EndLayer, true);
    play(FinishClip, 0.5f);
    emit(FinishParticle);
    invoke(&Decorelvl4::DotBtnActive, 1);
}

// Sugar pearls.

void Decorelvl4::DotBtnActive() {
    if (dotsTaken_) return;
    setActive(NectDecoDotPart, true);
    setActive(nextBtns, true);
}

void Decorelvl4::TensileDropFun() {
    // The pearls run along their lists once; a second tap would step past their ends.
    if (dotsTaken_) return;
    dotsTaken_ = true;
    playClick();
    setActive(NectDecoDotPart, false);
    setActive(nextBtns, false);
    start(dropDots());
    after(0.5f, [this] { play(ParticelDropClip, 1); });
    reportCakeAction("topingDotDrop", "_topingDotDrop");
}

Routine Decorelvl4::dropWave(const Refs<Object>& dots, const Refs<Object>& ends) {
    const int count = int(std::min(dots.size(), ends.size()));
    while (dopEndCount < count) {
        const Ref<Object>& dot = dots[std::size_t(dopEndCount)];
        const Ref<Object>& end = ends[std::size_t(dopEndCount)];
        if (dot && end) {
            dot->setActive(true);
            tween(dot).anchorMove(end->anchoredPosition(), speed).ease(Ease::OutBounce).snapping();
        }
        co_await seconds(0.03f);
        ++dopEndCount;
    }
}

Routine Decorelvl4::dropDots() {
    setActive(HoldsTensile, true);
    co_await dropWave(tensileDropRect, EndPoint);
    dopEndCount = 0;
    co_await seconds(0.5f);
    co_await dropWave(tensileDropRect2, EndPoint2);
    emit(DotDropPartile);
    co_await seconds(1);
    // The landed pearls give way to the ones that stay on the cake.
    for (const Refs<Object>* ends : {&EndPoint, &EndPoint2}) byIndex::setAllActive(*ends, true);
    for (const Refs<Object>* dots : {&tensileDropRect, &tensileDropRect2}) byIndex::setAllActive(*dots, false);
    if (!finished_) {
        setActive(NextDecoDropBtn, true);
        setActive(nextBtns1, true);
    }
}

void Decorelvl4::CallingNextBtnFun() {
    if (dotsTaken_) return;
    dotsTaken_ = true;
    playClick();
    setActive(NextDecoDropBtn, true);
    setActive(nextBtns1, true);
    setActive(NectDecoDotPart, false);
    setActive(nextBtns, false);
}

// The doll and the finish.

bool Decorelvl4::finish() {
    if (finished_) return false;
    finished_ = true;
    setActive(NextDecoDropBtn, false);
    setActive(nextBtns1, false);
    if (dataSaveLvl) dataSaveLvl->DataToSave();
    return true;
}

void Decorelvl4::DoDecoRationPart() {
    if (finished_) return;
    playClick();
    setActive(DecorationpiceHolds, true);
    if (DecorationpiceHolds && EndDecoPos) {
        tween(DecorationpiceHolds).scale(1, 0.5f).ease(Ease::Flash);
        tween(DecorationpiceHolds).anchorMove(EndDecoPos->anchoredPosition(), speed).ease(Ease::Flash).snapping();
    }
    // She is on the cake when it is kept.
    finish();
    reportCakeAction("TopingDollDrop", "_TopingDollDrop");
    after(0.3f, [this] { play(ParticelDropClip, 1); });
    after(0.9f, [this] { emit(EndDollDropParticele); });
    start(finishing());
}

Routine Decorelvl4::finishing() {
    co_await seconds(2);
    celebrate();
    invoke(&Decorelvl4::LoadNextScene, 3.5f);
}

void Decorelvl4::CallingNextBtnFun2() {
    if (!finish()) return;
    playClick();
    celebrate();
    invoke(&Decorelvl4::LoadNextScene, 3.5f);
}

void Decorelvl4::celebrate() {
    play(FinishAudio, 0.5f);
    emit(EndParticle);
}

void Decorelvl4::LoadNextScene() {
    // The order is served once, however the finish was reached.
    if (std::exchange(left_, true)) return;
    if (GameController::Instance) GameController::Instance->SetPrefes();
    leaveThrough(11, SceneName);
}

}  // namespace pipkin

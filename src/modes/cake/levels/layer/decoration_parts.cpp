#include "modes/cake/levels/layer/decoration_parts.h"

#include <string>

#include "modes/cake/controller/game_controller.h"
#include "modes/cake/events/step_report.h"
#include "modes/cake/steps/mix_controller.h"
#include "modes/cake/switches/by_index.h"
#include "monetization/analytics_manager.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

void sendAway(const Ref<Animator>& bar) {
    if (bar) bar->setTrigger("out");
}

void emit(const Ref<ParticleSystem>& particles) {
    if (particles) particles->play();
}

/// The fountain design's cake stands lower and a little wider on its plate than the other designs'.
constexpr Vec2 kFountainBowlAt{-1, -53};
constexpr Vec3 kFountainBowlScale{1.051391f, 1.123298f, 1};

}  // namespace

void DecorationParts::begin() {
    if (starts() > 1 || !GameController::Instance) return;
    GameController& run = *GameController::Instance;
    byIndex::showSprite(CoatinglayerSp, run.CoatingLayarParticle, CoatinglayerImage);
    if (IsStickDipOnCake) {
        showKeptChoices();
    } else {
        run.FruitDecolayerCurrent = -1;
    }
    show(ConsBtns, true);
    if (run.CurrentLvlNo == 2 && BowlPosition) {
        BowlPosition->setAnchoredPosition(kFountainBowlAt);
        BowlPosition->local.position.z = 0;
        BowlPosition->local.scale = kFountainBowlScale;
    }
}

void DecorationParts::showKeptChoices() {
    const GameController& run = *GameController::Instance;
    const int flavour = run.tapinglayerIndux;
    byIndex::showSprite(topcakePart, flavour, TopartImage);
    byIndex::showSprite(Middlecakepartbottom, flavour, MiddleCakePartBottomImage);
    byIndex::showSprite(middleLineCakePart, flavour, MiddleLineCakeImage);
    byIndex::showSprite(bottomBasePart, flavour, BottomBaseImage);
    // The layers were piped in full.
    for (const auto& layer : {TopartImage, MiddleCakePartBottomImage, MiddleLineCakeImage, BottomBaseImage}) {
        if (layer) layer->fillAmount = 1;
    }
    if (run.FruitDecolayerCurrent >= 0) byIndex::setActive(currentFruitSelect, run.FruitDecolayerCurrent, true);
    if (const particledropHolsclass* kind = byIndex::at(particledropHolsclasses, run.DecoParticleLayercurrent)) {
        byIndex::setActive(kind->particle, flavour, true);
    }
}

// The topping.

void DecorationParts::SelectCoatingLayer(int flavour) {
    // Once the piping is over the cone is on its way out, and must not come back.
    if (canConeDone || !GameController::Instance) return;
    playClick();
    GameController::Instance->tapinglayerIndux = flavour;
    byIndex::showSprite(topcakePart, flavour, TopartImage);
    byIndex::showSprite(Middlecakepartbottom, flavour, MiddleCakePartBottomImage);
    byIndex::showSprite(middleLineCakePart, flavour, MiddleLineCakeImage);
    byIndex::showSprite(bottomBasePart, flavour, BottomBaseImage);
    byIndex::showSprite(ConeSpriteC, flavour, ConeRendere);
    sendAway(TopBtnsAnim);
    playPopOpen();
    tween(ConeOfFiller)
        .anchorMove(ConFillerFinalPosition, 0.75f)
        .ease(Ease::OutExpo)
        .then(call(this, &DecorationParts::coneOver));
    cakeSteps::kDecorationTopping.start();
}

void DecorationParts::coneOver() {
    if (canConeDone) return;
    // A flavour changed while the filler is held needs no hand.
    show(IndicatorConeOfFillerIndicator, !held_);
    show(ConeFillerBtns, true);
}

void DecorationParts::OnFillerDown() {
    if (canConeDone || held_) return;
    held_ = true;
    show(IndicatorConeOfFillerIndicator, false);
    pipe(true);
}

void DecorationParts::OnFillerUp() {
    if (canConeDone || !held_) return;
    held_ = false;
    pipe(false);
    // The hand comes back to show that holding again goes on with the piping.
    after(1, [this] {
        if (!canConeDone && !held_) show(IndicatorConeOfFillerIndicator, true);
    });
}

void DecorationParts::pipe(bool on) {
    on ? loop(fillerClip) : stopLoop(fillerClip);
    show(coinBottompart, on);
    for (const auto& animator : {FillerAim, ConeAnim, FillerpartAnim}) {
        if (animator) animator->setEnabled(on);
    }
    vibrate(on);
}

void DecorationParts::FillConeDone() {
    if (canConeDone) return;
    canConeDone = true;
    held_ = false;
    show(ConeFillerBtns, false);
    show(IndicatorConeOfFillerIndicator, false);
    pipe(false);
    cakeSteps::kDecorationTopping.complete();
    after(0.5f, call(this, &DecorationParts::coneAway));
}

void DecorationParts::coneAway() {
    play(partFinishClip, 0.5f);
    emit(coneFinishparticel);
    playPopOpen();
    tween(ConeOfFiller).kill();
    tween(ConeOfFiller)
        .anchorMove(ConFillerInitialPosition, 0.5f)
        .ease(Ease::Linear)
        .then(call(this, &DecorationParts::offerSprinkles));
}

// The sprinkles.

void DecorationParts::offerSprinkles() {
    if (!sprinkled_) show(ToBtns3, true);
}

void DecorationParts::ParticleDrop(int kind) {
    // The sprinkles rain once; the bar is on its way out.
    if (sprinkled_ || !canConeDone || !GameController::Instance) return;
    sprinkled_ = true;
    playClick();
    if (const Ref<ParticleSystem>* rain = byIndex::at(particles, kind)) emit(*rain);
    GameController::Instance->DecoParticleLayercurrent = kind;
    sendAway(TopBtnsAnim3);
    play(ParticelDropClip, 1);
    const std::string index = std::to_string(kind);
    reportCakeAction("topingDecoPieceDrop_" + index, "_DecoDrop_" + index);
    after(1.2f, call(this, &DecorationParts::showSprinklesThatStay));
}

void DecorationParts::showSprinklesThatStay() {
    const GameController& run = *GameController::Instance;
    if (const particledropHolsclass* kind = byIndex::at(particledropHolsclasses, run.DecoParticleLayercurrent)) {
        byIndex::setActive(kind->particle, run.tapinglayerIndux, true);
    }
    after(0.7f, call(this, &DecorationParts::offerFruit));
}

// The fruit, or none.

void DecorationParts::offerFruit() {
    if (finished_) return;
    show(ToBtns2, true);
    show(nextBtns, true);
}

void DecorationParts::FruitDrop(int fruit) {
    // One fruit, and then no Next: either one finishes the cake.
    if (finished_ || !sprinkled_ || !byIndex::at(currentFruitSelect, fruit) || !GameController::Instance) return;
    finished_ = true;
    playClick();
    byIndex::setActive(currentFruitSelect, fruit, true);
    GameController::Instance->FruitDecolayerCurrent = fruit;
    if (FruitDropAnim) FruitDropAnim->restart();
    sendAway(TopBtnsAnim2);
    show(nextBtns, false);
    after(0.3f, call(this, &DecorationParts::fruitLanded));
}

void DecorationParts::fruitLanded() {
    emit(coneFinishparticel2);
    play(partFinishClip, 0.5f);
    after(1.3f, call(this, &DecorationParts::finish));
}

void DecorationParts::NextBtnFun() {
    if (finished_ || !sprinkled_) return;
    finished_ = true;
    playClick();
    show(ToBtns2, false);
    finish();
    show(nextBtns, false);
}

// The finish.

void DecorationParts::finish() {
    if (!GameController::Instance) return;
    switch (GameController::Instance->CurrentLvlNo) {
        case 1:
            if (dataSaveLvl) dataSaveLvl->DataToSave();
            emit(FinalParticle);
            play(FinishAudioClip, 0.5f);
            AnalyticsManager::ReportCustomEvent(AnalyticsType::GameDataProduction,
                                                {*GameController::LevelName, "Complete"});
            logCakeEvent(*GameController::LevelNameFirebase + "_Complete");
            invoke(&DecorationParts::NextMove_1, 3.5f);
            break;
        case 2:
            emit(FinalParticle2);
            play(FinishAudioClip2, 0.5f);
            invoke(&DecorationParts::NextMove_1, 2.5f);
            break;
        case 3:
            emit(FinalParticle2);
            play(FinishAudioClip, 0.5f);
            invoke(&DecorationParts::NextMove_1, 2);
            break;
        default: break;
    }
}

void DecorationParts::NextMove_1() {
    if (MixLvl1Controller::Instance) MixLvl1Controller::Instance->LoadNextSceneFromCommenLvl();
}

void DecorationParts::playMoveObect() {
    playPopOpen();
}

}  // namespace pipkin

/*
 * Runs the decoration as a chain of timed steps, in which a tap closes one bar of choices and the
 * routine or tween it starts opens the next. Each choice sets its own flag as it is accepted, and
 * the indices of the coating, pieces and fruit are kept on the game controller, from which the
 * parts on the stand later read the last two. Piping is the one step that can pause: the blob
 * counters outlive the routine, so a new hold goes on where the last one stopped. The finish is
 * reached from the last falling part or from the finish button, and waiting routines check its
 * flag before they open anything more.
 */
#include "modes/cake/levels/pancake/decoration5_lvl.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "modes/cake/controller/game_controller.h"
#include "modes/cake/events/step_report.h"
#include "modes/cake/events/worker_report.h"
#include "modes/cake/levels/pancake/lvl5_controller.h"
#include "modes/cake/sound/sound_manager.h"
#include "modes/cake/switches/by_index.h"
#include "monetization/analytics_manager.h"
#include "monetization/thread_dispatcher.h"
#include "platform/clock.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/tasks.h"
#include "platform/templates.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

// Shared by the start and the completion report of the coating, so that both carry the same step
// name.
constexpr std::string_view kCoating = "topingLayerOnCakeWithCone";
/// What the finish leaves for when the level has no controller.
constexpr std::string_view kHome = "Home";
constexpr int kNewLevelCallBack = 2;

// The callback runs before this returns, and is skipped when there is no sound manager, so the
// level also plays without one.
void withSounds(const std::function<void(SoundManager&)>& play) {
    if (SoundManager::Instance) play(*SoundManager::Instance);
}
void withController(const std::function<void(GameController&)>& act) {
    if (GameController::Instance) act(*GameController::Instance);
}

void emit(const Ref<ParticleSystem>& particles) {
    if (particles) particles->play();
}

/// A bar of choices shrinks away and is put away.
void leave(const Ref<Object>& bar) {
    // A bar that is not open is left alone, which lets the finish button close bars without
    // knowing how far the player got.
    if (!bar || !bar->isActive()) return;
    tween(bar).kill();
    tween(bar).scale(0, 0.25f).ease(Ease::InBack).then([bar] { bar->setActive(false); });
}

/// The level's end: the event-analytics name and two words, built on a worker from the prefixes as they are now.
void reportLevelCompleteFromWorker() {
    ThreadDispatcher::Initialize();
    // Both prefixes are read here, as the task is made, so a level change before the worker runs
    // does not alter the report.
    runTask([levelName = *GameController::LevelName, firebase = *GameController::LevelNameFirebase] {
        ThreadDispatcher::Enqueue([levelName, name = firebase + "_Complete"] {
            AnalyticsManager::ReportCustomEvent(AnalyticsType::GameDataProduction, {levelName, "Complete"});
            logCakeEvent(name);
        });
    });
}

}  // namespace

void DecorationLvl5::playMoveObect() {
    withSounds([](SoundManager& sounds) { sounds.PlaypopUpOpen(); });
}

void DecorationLvl5::onStarted() {
    start(sceneStart());
}

Routine DecorationLvl5::sceneStart() {
    co_await seconds(0.25f);
    Lvl5Controller::PlayMoveObjctSound();
    co_await seconds(0.75f);
    show(ConsBtns, true);
    // The places must be recorded before piping, which moves each blob to the cone first. Nothing
    // waits between opening the bar and this loop, so the places are known before a coating can be
    // tapped.
    for (const Ref<Object>& blob : cakerItens) vec.push_back(blob->position());
}

// The coating.

void DecorationLvl5::SelectCoatingLayer(int coating) {
    // The bar stays active while it shrinks, so a second tap can still arrive; the flag turns it
    // away.
    if (std::exchange(coatingChosen_, true)) return;
    withSounds([](SoundManager& sounds) { sounds.PlayButtonClickSound(); });
    withController([coating](GameController& controller) { controller.tapinglayerIndux = coating; });
    ClickReferenceInt = coating;
    // An index with no swaps leaves the drawings in the colours they were made in.
    if (const auto* swaps = byIndex::at(coatingSwaps, coating)) {
        for (const Ref<SpriteRenderer>& look : coatedLooks) look->sprite = Art(look->sprite.name(), *swaps);
    }
    if (const Color* colour = byIndex::at(streamColours, coating); colour && streamLine) streamLine->color = *colour;
    leave(ConsBtns);
    playMoveObect();
    tween(ConeOfFiller)
        .anchorMove(ConFillerFinalPosition, 0.75f)
        .ease(Ease::OutExpo)
        .then(call(this, &DecorationLvl5::coneOver));
    reportCakePhaseFromWorker(kCoating, "Start", "_caketopingst");
}

void DecorationLvl5::coneOver() {
    coneIn_ = true;
    show(IndicatorConeOfFillerIndicator, !CanConFillStart);
    show(ConeFillerBtns, true);
}

void DecorationLvl5::OnFillerDown() {
    // Ignored until the cone has arrived, once the coating is done, and while a hold is already
    // piping.
    if (!coneIn_ || canConeDone || CanConFillStart) return;
    cancelInvoke(&DecorationLvl5::showIndicatorAgain);
    withSounds([this](SoundManager& sounds) { sounds.PlaySoundWithClipAndLoop(fillerClip, true, 1); });
    show(coinBottompart, true);
    show(IndicatorConeOfFillerIndicator, false);
    withController([](GameController& controller) { controller.PlayHaptic(); });
    if (coneAnim) coneAnim->setInteger("conP", 1);
    laying_ = start(laying());
    CanConFillStart = true;
}

Routine DecorationLvl5::laying() {
    const int blobs = int(cakerItens.size());
    for (int i = indexMove; i < blobs && i < int(vec.size()); ++i) {
        const Ref<Object>& blob = cakerItens[std::size_t(i)];
        blob->setActive(true);
        blob->setPosition(cone->position());
        blob->setScale(blobScale * 0.3f);
        // A blob that is laid again after a release may still be moving from the first time.
        tween(blob).kill();
        tween(blob).move(vec[std::size_t(i)], 0.35f);
        tween(blob).scale(blobScale, 0.35f);
        co_await seconds(0.1f);
        // Counted only after the wait: if the button is let go during it, the routine stops here
        // and the next hold lays this same blob again.
        ++index;
        ++indexMove;
    }
    if (index >= blobs) FillConeDone();
}

// Moves the cone only while piping and while a blob is left to aim at. At speed 8, a frame of 1/60
// s covers about 13% of the remaining way; the clamp keeps a frame longer than 1/8 s from carrying
// the cone past the blob.
void DecorationLvl5::onUpdate() {
    if (!CanConFillStart || index >= int(cakerItens.size()) || index >= int(vec.size())) return;
    // The cone eases toward the next blob's place, so that it trails the icing it lays.
    const float share = std::clamp(gameClock().delta * speed, 0.0f, 1.0f);
    const Vec2 from = cone->position();
    cone->setPosition(from + (vec[std::size_t(index)] - from) * share);
}

void DecorationLvl5::OnFillerUp() {
    if (canConeDone || !CanConFillStart) return;
    pipingStops();
    // Only the routine is stopped; the blobs already sent off finish their tweens.
    laying_.stop();
    // The hand comes back to show that holding again goes on with the icing.
    invoke(&DecorationLvl5::showIndicatorAgain, 1);
}

void DecorationLvl5::showIndicatorAgain() {
    // Checked again because the state may have changed in the second since the button was let go.
    if (!canConeDone && !CanConFillStart) show(IndicatorConeOfFillerIndicator, true);
}

// Common end of a release and of the finished coating. It leaves the blob counters alone, so
// piping can be taken up again.
void DecorationLvl5::pipingStops() {
    CanConFillStart = false;
    withSounds([](SoundManager& sounds) { sounds.StopSoundWithClipAndLoop(); });
    show(coinBottompart, false);
    withController([](GameController& controller) { controller.StopHeptic(); });
    if (coneAnim) coneAnim->setInteger("conP", 2);
}

void DecorationLvl5::FillConeDone() {
    // The last blob and the cone's animation may both end the coating; it ends once.
    if (std::exchange(canConeDone, true)) return;
    // The finished layer appears in the same step in which the blobs vanish, so the top is not
    // seen bare.
    show(NotMaskedlayer, true);
    byIndex::setAllActive(cakerItens, false);
    cancelInvoke(&DecorationLvl5::showIndicatorAgain);
    show(ConeFillerBtns, false);
    show(IndicatorConeOfFillerIndicator, false);
    // The finger is usually still down here, and its later release is ignored because the coating
    // is marked done, so the sound, stream and haptics have to be stopped now.
    pipingStops();
    reportCakePhaseFromWorker(kCoating, "Complete", "_caketopingcm");
    after(0.5f, call(this, &DecorationLvl5::coneAway));
}

void DecorationLvl5::coneAway() {
    withSounds([this](SoundManager& sounds) { sounds.PlaySoundWithClip(partFinishClip, 0.5f); });
    emit(coneFinishparticel);
    playMoveObect();
    if (LayerOffw) LayerOffw->setEnabled(true);
    // Ends any movement still running on the cone, so that two tweens do not pull it different
    // ways.
    tween(ConeOfFiller).kill();
    tween(ConeOfFiller).anchorMove(ConFillerInitialPosition, 0.5f).ease(Ease::Linear).then([this] {
        show(ToBtns3, true);
    });
}

// The pieces and the fruit.

void DecorationLvl5::ParticleDrop(int piece) {
    if (finished_ || std::exchange(piecesChosen_, true)) return;
    withSounds([](SoundManager& sounds) { sounds.PlayButtonClickSound(); });
    if (const auto* rain = byIndex::at(particles, piece)) emit(*rain);
    withController([piece](GameController& controller) { controller.DecoParticleLayercurrent = piece; });
    leave(ToBtns3);
    withSounds([this](SoundManager& sounds) { sounds.PlaySoundWithClip(ParticelDropClip, 1); });
    const std::string n = std::to_string(piece);
    reportCakeActionFromWorker("topingDecoPieceDrop_" + n, "_DecoDrop_" + n);
    start(piecesFall(piece));
}

// The rain gets 1.2 s before the lying pieces appear. The fruit bar follows at 1.9 s and the
// finish button at 2.9 s, unless the level has finished or, for the button, a stand has been
// chosen.
Routine DecorationLvl5::piecesFall(int piece) {
    co_await seconds(1.2f);
    if (DropParticle) {
        DropParticle->setActive(true);
        for (int i = 0; i < int(DropParticle->childCount()); ++i) DropParticle->child(i).setActive(i == piece);
    }
    co_await seconds(0.7f);
    if (finished_) co_return;
    show(ToBtns2, true);
    co_await seconds(1);
    if (!finished_ && !standChosen_) show(nextBtns1, true);
}

void DecorationLvl5::FruitDrop(int fruit) {
    const Ref<Object>* chosen = byIndex::at(currentFruitSelect, fruit);
    // The fruit is looked up before the flag is set, so an index without a fruit does not use up
    // the choice.
    if (finished_ || !chosen || std::exchange(fruitChosen_, true)) return;
    withSounds([](SoundManager& sounds) { sounds.PlayButtonClickSound(); });
    const Ref<Object> shown = *chosen;
    // The resting place has to be read before the fruit is lifted, since the fall ends there.
    const Vec2 rest = shown->anchoredPosition();
    shown->setActive(true);
    shown->setAnchoredPosition(rest + Vec2{0, fruitFall});
    tween(shown).anchorMove(rest, 0.4f).ease(Ease::InQuad);
    withController([fruit](GameController& controller) {
        controller.FruitDecolayerCurrent = fruit;
        controller.YesFruitHaseLvl5Droped = true;
    });
    leave(ToBtns2);
    const std::string n = std::to_string(fruit);
    reportCakeActionFromWorker("DecoFruitDrop__" + n, "_DecoFruitDrop_" + n);
    start(fruitLands(shown));
}

Routine DecorationLvl5::fruitLands(Ref<Object> fruit) {
    // Matches the 0.4 s of the fall in `FruitDrop`; if one changes, the other must too, or the
    // squash no longer starts at the landing.
    co_await seconds(0.4f);
    start(squash(fruit));
    co_await seconds(0.6f);
    emit(coneFinishparticel2);
    withSounds([this](SoundManager& sounds) { sounds.PlaySoundWithClip(partFinishClip, 0.5f); });
    co_await seconds(1.3f);
    // The finish button can be tapped while the fruit is landing, and no stand is offered after
    // that.
    if (!finished_) show(ToBtns4, true);
}

// Takes 0.69 s in all and ends at scale 1, so it suits only things whose resting scale is 1.
Routine DecorationLvl5::squash(Ref<Object> thing) {
    co_await tween(thing).scale({1.15f, 0.85f}, 0.22f).ease(Ease::OutQuad);
    co_await tween(thing).scale({0.9f, 1.1f}, 0.22f).ease(Ease::OutQuad);
    co_await tween(thing).scale({1, 1}, 0.25f).ease(Ease::OutQuad);
}

// The stand and the cake's parts.

void DecorationLvl5::SeletedRacketd(int stand) {
    // An index without a stand is refused before the flag is set, so the choice stays open.
    if (finished_ || !byIndex::at(Racketed, stand) || std::exchange(standChosen_, true)) return;
    withSounds([](SoundManager& sounds) {
        sounds.PlayButtonClickSound();
        sounds.PlaypopUpOpen2();
    });
    if (BowlRect) tween(BowlRect).anchorMoveX(2000, 0.35f).ease(Ease::Linear);
    leave(ToBtns4);
    show(nextBtns1, false);
    const std::string n = std::to_string(stand);
    reportCakeActionFromWorker("RackSelected" + n, "_RackSlct_" + n);
    start(partsDrop(stand));
}

Routine DecorationLvl5::partsDrop(int stand) {
    // As long as the old plate's slide in `SeletedRacketd`, so the stand appears once the plate
    // has gone.
    co_await seconds(0.35f);
    byIndex::setAllActive(Racketed, false);
    byIndex::setActive(Racketed, stand, true);
    // The parts carry what went on the cake.
    const int piece = GameController::Instance ? GameController::Instance->DecoParticleLayercurrent : 0;
    // The flag is needed besides the index: 0 is the fallback without a controller but also the
    // first real piece, which would otherwise show when none was chosen.
    for (int i = 0; i < int(partPieces.size()); ++i) byIndex::setActive(partPieces, i, piecesChosen_ && i == piece);
    const int fruit = GameController::Instance ? GameController::Instance->FruitDecolayerCurrent : 0;
    for (int i = 0; i < int(partFruits.size()); ++i) byIndex::setActive(partFruits, i, fruitChosen_ && i == fruit);

    const DroppingPart* order[] = {&bottomPlate,  &leftCakeBottom, &rightCakeBottom, &leftCakeTop,
                                   &rightCakeTop, &centerCakeTop,  &centerCakeBottom};
    // Every part is put at its start before the first one falls.
    for (const DroppingPart* drop : order) {
        if (drop->part && drop->start) drop->part->setPosition(drop->start->position());
    }
    // The wait runs from one start to the next, not from landing to start. With waits of 0.5 s the
    // seventh part starts 3.35 s after the tap, lands at 4.05 s with its 0.7 s fall, and the
    // finish comes at 4.35 s.
    for (const DroppingPart* drop : order) {
        dropPart(*drop, drop != &bottomPlate);
        co_await seconds(DropWait);
    }
    co_await seconds(0.5f);
    finish();
}

void DecorationLvl5::dropPart(const DroppingPart& drop, bool landingEffect) {
    // A part without a drawing or a target is passed over, though the caller still waits its turn.
    if (!drop.part || !drop.target) return;
    const Ref<Object> part = drop.part;
    part->setActive(true);
    const Tween fall =
        tween(part).move(drop.target->position(), drop.duration).ease(landingEffect ? Ease::OutFlash : Ease::OutBack);
    // The callback holds its own reference to the part, as it runs long after this call has
    // returned.
    if (landingEffect) fall.then([this, part] { landed(part); });
}

void DecorationLvl5::landed(Ref<Object> part) {
    withSounds([this](SoundManager& sounds) { sounds.PlaySoundWithClip6(partFinishClipDroped); });
    if (!dropEffect.empty() && hasTemplate(dropEffect)) {
        // Made beside the part rather than under it, so the squash does not deform the puff.
        const Node puff = instantiate(dropEffect, Node(*part->parent()));
        puff->setPosition(part->position() + Vec2{0, particleOffsetY});
    }
    start(squash(part));
}

// The finish.

void DecorationLvl5::NextBtnFun() {
    if (finished_) return;
    withSounds([](SoundManager& sounds) { sounds.PlayButtonClickSound(); });
    leave(ToBtns2);
    leave(ToBtns4);
    show(nextBtns1, false);
    finish();
}

void DecorationLvl5::finish() {
    // Set before the routine starts, so the other handlers refuse new choices during the whole
    // ending.
    if (std::exchange(finished_, true)) return;
    start(finishing());
}

// Holds the ending for 4.5 s, 1.5 s to the second burst and 3 s more, before the level is left.
Routine DecorationLvl5::finishing() {
    emit(FinalParticle);
    withController([](GameController& controller) {
        controller.CanPlayedFirsTimeNewLvl = 1;
        // The first time through, the new level's placement moves the order on; every later time, the order is
        // served as the other designs serve theirs.
        if (!controller.CheckAbTextingForNewLvlAfterPlayed()) controller.SetPrefes();
    });
    withSounds([this](SoundManager& sounds) { sounds.PlaySoundWithClip(FinishAudioClip, 0.5f); });
    co_await seconds(1.5f);
    emit(FinalParticle5);
    withSounds([this](SoundManager& sounds) { sounds.PlaySoundWithClip2(FinishAudioClip, 0.5f); });
    reportLevelCompleteFromWorker();
    co_await seconds(3);
    NextMove_1();
}

void DecorationLvl5::NextMove_1() {
    // Has a flag of its own, apart from the finish, because this is public and may be called
    // before the ending's timer gets here; the scene is left once.
    if (std::exchange(left_, true)) return;
    // Falls back step by step: the level's controller, then the game controller with home as the
    // destination, then loading home directly.
    if (Lvl5Controller::Instance) {
        Lvl5Controller::Instance->LoadNextScene();
    } else if (GameController::Instance) {
        GameController::Instance->ShowInterStatialAds(true, kNewLevelCallBack, true, kHome);
    } else {
        loadScene(kHome);
    }
}

}  // namespace pipkin

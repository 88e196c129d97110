/*
 * Runs the decoration of the fondant cake: cream piped while a button is held, sprinkles dropped
 * or skipped, a topper or none, then the celebration and the way out. Each part opens the next by
 * showing its buttons, and a flag closes it behind: CanUpStop for the filling, dropped_ for the
 * sprinkles, finished_ for the topper, left_ for the exit. The filling's end comes from outside,
 * through FillConeDone, once the animation has run its course.
 */
#include "modes/cake/levels/fondant/decoration/decoration_lvl3.h"

#include "modes/cake/controller/game_controller.h"
#include "modes/cake/events/step_report.h"
#include "modes/cake/sound/sound_manager.h"
#include "modes/cake/switches/by_index.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

void withSounds(const std::function<void(SoundManager&)>& play) {
    if (SoundManager::Instance) play(*SoundManager::Instance);
}

void switchAnimator(const Ref<Animator>& animator, bool on) {
    if (animator) animator->setEnabled(on);
}

void play(const Ref<ParticleSystem>& particles) {
    if (particles) particles->play();
}

}  // namespace

void DecorationLvl3::onStarted() {
    show(FillLayerbtn, true);
}

// Flavour filling.

void DecorationLvl3::SelectCoatingLayer(int flavour) {
    // Once the filling is over the buttons are on their way out, and the cone must not come back.
    if (CanUpStop) return;
    withSounds([](SoundManager& sounds) { sounds.PlayButtonClickSound(); });
    byIndex::showSprite(ToppartSp, flavour, TopartImage);
    byIndex::showSprite(BottomPartSp, flavour, BottomPart);
    byIndex::showSprite(coneSp, flavour, coneImageSp);
    ClickReferenceInt = flavour;
    tween(ConeOfFiller)
        .anchorMove(ConFillerFinalPosition, 0.75f)
        .ease(Ease::OutExpo)
        .then(call(this, &DecorationLvl3::coneOver));
    const std::string index = std::to_string(flavour);
    reportCakePhase("CakeFlavourfilledwithcones_" + index, "Start", "_CakFlorfilSt_" + index);
}

void DecorationLvl3::coneOver() {
    // A flavour changed just before the filling ends still has its cone move running. Picked 0.3 s
    // before the end, the cone arrives 0.45 s after it, ahead of coneAway at 0.5 s, and would show
    // the filler button again.
    if (CanUpStop) return;
    // A flavour changed while the button is held needs no hand.
    show(IndicatorConeOfFillerIndicator, !filling_);
    show(ConeFillerBtns, true);
}

void DecorationLvl3::OnFillerDown() {
    if (CanUpStop || filling_) return;
    filling_ = true;
    // Without this, a release at 0 s, a press at 0.4 s and a release at 0.8 s would bring the hand
    // back at 1 s, not at 1.8 s.
    cancelInvoke(&DecorationLvl3::showIndicatorAgain);
    withSounds([this](SoundManager& sounds) { sounds.PlaySoundWithClipAndLoop(fillerClip, false, 1); });
    show(ConParticleOnOf, true);
    // The three run and stop together, which keeps the cone in step with the cream it pipes.
    // FillerAim's clip calls FillConeDone at its end, so with the scene's 4 s clip two holds of
    // 1.5 s and 2.5 s fill the cake.
    for (const auto& animator : {FillerAim, ConeAnim, FillerpartAnim}) switchAnimator(animator, true);
    show(IndicatorConeOfFillerIndicator, false);
    GameController::Instance->PlayHaptic();
    invoke(&DecorationLvl3::hideIndicatorAgain, 0.2f);
}

void DecorationLvl3::hideIndicatorAgain() {
    show(IndicatorConeOfFillerIndicator, false);
}

void DecorationLvl3::OnFillerUp() {
    if (CanUpStop || !filling_) return;
    filling_ = false;
    pauseFilling();
    // The hand comes back to show that holding again goes on with the cream.
    invoke(&DecorationLvl3::showIndicatorAgain, 1);
}

void DecorationLvl3::showIndicatorAgain() {
    if (!CanUpStop && !filling_) show(IndicatorConeOfFillerIndicator, true);
}

void DecorationLvl3::pauseFilling() {
    withSounds([](SoundManager& sounds) { sounds.StopSoundWithClipAndLoop(); });
    for (const auto& animator : {FillerAim, ConeAnim, FillerpartAnim}) switchAnimator(animator, false);
    show(ConParticleOnOf, false);
    GameController::Instance->StopHeptic();
}

void DecorationLvl3::FillConeDone() {
    if (CanUpStop) return;
    CanUpStop = true;
    filling_ = false;
    show(ConeFillerBtns, false);
    show(IndicatorConeOfFillerIndicator, false);
    // The button may still be held here, and OnFillerUp will ignore its release, so the sound, the
    // animators and the haptics have to be stopped now.
    pauseFilling();
    const std::string index = std::to_string(ClickReferenceInt);
    reportCakePhase("CakeFlavourfilledwithcones_" + index, "Complete", "_CakFlorfilcm_" + index);
    after(0.5f, call(this, &DecorationLvl3::coneAway));
}

void DecorationLvl3::coneAway() {
    play(ConeFinishparrticle);
    withSounds([this](SoundManager& sounds) {
        sounds.PlaySoundWithClip(partFinishClip, 0.5f);
        sounds.PlaypopUpOpen();
    });
    // A late flavour change may still be moving the cone in, against the move out.
    tween(ConeOfFiller).kill();
    tween(ConeOfFiller).anchorMove(ConFillerInitialPosition, 0.5f).ease(Ease::Linear).then([this] {
        show(FillLayerbtn, false);
        show(Stencile, true);
        show(nextBtn1, true);
    });
}

// Stencil.

void DecorationLvl3::SelectTensile(int kind) {
    const Art* sprite = byIndex::at(tensileSp, kind);
    // An unknown kind returns before dropped_ is set, so the child can still choose.
    if (dropped_ || !sprite) return;
    for (const Ref<Object>& drop : tensileDropRect) {
        if (const auto picture = drop ? drop->get<SpriteRenderer>() : nullptr) picture->sprite = *sprite;
    }
    TensileDropFun();
}

void DecorationLvl3::TensileDropFun() {
    // The drops run along their arrays once; a second shake would step past their ends.
    if (dropped_) return;
    dropped_ = true;
    withSounds([](SoundManager& sounds) { sounds.PlayButtonClickSound(); });
    start(TensileDrop());
    after(0.3f,
          [this] { withSounds([this](SoundManager& sounds) { sounds.PlaySoundWithClip(ParticelDropClip, 1); }); });
    show(nextBtn1, false);
    reportCakeAction("TensileSelect", "_TensilSlect");
}

Routine DecorationLvl3::TensileDrop() {
    show(TensileHolds, true);
    show(Stencile, false);
    const int drops = int(std::min(tensileDropRect.size(), EndPoint.size()));
    while (dopEndCount < drops) {
        const Ref<Object>& drop = tensileDropRect[std::size_t(dopEndCount)];
        const Ref<Object>& end = EndPoint[std::size_t(dopEndCount)];
        if (drop && end) {
            drop->setActive(true);
            tween(drop).anchorMove(end->anchoredPosition(), speed).ease(Ease::OutBounce);
        }
        co_await seconds(0.03f);
        ++dopEndCount;
    }
    // The loop waits 0.03 s for each pair, not for the falls: the scene's 14 pairs are through in
    // about 0.42 s, when the later drops, 0.6 s each, are still in the air.
    play(DopFinishparrticle);
    show(NextDecoDropBtn, true);
}

// Skipping takes the same flag as the shake, so only one of them happens. TensileHolds stays
// inactive, and the snapshot then keeps a cake without sprinkles.
void DecorationLvl3::CallingNext1Fun() {
    if (dropped_) return;
    dropped_ = true;
    withSounds([](SoundManager& sounds) { sounds.PlayButtonClickSound(); });
    show(Stencile, false);
    show(NextDecoDropBtn, true);
    show(nextBtn1, false);
}

void DecorationLvl3::activebtn2() {
    // The topper panel's clip calls this 0.8 s in; a topper picked sooner has already finished the
    // cake.
    if (!finished_) show(nextBtn2, true);
}

// Decoration piece and the finish.

bool DecorationLvl3::finish() {
    if (finished_) return false;
    finished_ = true;
    if (dataSaveLvl1) dataSaveLvl1->DataToSave();
    show(nextBtn2, false);
    return true;
}

void DecorationLvl3::DecorationPiceDrop(int piece) {
    if (finished_ || !byIndex::at(Decorationpice, piece)) return;
    withSounds([](SoundManager& sounds) { sounds.PlayButtonClickSound(); });
    // The piece must be on before finish(), whose snapshot reads active flags; the other way
    // round, the cake would be kept without its topper. The flight may still be running then, as
    // positions aren't kept.
    byIndex::setActive(Decorationpice, piece, true);
    if (DecorationpiceHolds) {
        tween(DecorationpiceHolds).scale(1, 0.5f).ease(Ease::Flash);
        if (const Vec2* landing = byIndex::at(DecorationpiceEndPosition, piece)) {
            tween(DecorationpiceHolds).anchorMove(*landing, speed).ease(Ease::OutBounce);
        }
    }
    finish();
    show(NextDecoDropBtn, false);
    const std::string index = std::to_string(piece);
    reportCakeAction("DecorationPiceDrop_" + index, "_DecoPicedrop_" + index);
    after(0.3f, call(this, &DecorationLvl3::pieceLanded));
    start(finishing());
}

void DecorationLvl3::pieceLanded() {
    play(CharDropOnCakeParticle);
    withSounds([this](SoundManager& sounds) { sounds.PlaySoundWithClip(ParticelDropClip, 1); });
}

Routine DecorationLvl3::finishing() {
    co_await seconds(2);
    celebrate();
    invoke(&DecorationLvl3::LoadNextScene, 3.5f);
}

void DecorationLvl3::CallingNext2Fun() {
    if (!finish()) return;
    withSounds([](SoundManager& sounds) { sounds.PlayButtonClickSound(); });
    show(NextDecoDropBtn, false);
    celebrate();
    invoke(&DecorationLvl3::LoadNextScene, 3.5f);
}

void DecorationLvl3::celebrate() {
    withSounds([this](SoundManager& sounds) { sounds.PlaySoundWithClip(FinishAudio, 0.5f); });
    play(FinishParticle);
}

void DecorationLvl3::LoadNextScene() {
    // The order is served once, however the finish was reached.
    if (std::exchange(left_, true)) return;
    GameController& controller = *GameController::Instance;
    controller.SetPrefes();
    controller.ShowInterStatialAds(-controller.FixedOrVariableAdValue != 0, 10, true, SceneName);
}

}  // namespace pipkin

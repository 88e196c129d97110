/*
 * Runs the pour as a chain in which each stage starts the next: the jug slides in, waits for a
 * tap, tips, stands up, slides out, and the step celebrates and leaves. The button's enabled state
 * decides whether a tap counts. The length of the pour comes from the waits in the tipping
 * routine, not from the fill animation's end, so the two timings have to agree.
 */
#include "modes/cake/levels/fountain/fountain_pour.h"

#include "modes/cake/events/step_report.h"
#include "modes/cake/levels/fountain/fountain_flavour.h"
#include "modes/cake/levels/fountain/lvl2_controller.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

/// The protocol's call-back that leaves the fountain for the batter, and that scene.
constexpr int kLeaveForBatter = 16;
// The scene gives its Lvl2Controller this same name; keep the two equal.
constexpr std::string_view kBatterScene = "Flour";
/// The jug's scale as it swells to show that it has arrived.
constexpr float kArrivedScale = 0.81f;

}  // namespace

Ref<Object> CholateDrop::ofFlavour(const Ref<Object>& chocolate, const Ref<Object>& vanilla) const {
    return flavour_ == 0 ? chocolate : vanilla;
}

void CholateDrop::begin() {
    // A later start would put the jug back past the edge and queue a second entry.
    if (starts() > 1) return;
    // Anything but chocolate is vanilla.
    flavour_ = fountainFlavour() == 0 ? 0 : 1;
    show(Juglayer, flavour_ == 0);
    show(JuglayerV, flavour_ != 0);
    if (CholateParticle) show(Ref<Object>(&CholateParticle->object()), flavour_ == 0);
    if (CholateParticleV) show(Ref<Object>(&CholateParticleV->object()), flavour_ != 0);
    FlourMoveTransform->setAnchoredPosition(FlourInitialPos);
    after(0.5f, [this] { StartFourMove(); });
}

void CholateDrop::StartFourMove() {
    Lvl2Controller::PlayMoveObjctSound();
    tween(*FlourMoveTransform).anchorMove(FlourTargetPos, 0.75f).ease(Ease::Flash).then([this] {
        swellOnArrival(FlourMoveTransform, kArrivedScale, kWaitingScale);
        activate(FlourIndicator);
        activate(Dragobejct);
        Flourbtn->setEnabled(true);
    });
}

void CholateDrop::FlourBtnClickFun() {
    // The jug pours once: the tap takes its button away for good.
    if (!Flourbtn->enabled()) return;
    Flourbtn->setEnabled(false);
    if (TapParticele) TapParticele->play();
    show(Dragobejct, false);
    play(TabClip);
    show(FlourIndicator, false);
    cakeSteps::kCholateDrop.start();
    start(tip());
}

Routine CholateDrop::tip() {
    tween(*JugChildRotate).rotate(kPouringAngle, 0.45f).ease(Ease::InFlash).then([this] {
        // Both are played; only the flavour's stream is shown.
        if (CholateParticle) CholateParticle->play();
        if (CholateParticleV) CholateParticleV->play();
        // The tipped content is drawn level for a jug turned 65 degrees, so it replaces the
        // upright one only when the turn is done.
        show(Juglayer, false);
        show(JuglayerV, false);
        show(ofFlavour(JugTigeltLayer, JugTigeltLayerV), true);
    });
    // The turn takes 0.45 s, so the fill begins about 0.05 s after the stream. The 3.7 s below
    // just outlast the 3.65 s for which the scene's fill clip runs the stream; its last part is
    // full at 2.3 + 0.9 = 3.2 s, before the running flow is shown.
    co_await seconds(0.5f);
    FountainScaleUpAnim->setEnabled(true);
    loop(WaterDropclip);
    co_await seconds(3.7f);
    NaxtWorking();
}

void CholateDrop::NaxtWorking() {
    if (CholateParticle) CholateParticle->stop();
    if (CholateParticleV) CholateParticleV->stop();
    stopLoop(WaterDropclip);
    show(ofFlavour(Juglayer, JuglayerV), true);
    show(ofFlavour(JugTigeltLayer, JugTigeltLayerV), false);
    if (std::size_t(flavour_) < ParticleHolds.size()) show(ParticleHolds[std::size_t(flavour_)], true);
    tween(*JugChildRotate).rotate(0, 0.25f).delay(0.5f).ease(Ease::Linear).then([this] {
        tween(*FlourMoveTransform).anchorMove(FlourInitialPos, 0.5f).delay(0.55f).ease(Ease::InBack).then([this] {
            PlayCelebrationParticleAndSound();
        });
        // Matches the delay of the slide above, so that the sound starts with the movement.
        after(0.55f, [] { Lvl2Controller::PlayMoveObjctSound(); });
    });
}

void CholateDrop::PlayCelebrationParticleAndSound() {
    celebrate(FlourFinishParticle, ToolFinash, 0.2f);
    cakeSteps::kCholateDrop.complete();
    after(1.2f, [this] { NextStep(); });
}

void CholateDrop::NextStep() {
    if (leaving_) return;
    // Set before either way out, so a repeated call cannot leave twice.
    leaving_ = true;
    if (asksForAd(canInter)) {
        leaveThrough(kLeaveForBatter, kBatterScene);
        return;
    }
    if (Lvl2Controller::Instance) Lvl2Controller::Instance->LoadNextScene();
}

}  // namespace pipkin

/*
 * Runs the cutting and the filling as two steps in a chain. Choosing a knife shows it, a tap
 * starts its clip, and the clip's events call back for the crumbs, the sound and the top layer's
 * hop, whose end shows the filling step. That step brings the jug in, waits for a tap, pours on
 * timers that match the jug's clip, sends the jug away, puts the same top layer back and loads the
 * next scene.
 */
#include "modes/cake/levels/fountain/cutting_steps.h"

#include <fmt/format.h>
#include <utility>

#include "modes/cake/events/step_report.h"
#include "modes/cake/levels/fountain/fountain_flavour.h"
#include "modes/cake/levels/fountain/lvl2_controller.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

/// The pair that marks a cut as begun: once the knife is chosen, and again as the top comes off.
void reportCutStart() {
    reportCakeAction("cuttingSt", "_cutSt");
}

/// A jump of the cake's layers: one hop, its positions snapped to whole pixels.
Tween layerJump(Object& layer, Vec2 to) {
    constexpr float kPower = 300, kSeconds = 0.7f;
    return tween(layer).localJump(to, kPower, 1, kSeconds).snapping();
}

}  // namespace

void CakeCuttings::SelectKnife(int knifeIndex) {
    // The first choice wins: a tap on another tile while the bar is still shrinking finds chosen_
    // already true.
    if (std::exchange(chosen_, true)) return;
    playClick();
    if (KnifeBtns) {
        tween(*KnifeBtns).scale(0, 0.25f).ease(Ease::InBack).then(call(*KnifeBtns, &Object::setActive, false));
    }
    if (KnifeImage && knifeIndex >= 0 && knifeIndex < int(KnifeSp.size())) {
        KnifeImage->sprite = KnifeSp[std::size_t(knifeIndex)];
    }
    show(knife, true);
    reportCakeAction(fmt::format("Sknife_{}", knifeIndex), fmt::format("_Sknife_{}", knifeIndex));
    after(0.3f, [] {
        playPopOpen();
        reportCutStart();
    });
}

void CakeCuttings::CuttingKnifeClick() {
    const TapTarget cut{ClikKnifeBtn, Indicator};
    if (!cut.shown()) return;
    playClick();
    if (KnifeAnim) KnifeAnim->setEnabled(true);
    cut.show(false);
}

void CakeCuttings::PlayCuttingCakeSound() {
    showCrumbs(true);
}

void CakeCuttings::PlayCuttingCakeSoundPlay() {
    loop(CakeCutingClip, 1);
}

void CakeCuttings::StopCakeCuttingSoundStop() {
    stopLoop(CakeCutingClip);
}

// The clip calls this at 2.8 s; the layers took the whole cake's place at 2.4 s, so the top is
// there to hop.
void CakeCuttings::StopCakeCuttingSound() {
    showCrumbs(false);
    stopLoop(CakeCutingClip);
    MoveUperPart();
}

void CakeCuttings::showCrumbs(bool on) {
    each::of(KnifeCuttingAnim, [on](ParticleSystem& crumbs) {
        crumbs.object().setActive(on);
        if (on) crumbs.play();
    });
}

void CakeCuttings::MoveUperPart() {
    playPopOpen();
    reportCutStart();
    reportCakeAction("cuttingcomplete", "_cutcm");
    // The filling step is shown from the end of this hop, so the chain needs the top layer to be
    // set.
    if (!ToppartBeforeCutting) return;
    layerJump(*ToppartBeforeCutting, tarPositonPostion).ease(Ease::InFlash).then([next = NextObject] {
        show(next, true);
    });
}

bool CholateDropOnCake::vanilla() const {
    return fountainFlavour() != 0;
}

// Shows the level's flavour and hides the other, which pourStarts relies on when it spreads
// whichever filling is active. The filling stays unseen until then, as the scene builds it at
// scale 0.
void CholateDropOnCake::begin() {
    if (starts() > 1) return;
    const bool v = vanilla();
    if (FountainScaleUpAnimV) show(FountainScaleUpAnimV->object(), v);
    if (FountainScaleUpAnim) show(FountainScaleUpAnim->object(), !v);
    if (CholateParticleV) show(CholateParticleV->object(), v);
    if (CholateParticle) show(CholateParticle->object(), !v);
    show(Juglayer, !v);
    show(JuglayerV, v);
    FlourMoveTransform->setAnchoredPosition(FlourInitialPos);
    invoke(&CholateDropOnCake::StartFourMove, 0.5f);
}

void CholateDropOnCake::StartFourMove() {
    Lvl2Controller::PlayMoveObjctSound();
    tween(*FlourMoveTransform).anchorMove(FlourTargetPos, 0.35f).ease(Ease::OutExpo).then([this] {
        tween(*FlourMoveTransform).punchScale({0.035f, 0.06f}, 1, 5, 0.5f);
        show(Dragobejct, true);
        TapTarget{JugBtn, FlourIndicator}.show(true);
    });
}

void CholateDropOnCake::FlourBtnClickFun() {
    const TapTarget jug{JugBtn, FlourIndicator};
    // The first tap takes the button away, and only the next approach would bring it back.
    if (!jug.shown()) return;
    show(Dragobejct, false);
    playClick();
    jug.show(false);
    tween(*FlourMoveTransform).anchorMove(FlourTargetToDropPos, 0.3f).ease(Ease::Linear).then([anim = JugAnim] {
        if (anim) anim->setEnabled(true);
    });
    // The jug's clip starts after the 0.3 s move, so 1.35 s here is 1.05 s into the clip, when its
    // stream begins; change one time and the others must follow.
    after(1.35f, [this] { pourStarts(); });
}

void CholateDropOnCake::pourStarts() {
    const bool v = vanilla();
    show(Juglayer, false);
    show(JuglayerV, false);
    show(v ? JugTigeltLayerV : JugTigeltLayer, true);
    for (const Ref<iTweenScaleHelper>& filling : {FountainScaleUpAnim, FountainScaleUpAnimV}) {
        if (filling && filling->object().isActive()) filling->PlayTween();
    }
    loop(WaterDropclip, 1);
    const Pour streams{{CholateParticle, CholateParticleV}, {}};
    streams.start();
    // This comes 3.05 s into the clip: after the stream's end at 2.85 s and the filling's 1.8 s
    // spread, but before the clip ends at 3.2 s.
    invoke(&CholateDropOnCake::NaxtWorking, 2);
}

void CholateDropOnCake::NaxtWorking() {
    // The clip turns JugChildRotate too, so it stops before jugLeaves tweens that back upright.
    if (JugAnim) JugAnim->setEnabled(false);
    const Pour streams{{CholateParticle, CholateParticleV}, WaterDropclip};
    streams.stop();
    start(jugLeaves());
}

Routine CholateDropOnCake::jugLeaves() {
    co_await seconds(0.2f);
    const bool v = vanilla();
    // The upright contents return at a lower level, as the clip shrank them to 0.45 of their
    // height while they were hidden.
    show(v ? JuglayerV : Juglayer, true);
    show(v ? JugTigeltLayerV : JugTigeltLayer, false);
    if (JugChildRotate) co_await tween(*JugChildRotate).rotate(0, 0.25f).ease(Ease::Linear);
    co_await tween(*FlourMoveTransform).anchorMove(FlourTargetPos, 0.3f).ease(Ease::Linear);
    Lvl2Controller::PlayMoveObjctSound();
    co_await tween(*FlourMoveTransform).anchorMove(FlourInitialPos, 0.35f).ease(Ease::InExpo);
    co_await Toplayerback();
}

Routine CholateDropOnCake::Toplayerback() {
    playPopOpen();
    show(Toppart, true);
    if (Toppart) co_await layerJump(*Toppart, InitialPostion).ease(Ease::Linear);
    celebrate(FlourFinishParticle, ToolFinash, 0.2f);
    invoke(&CholateDropOnCake::NextStep, 1);
}

void CholateDropOnCake::NextStep() {
    if (leaving_ || !Lvl2Controller::Instance) return;
    // Set only once a controller is found, so a call without one does not use up the single
    // departure.
    leaving_ = true;
    Lvl2Controller& controller = *Lvl2Controller::Instance;
    asksForAd(canInter) ? controller.LoadNextSceneAfterAd() : controller.LoadNextScene();
}

}  // namespace pipkin

/*
 * Runs the mixing from the choice of a machine to the leaving of the scene, as a chain of timed
 * calls. Picks may change until the start press sets started_, which shuts out later picks and
 * presses. Once the beater is down, the motions, the sound and the bar start together; after a
 * fixed time they are ended, the beater rises, and the celebration leads on to the next scene.
 */
#include "modes/cake/levels/fondant/mixing_machine.h"

#include "modes/cake/events/step_report.h"
#include "platform/animator.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

// Times both the bar's filling and the call that ends the mixing, so that the bar is full just
// then. The scene's dough clip also lasts 4 seconds and would be cut short by a smaller value.
constexpr float kMixingSeconds = 4;
constexpr Vec2 kBeaterDown{0, -100};

}  // namespace

void LevelMixingMachine::begin() {
    if (starts() > 1) return;
    activate(TopBtnsHolds);
    invoke(&LevelMixingMachine::ActiveMachineIndiAndBtns, 1.4f);
}

void LevelMixingMachine::ActiveMachineIndiAndBtns() {
    activate(MachineBtn);
    activate(MachineIndi);
}

void LevelMixingMachine::SelectionOfMachine(int n) {
    // Only TopPos bounds the index, so BottomPos and RingPosition must be just as long: with three
    // machines, n runs from 0 to 2.
    if (started_ || n < 0 || n >= std::ssize(TopPos)) return;
    playClick();
    for (std::size_t i = 0; i < TopPos.size(); ++i) {
        if (TopPos[i]) TopPos[i]->setActive(false);
        if (BottomPos[i]) BottomPos[i]->setActive(false);
    }
    activate(TopPos[n]);
    activate(BottomPos[n]);
    Ring->setAnchoredPosition(RingPosition[n]);
    activate(MachineBtn);
    activate(MachineIndi);
}

void LevelMixingMachine::StarMachineBtnClick() {
    if (started_) return;
    started_ = true;
    // A press before the button's own time must not let that time bring the button back during the mixing.
    cancelInvoke(&LevelMixingMachine::ActiveMachineIndiAndBtns);
    playClick();
    MachineBtn->setActive(false);
    MachineIndi->setActive(false);
    TopBtnsHolds->setActive(false);
    tween(*RingChildMoveDown).anchorMove(kBeaterDown, 0.3f).ease(Ease::Linear).then([this] {
        MachineBtn->setActive(false);
        MachineIndi->setActive(false);
        startMixing();
    });
}

void LevelMixingMachine::startMixing() {
    FillbarAnim->object().setActive(true);
    BowlAnim->setEnabled(true);
    RingAnim->setEnabled(true);
    LayerToDoughConvertAnim->setEnabled(true);
    MixingParticle->play();
    DoColorOfFinalLayer();
    loop(MachineMixingClip, 0.2f);
    vibrate(true);
    cakeSteps::kMixingMachine.start();
    invoke(&LevelMixingMachine::EndMixingmachine, kMixingSeconds);
}

void LevelMixingMachine::EndMixingmachine() {
    LayerToDoughConvertAnim->setEnabled(false);
    FinaLayerAnim->sprite = EndlayerAnimSp;
    MixingParticle->stop();
    BowlAnim->setEnabled(false);
    RingAnim->setEnabled(false);
    GrainsParticel->play();
    stopLoop(MachineMixingClip);
    FillbarAnim->setBool("up", true);
    // The scene's spinning clip mirrors the beater in the second half of each 0.24 second turn.
    // Four seconds make about 16.7 turns, so the animator stops with the beater mirrored, and this
    // turns it back once the clip has let go.
    RingTransform->setScale({1, 1});
    tween(*RingChildMoveDown).anchorMove({0, 0}, 0.3f).ease(Ease::Linear).then([this] {
        PlayCelebrationParticleAndSound();
    });
    vibrate(false);
    cakeSteps::kMixingMachine.complete();
}

void LevelMixingMachine::PlayCelebrationParticleAndSound() {
    celebrate(FlourFinishParticle, ToolFinash, 0.5f);
    invoke(&LevelMixingMachine::NextStep, 1);
}

void LevelMixingMachine::NextStep() {
    leaveThrough(9, "FundateCakeDoughPrePare");
}

void LevelMixingMachine::DoColorOfFinalLayer() {
    // Kept so that stopFillAmount() can hold the bar; the end of the mixing is timed separately
    // and would still come.
    fill_ = tween(*fillAmount).fill(1, kMixingSeconds).ease(Ease::Linear);
}

void LevelMixingMachine::stopFillAmount() {
    fill_.pause();
}

}  // namespace pipkin

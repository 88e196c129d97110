#pragma once

#include "modes/cake/steps/step_kit.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace pipkin {

/// The mixer: the child picks one of the machines, as often as they like, and starts it; its beater goes down
/// into the bowl and turns, the bar fills, and what is in the bowl becomes a ball of dough.
class LevelMixingMachine : public CakeStep {
public:
    /// The machine choice buttons.
    Ref<Object> TopBtnsHolds;
    /// The top and bottom part of each machine, by the same index.
    Refs<Object> TopPos, BottomPos;
    /// Where each machine holds its beater's ring, as an anchored position.
    std::vector<Vec2> RingPosition;
    Ref<Object> Ring;
    /// The beater, which goes down into the bowl.
    Ref<Object> RingChildMoveDown;
    /// Back to its own size when the mixing ends.
    Ref<Object> RingTransform;
    /// The start button and its hand.
    Ref<Object> MachineBtn, MachineIndi;
    Ref<Animator> BowlAnim, RingAnim, LayerToDoughConvertAnim;
    Ref<ParticleSystem> MixingParticle, GrainsParticel, FlourFinishParticle;
    Ref<AudioSource> MachineMixingClip, ToolFinash;
    /// The dough, and the look it has when it is done.
    Ref<SpriteRenderer> FinaLayerAnim;
    Art EndlayerAnimSp;
    /// The bar that fills while the machine runs, and its animator, whose bool "up" puts it away.
    Ref<SpriteRenderer> fillAmount;
    Ref<Animator> FillbarAnim;

    void SelectionOfMachine(int n);
    void StarMachineBtnClick();
    void ActiveMachineIndiAndBtns();
    void EndMixingmachine();
    void PlayCelebrationParticleAndSound();
    void NextStep();
    void DoColorOfFinalLayer();
    void stopFillAmount();

    /// Whether the machine has been started.
    bool started() const { return started_; }

private:
    void begin() override;
    void startMixing();

    Tween fill_;
    bool started_ = false;
};

}  // namespace pipkin

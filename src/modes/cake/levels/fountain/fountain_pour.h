#pragma once

#include "modes/cake/steps/step_kit.h"
#include "platform/animator.h"
#include "platform/particles.h"

namespace pipkin {

/// The jug of melted chocolate, or vanilla, for the fountain: it comes in along the worktop and stands beside the
/// fountain; on a tap it is lifted over the fountain and tips its content onto it, which fills tier by tier and runs
/// on; then the jug goes back to its place, and the level goes on to its batter.
class CholateDrop : public CakeStep {
public:
    /// The jug's angle as it pours, and its scale.
    static constexpr float kPouringAngle = 65, kWaitingScale = 0.78f;

    /// The jug; its places past the edge, on the worktop and over the fountain are anchored positions.
    Ref<Object> FlourMoveTransform;
    Vec2 FlourInitialPos{0}, FlourTargetPos{0}, pourPos{0};
    Ref<Object> FlourIndicator;
    /// The jug's own button, which takes taps only while the jug waits on the worktop.
    Ref<Button> Flourbtn;
    /// Marks the jug as ready to tap.
    Ref<Object> Dragobejct;
    /// The stream of each flavour; only the level's is shown, so only it runs.
    Ref<ParticleSystem> CholateParticle, CholateParticleV;
    Ref<ParticleSystem> TapParticele, FlourFinishParticle;
    Ref<AudioSource> TabClip, WaterDropclip, ToolFinash;
    /// Fills the fountain from the top down, and then keeps its curtains running.
    Ref<Animator> FountainScaleUpAnim;
    /// The jug's content of each flavour, standing and tipped.
    Ref<Object> Juglayer, JuglayerV, JugTigeltLayer, JugTigeltLayerV;
    /// The jug's tipping part.
    Ref<Object> JugChildRotate;
    /// The fountain's running flow, by flavour.
    Refs<Object> ParticleHolds;
    /// Whether the scene may ask for an interstitial as it ends.
    bool canInter = false;

    void StartFourMove();
    void FlourBtnClickFun();
    void NaxtWorking();
    void PlayCelebrationParticleAndSound();
    void NextStep();

private:
    void begin() override;
    Routine tip();
    /// The flavour's object of a pair: chocolate's or vanilla's.
    Ref<Object> ofFlavour(const Ref<Object>& chocolate, const Ref<Object>& vanilla) const;

    int flavour_ = 0;
    bool leaving_ = false;
};

}  // namespace pipkin

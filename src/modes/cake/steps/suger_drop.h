#pragma once

#include "modes/cake/steps/step_kit.h"
#include "platform/ui.h"

namespace pipkin {

/// The sugar cup: it waits on the worktop, and on a tap is lifted over the bowl and tips its sugar in, so that the
/// sugar layer in the bowl grows opaque; then it goes back, and the step shows whatever opens the mixing.
class SugerDrop : public CakeStep {
public:
    /// The cup; its places on the worktop and over the bowl are anchored positions.
    Ref<Object> FlourMoveTransform;
    Vec2 FlourInitialPos{0}, FlourTargetPos{0};
    Ref<Button> Flourbtn;
    Ref<Object> FlourIndicator;
    /// The cup tipping over the bowl.
    Ref<Animator> FlourAnim;
    /// The tipping part, which turns back upright when the sugar is in.
    Ref<Object> FlourHolds;
    Ref<ParticleSystem> flourParticle, FlourFinishParticle;
    Ref<AudioSource> flourCame, flourtab, flourDrop, flourOut, ToolFinash;
    /// The tap target.
    Ref<Object> DragObject;
    /// The sugar layer in the bowl, which fades in.
    Ref<Object> SugerBowlpart;
    /// Optional: the cup's picture, changed to `SugerSprite` by the tap.
    Ref<SpriteRenderer> sugerImage;
    Art SugerSprite;
    /// Optional: the cup's own animation, enabled by the tap.
    Ref<Animator> cup;
    /// What opens the next step, shown when this one ends.
    Ref<Object> MixingBtn;
    bool canInter = false;
    /// The upright angle of the tipping part.
    float uprightAngle = 117;

    void FlourBtnClickFun();
    void StartFourMove();
    void NextStep();
    void PlayCelebrationParticleAndSound();

private:
    void onCreated() override;
    void begin() override;
    Routine pour();
};

}  // namespace pipkin

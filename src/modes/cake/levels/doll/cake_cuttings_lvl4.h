#pragma once

#include <vector>

#include "core/kit/lists.h"
#include "modes/cake/steps/coat_finish.h"
#include "modes/cake/steps/step_kit.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/collider.h"
#include "platform/graphics.h"
#include "platform/particles.h"

namespace pipkin {

/// The doll cake's cutting scene: the baked dome drops from its bowl onto the plate, the child picks a knife and
/// taps it, the knife cuts the top off and the top jumps aside; then the child rubs the cream on with a spoon, and
/// when the coat is done the plate leaves for the decorating. The coat's end runs once, however often it is
/// reported.
class CakeCuttingslvl4 : public CakeStep, public CoatFinish {
public:
    /// The cake still in its bowl; the cake on the plate.
    Ref<Object> bigbowl, bottombowl;
    Ref<Object> knifeBtns;
    /// The knife's picture, per knife.
    Ref<SpriteRenderer> KnifeImage;
    std::vector<Art> KnifeSp;
    /// Hidden until a knife is chosen.
    Ref<Object> knife;
    /// The hand on the cut button, and the button.
    Ref<Object> Indicator;
    Ref<Button> ClikKnifeBtn;
    Ref<Animator> KnifeAnim;
    /// Crumbs, shown while the knife cuts.
    Refs<ParticleSystem> KnifeCuttingAnim;
    Ref<AudioSource> CakeCutingClip;
    /// The cut-off top, and the local position it jumps to.
    Ref<Object> ToppartBeforeCutting;
    Vec2 tarPositonPostion{0};
    /// Shown when the top has landed.
    Ref<Object> NextObject;
    Ref<Animator> piceofcutAnim;
    /// The cake's look once cut.
    Ref<SpriteRenderer> bottomimage;
    Art bottomsprite;
    Ref<ParticleSystem> FinishParticel;
    Ref<AudioSource> ToolFinishClip;
    /// The spoon and its bar, shown after the cut.
    Ref<Object> coatingChamach, FillBarHolds;
    Sound chamachRubbingClip;
    /// The coat's end has run.
    bool CalledOnce = false;

    /// The drop has ended: the cake is on the plate, and the knives show.
    void EndOfDroping();
    /// A knife is chosen; a later choice changes it again.
    void SelectKnife(int knifeIndex);
    /// The cut button.
    void CuttingKnifeClick();
    // While the knife saws.
    void PlayCuttingCakeSound();
    void StopCakeCuttingSound();
    /// The top jumps aside.
    void MoveUperPart();
    void EndOfCutting();
    // The spoon's drag begins and ends.
    void ChamachRubin();
    void StopRubingSound();
    /// The coat is complete.
    void CheckIfEyesMaskComplete();

private:
    void showTools();
};

}  // namespace pipkin

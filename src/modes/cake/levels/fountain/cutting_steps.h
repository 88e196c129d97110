#pragma once

#include <vector>

#include "core/effects/tween_components.h"
#include "core/kit/lists.h"
#include "modes/cake/steps/step_kit.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/particles.h"
#include "platform/ui.h"

namespace pipkin {

/// The fountain cake's cut: the child picks a knife and taps it; it saws the round cake across, and the top layer
/// hops aside to make room for the filling.
class CakeCuttings : public CakeStep {
public:
    /// The knife's picture, and the picture of each knife of the bar.
    Ref<SpriteRenderer> KnifeImage;
    std::vector<Art> KnifeSp;
    /// Hidden until a knife is chosen.
    Ref<Object> knife;
    /// The knife buttons, which go with the first pick.
    Ref<Object> KnifeBtns;
    /// The saw across the cake, whose events call the four handlers below.
    Ref<Animator> KnifeAnim;
    /// The hand on the knife and the knife's own button.
    Ref<Object> Indicator;
    Ref<Button> ClikKnifeBtn;
    /// Crumbs, falling while the knife cuts.
    Refs<ParticleSystem> KnifeCuttingAnim;
    Ref<AudioSource> CakeCutingClip;
    /// The cake's top layer, and the local position where it is set aside.
    Ref<Object> ToppartBeforeCutting;
    Vec2 tarPositonPostion{0};
    /// The filling step, started once the top has landed.
    Ref<Object> NextObject;

    /// A knife is chosen. The first pick counts: the bar goes with it, and a press on its way out does nothing.
    void SelectKnife(int knifeIndex);
    /// The tap on the chosen knife.
    void CuttingKnifeClick();
    // While the knife saws: the crumbs show, the sawing starts and stops.
    void PlayCuttingCakeSound();
    void PlayCuttingCakeSoundPlay();
    void StopCakeCuttingSoundStop();
    /// The cut is over.
    void StopCakeCuttingSound();

private:
    void MoveUperPart();
    void showCrumbs(bool on);

    bool chosen_ = false;
};

/// The filling: the jug of the level's flavour comes in and waits beside the cut cake; on a tap it is lifted over
/// the cake, tips and pours chocolate or vanilla onto the lower layer, where it spreads; the jug goes back and
/// leaves, the top layer jumps back on, and the level goes on.
class CholateDropOnCake : public CakeStep {
public:
    /// The jug, and its anchored places: away, waiting beside the cake, and pouring over it.
    Ref<Object> FlourMoveTransform;
    Vec2 FlourInitialPos{0}, FlourTargetPos{0}, FlourTargetToDropPos{0};
    /// The hand, and the ring that marks the jug as ready to tap.
    Ref<Object> FlourIndicator, Dragobejct;
    /// The jug's own button, which takes a tap only while the jug waits.
    Ref<Button> JugBtn;
    /// The pour, and the part of the jug that tips.
    Ref<Animator> JugAnim;
    Ref<Object> JugChildRotate;
    /// What is in the jug, upright and tipped, chocolate and vanilla.
    Ref<Object> Juglayer, JuglayerV, JugTigeltLayer, JugTigeltLayerV;
    /// The stream, per flavour.
    Ref<ParticleSystem> CholateParticle, CholateParticleV;
    /// The filling spreading over the lower layer, per flavour.
    Ref<iTweenScaleHelper> FountainScaleUpAnim, FountainScaleUpAnimV;
    /// The top layer, and its local position on the filled cake.
    Ref<Object> Toppart;
    Vec2 InitialPostion{0};
    Ref<AudioSource> WaterDropclip, ToolFinash;
    Ref<ParticleSystem> FlourFinishParticle;
    /// The step may ask for an interstitial before the next scene.
    bool canInter = false;

    void StartFourMove();
    void FlourBtnClickFun();
    void NaxtWorking();
    void NextStep();

private:
    void begin() override;
    bool vanilla() const;
    void pourStarts();
    Routine jugLeaves();
    Routine Toplayerback();

    bool leaving_ = false;
};

}  // namespace pipkin

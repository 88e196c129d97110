#pragma once

#include "modes/cake/steps/step_kit.h"
#include "platform/clip.h"
#include "platform/stage.h"

namespace pipkin {

/// One egg that is cracked on the bowl's rim and emptied into it; a scene chains its eggs. The usual egg slides in
/// by itself; the tap-to-fetch egg waits on the table until it is tapped.
class EggBreaks : public CakeStep {
public:
    Ref<Object> EggMoveTransform;
    Vec2 EggInitialPos{0}, EggTargetPos{0};
    /// The egg's own button, for the tap that empties it.
    Ref<Button> Flourbtn;
    Ref<Button> DragObject;
    /// The hands for the first and the second tap.
    Ref<Object> EggIndicator, EggIndicator2;
    /// The crack on the rim, and the drop of the content (trigger "dropEgg").
    Ref<Animator> Anim, Anim2;
    Ref<Object> EggInBowl;
    Ref<ParticleSystem> FlourFinishParticle;
    Ref<AudioSource> ToolFinash, EggBreakClip, EggBreakClip2, EggDropClip, flourtab;
    /// 0 before the first tap, 1 after it, 2 after the second.
    int clickIndux = 0;
    Ref<Object> nextEgg;
    /// The step after the last egg.
    Ref<Object> NetItem;

    /// The tap-to-fetch egg.
    bool Lvl3Egg = false;
    /// Its next egg's behaviour, enabled in turn.
    Ref<EggBreaks> eggBreaks;
    Ref<Button> EggDownClick;
    Ref<Object> IndicatorClick;
    Ref<Animator> RotateAnimEgg;
    Ref<Object> Shadow, Trails;
    bool canRotate = false;
    Refs<Object> ActiveObjct;
    Ref<Object> DisableObjct;
    /// Slides over the bowl as the egg cracks.
    Ref<Object> MoveEggrect;

    /// A tap on the usual egg.
    void FlourBtnClickFun() { tap(true); }
    /// A tap on the fetched egg: the first is taken by the egg itself as it arrives, so it makes no tap sound.
    void FlourBtnClickFun2() { tap(clickIndux != 0); }
    /// Fetches the waiting egg.
    void EggDownClickFun();
    /// The content is in the bowl.
    void NextStep();

private:
    friend class EggBreakAnim;

    void onCreated() override;
    void begin() override;
    void tap(bool withSound);
    Routine slideIn();
    Routine fetch();
    Routine celebrate();
    Routine handOver();
};

/// Passes the key frames of a step's animation on to that step. It uses only the reference of the step it belongs
/// to; the steps of later scenes add theirs.
class EggBreakAnim : public Behaviour {
public:
    Ref<Animator> Anim;
    Ref<ParticleSystem> Parti;
    Ref<EggBreaks> eggBreaks;
    bool CanLayerWork = false;
    Ref<Object> offImage;
    Ref<SpriteRenderer> ColorImage;
    Color FullColor{1, 1, 1, 1};

    void PlayAnimWithParti();
    void PlayEggBreakOnBowl();
    void PlayEggSond();
    void Inid2Active();
    void PlayEggSond2();
    void AnimOff();
};

// For the builders of the scenes that crack eggs: what their eggs' clips share.

/// The knock's cues: the crack on the rim, its sound, and the hand that asks for the tap that opens it.
Clip& knockCues(Clip& knock, EggBreakAnim& relay);
/// The shell opening over the bowl: the halves part, and the yolk falls from `from` to `to` with its sound.
Clip eggOpening(Node top, Node bottom, Node yolk, Vec2 from, Vec2 to, EggBreakAnim& relay);

}  // namespace pipkin

#pragma once

#include <vector>

#include "core/kit/lists.h"
#include "modes/cake/steps/step_kit.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/graphics.h"
#include "platform/particles.h"

namespace pipkin {

/// The fountain level's stick dipping: the child picks a stick shape, a bunch of sticks of that shape comes over
/// the running fountain, and each tap dips them in; after the second dip they come out fully coated and the level
/// goes on to setting them on the cake. The shape bar goes once a shape is picked, so the sticks come only once.
class StickDipOnFountain : public CakeStep {
public:
    /// The bunch of sticks; where it goes back to, where each approach starts, and its place over the fountain.
    Ref<Object> FlourMoveTransform;
    Vec2 FlourInitialPos{0}, FlourInitialPos_1{0}, FlourTargetPos{0};
    /// The hand, and the ring that marks the bunch as ready to tap.
    Ref<Object> FlourIndicator, Dragobejct;
    /// The bunch's own button, which takes taps only while the bunch waits over the fountain.
    Ref<Button> StickBtn;
    Ref<Animator> DipAnim;
    /// The sticks' coats, and their drawings per shape in chocolate and in vanilla.
    Refs<SpriteRenderer> StickRose;
    std::vector<Art> CholateSp, vanellaSp;
    /// The edge of each coat, which each dip moves further up its head, and where it lies along the stick: on the
    /// bare head, then after each dip.
    Refs<Object> CoatLines;
    std::vector<float> CoatLineAt;
    /// The bare heads under the coats, and their drawings per shape.
    Refs<SpriteRenderer> StickBare;
    std::vector<Art> BareSp;
    /// The pictures on the shape buttons, per button in chocolate and in vanilla.
    Refs<SpriteRenderer> UiIMages;
    std::vector<Art> UiCholateSp, UIvanellaSp;
    Ref<Object> TopBtns;
    /// The fountain's flow, per flavour.
    Refs<Object> ParticleHolds;
    Sound FountainDipClip, AferDipClip;
    Ref<AudioSource> ToolFinash;
    /// Drips off the sticks after a dip, and the celebration.
    Ref<ParticleSystem> DipParticle, CholateParticle;
    /// Dips done.
    int DipCount = 0;
    bool canInter = false;

    /// A shape button.
    void SelectFlowers(int index);
    void StartFourMove();
    /// The tap on the waiting bunch.
    void FlourBtnClickFun();
    /// The dip animation's moment in the chocolate.
    void PlayDipSound();
    void NaxtWorking();
    void NextStep();

    /// Where the scene goes after the dipping.
    static constexpr std::string_view kNextScene = "DecoratingStickon";
    /// The protocol's call-back that loads the scene it is given.
    static constexpr int kAdCallBack = 5;

private:
    void begin() override;
    void celebrate();
    void leave();

    bool shapePicked_ = false;
};

}  // namespace pipkin

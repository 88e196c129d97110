#pragma once

#include "modes/cake/steps/step_kit.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace pipkin {

/// A mixing tool held in the bowl until the batter is smooth. The tool slides over the bowl; while the child holds
/// it, it follows the finger inside a box, stirs, whirrs and vibrates, and the smooth batter fades in over what was
/// put in while a bar fills. Letting go pauses all of it. Progress is holding time, not movement: once the tool has
/// been held for more than 4 s, the mixing ends in the first frame in which the batter is nearly all smooth.
///
/// The behaviour sits on the tool's own touch area, inside the panel that slides in.
class MixIngredients : public CakeStep {
public:
    /// The panel that slides in, and its waiting and working anchored positions.
    Ref<Object> MoveTransform;
    Vec2 MacineInitialPos{0}, FlourTargetPos{0};
    Ref<Object> Indicator;
    /// The box inside which the held tool may move, in its parent's own units.
    float limitXMin = 0, limitXMax = 0, limitYMin = 0, limitYMax = 0;
    /// The tool's own stirring, while it is held.
    Refs<Animator> FlipAnim;
    /// The tool's blades: `spiner[i]` on `spinerImages[i]` while working, `spinerback[i]` when put back.
    Refs<SpriteRenderer> spinerImages;
    std::vector<Art> spiner, spinerback;
    /// The batter's swirls, which take the integer "swipInt": 1 once stirred a while, 2 when smooth.
    Refs<Animator> FinallayerAnim;
    /// The smooth batter, which fades in while the tool is held.
    Ref<SpriteRenderer> FinalLayerImage, FinalLayerImage2;
    /// The progress bar's fill, its panel, and its animator, whose bool "up" puts it away.
    Ref<SpriteRenderer> fillbar;
    Ref<Object> ParentOfBar;
    Ref<Animator> AnimFillBar;
    Ref<ParticleSystem> BowlParticle, GrainsParticle, FlourFinishParticle;
    /// Optional: the bowl's wobble while the tool works.
    Ref<Animator> bowlAnim;
    /// The end: the tool comes out of the batter and goes.
    Ref<Animator> Anim;
    Ref<AudioSource> MixIngridientsClip, ToolTriggerOnBowl, ToolFinash;
    float Volume = 1;
    /// The pour step, shown when the mixing is done.
    Ref<Object> PureToBigContainer;
    bool canInter = false;

    /// Presses are taken: from the tool's arrival to the end.
    bool CandragAble = false;
    /// Seconds held so far.
    float TimeDoSwip = 0;
    /// The 2 s mark, and the end, have been passed.
    bool OnceDone = false, OnceDone2 = false;
    /// The end has begun: a release no longer pauses anything.
    bool UpNotWortkIfDone = false;
    float inactivityTime = 0;
    static constexpr float inactivityThreshold = 2.0f;

    /// The tool slides over the bowl; the controller calls it back after an interstitial.
    void StartFourMove();
    /// Stops the blades and puts them back as they are at rest.
    void SpinnerBack();
    /// The tool touching the bowl.
    void PlaySound();
    void ToolOutSound();

    bool held() const { return held_; }

private:
    void begin() override;
    void onUpdate() override;
    void onPress() override;
    void onDrag() override;
    void onRelease() override;
    HoldWork holdWork() const;
    void followFinger();
    void progress();
    void EndOfMixing();
    void PlayCelebrationParticleAndSound();
    void NextStep();

    /// Finger minus tool, in the tool's parent's units.
    Vec2 offset{0};
    Tween layer_, layer2_, fill_;
    bool held_ = false;
};

}  // namespace pipkin

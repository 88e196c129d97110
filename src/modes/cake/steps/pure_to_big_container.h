#pragma once

#include "modes/cake/steps/step_kit.h"
#include "platform/ui.h"

namespace pipkin {

/// The batter goes into the baking bowl: the mixing bowl moves out of the way, the baking bowl and the bowl of
/// batter come in, a tap pours the one into the other, and the baking bowl leaves for the level's oven.
class PureToBigContainer : public CakeStep {
public:
    /// The mixing bowl, and where it moves out of the way to.
    Ref<Object> Bowl;
    Vec2 BowlTargetPos{0};
    /// The baking bowl, where it stands for the pour and where it leaves to.
    Ref<Object> BigBowl;
    Vec2 BigContaierTargetPos{0}, BigContaierTargetPosEnd{0};
    /// The bowl of batter, its waiting and its pouring place.
    Ref<Object> NewBowl;
    Vec2 NewBowInitialPos{0}, NewBowlTargetPos{0};
    Ref<Button> NewBowlBtn;
    Ref<Object> DragObject, NewBowlIndicator;
    /// The bowl of batter tilting, and its tilting part, which turns back upright after the pour.
    Ref<Animator> NewBowlAnim;
    Ref<Object> NewBowlHolds;
    /// The batter in the pouring bowl, which shrinks away.
    Ref<Object> NewBowlHoldsLayer;
    /// The batter in the baking bowl: it grows, and then settles to its anchored height.
    Ref<Object> BigBowlHoldslayer, BigBowlHoldslayerRect;
    Ref<ParticleSystem> NewBowlParticle, FinishParticle;
    Ref<AudioSource> TabClip, FlourDrop, ToolFinash;
    bool canInter = false;

    /// The baking bowl comes in; the controller calls it back after an interstitial.
    void BigBowlIn();
    void BtnClickFun();
    void NextStep();

    /// The oven scene that follows on that level; none for a level without one.
    static std::string_view ovenOf(int level);

private:
    void begin() override;
    Routine bowlOfBatterIn();
    Routine pour();
    void PlayCelebrationParticleAndSound();
};

}  // namespace pipkin

#pragma once

#include <vector>

#include "core/kit/lists.h"
#include "modes/cake/steps/step_kit.h"
#include "modes/cake/switches/cake_snapshot.h"
#include "platform/graphics.h"
#include "platform/particles.h"

namespace pipkin {

/// Sets the two dipped sticks into the fountain cake, the last step of its order: a hand brings them over the cake,
/// and each tap sets one at a place drawn for it. After the second the order is served: the next order is stored,
/// the cake is kept for Home, and the mode goes back there.
///
/// Each approach takes one tap: its target goes with the tap and comes back only when the hand is over the cake
/// again. The order advances once, however the end is reached.
class StickOnCake : public CakeStep {
public:
    /// The hand with the sticks. Its places are anchored positions beside the stick places, in the same space.
    Ref<Object> FlourMoveTransform;
    Vec2 FlourInitialPos{0}, FlourInitialPos_1{0}, FlourTargetPos{0};
    Ref<Object> FlourIndicator;
    Ref<Button> Dragobejct;
    /// The stick heads, on the cake and in the hand, which take the chosen shape in the level's flavour.
    Refs<SpriteRenderer> StickRose;
    std::vector<Art> CholateSp, vanellaSp;
    /// Three groups of places on the cake, each an inactive stick; one place of each is drawn as the scene starts.
    Refs<Object> StickOne, Sticktwo, Sticktree;
    /// The drawn places, in group order. Sticks go to the first two.
    Refs<Object> StickToPoint;
    Refs<Object> StickOnHands;
    Ref<ParticleSystem> Stickparticle, CholateParticle;
    /// The hand setting off back, a stick going in, and the finish.
    Ref<AudioSource> FountainDipClip, StickInClip, ToolFinash;
    Ref<DataSaveLvl1And2> dataSaveLvl;
    /// Sticks set so far.
    int DipCount = 0;

    /// The two sticks of an order.
    static constexpr int kSticks = 2;
    /// The hand's slant as it waits.
    static constexpr float kRestingAngle = -12;

    void StartFourMove();
    void FlourBtnClickFun();
    void NaxtWorking();

    /// Whether the order has been served.
    bool served() const { return served_; }

private:
    void begin() override;
    void showHeads();
    void drawPlaces();
    void arrived();
    void landed(Ref<Object> place);
    void backHome();
    void celebrate();
    Routine leave();

    bool served_ = false;
};

}  // namespace pipkin

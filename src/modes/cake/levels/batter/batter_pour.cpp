// The batter scene's pour: the mixing bowl makes room, the round baking bowl comes in with a bowl of batter above
// it, a tap tips the batter in, and the baking bowl leaves for the oven.

#include "core/props/hands.h"
#include "core/props/pouring.h"
#include "core/props/scene_frame.h"
#include "core/props/sparkles.h"
#include "modes/cake/levels/batter/baking_tin.h"
#include "modes/cake/levels/batter/batter_kitchen.h"
#include "modes/cake/steps/pure_to_big_container.h"
#include "platform/animator.h"

namespace pipkin {
namespace {

/// The mixing bowl leaves to the left; the baking bowl comes in from the right and leaves that way for the oven.
constexpr Vec2 kMixingBowlAway{-1250, -90};
constexpr Vec2 kTinOff{1250, -180}, kTinAt{-60, -180};
constexpr float kTinScale = 1.5f;
/// The bowl of batter comes down from above the right edge to a place up and right of the baking bowl, and tips
/// its lip towards it.
constexpr Vec2 kBatterBowlOff{1250, 500}, kBatterBowlAt{250, 280};
constexpr float kBatterBowlScale = 0.7f, kTipped = 70;
/// Where the tipped bowl's lip lies, and how far the batter falls from it into the baking bowl.
constexpr Vec2 kLip{132, 88};
constexpr float kFall = 253;
/// The baking bowl's batter grows a little above where it settles.
constexpr float kSettledY = -137, kHeapedBy = 25;

void addTin(Node work, PureToBigContainer& step, const BakingTin& art) {
    const Node tin = work.child("baking bowl").at(kTinOff).scale(kTinScale).inactive();
    step.BigBowl = tin;
    step.BigContaierTargetPos = kTinAt;
    step.BigContaierTargetPosEnd = kTinOff;
    groundShadow(tin, 400).at(0, -182);
    tin.sprite("back", art.back).order(kBowlBackOrder);
    // The batter's place is counted from a holder so far up that it settles at the drawing's own height.
    const Node holder = tin.child("batter holder").at(0, -kSettledY);
    const Node batter = holder.sprite("batter", art.batter).at(0, kSettledY + kHeapedBy).scale(0).order(kInBowlOrder);
    step.BigBowlHoldslayer = batter;
    step.BigBowlHoldslayerRect = batter;
    tin.sprite("front", art.front).order(kBowlFrontOrder);
}

void addBowlOfBatter(Node work, PureToBigContainer& step) {
    const Node bowl = work.child("bowl of batter").at(kBatterBowlOff).scale(kBatterBowlScale).inactive();
    step.NewBowl = bowl;
    step.NewBowInitialPos = kBatterBowlOff;
    step.NewBowlTargetPos = kBatterBowlAt;
    const Node tilt = bowl.child("tilt");
    step.NewBowlHolds = tilt;
    step.DragObject = tilt.sprite("ready", "common/touch_ring").scale(3.2f).order(kBowlBackOrder - 1).inactive();
    tilt.sprite("back", "common/bowls/yellow_back").order(kBowlBackOrder);
    step.NewBowlHoldsLayer = tilt.sprite("batter", Art("common/bowls/surface").sharpAt(1.2f))
                                 .tint(kBatter)
                                 .at(0, 20)
                                 .scale(0.86f, 0.8f)
                                 .order(kInBowlOrder);
    // The bowl takes the tap on its front, which nothing covers.
    const Node front = tilt.image("front", "common/bowls/yellow_front").order(kBowlFrontOrder).with<Button>();
    front.onClick(step, &PureToBigContainer::BtnClickFun);
    step.NewBowlBtn = front.off<Button>().get<Button>();
    step.NewBowlIndicator = tapHand(bowl, "cake/say_tap_to_pour").at(30, -120).inactive();

    // The batter runs over the lip while the bowl is tipped, and has fallen away before it rights itself. It lies
    // over the tipped bowl's front, so that it is seen to leave the lip, and ends on the batter inside the rim.
    const Node stream = pourStream(work, kBatter, {46, kFall}).at(kLip).order(kBowlFrontOrder + 1);
    Clip tipping{3.4f};
    tipping.rotate({{0, 0}, {0.8f, kTipped, Ease::OutQuad}});
    flow(tipping, stream, 1.0f, 3.3f);
    step.NewBowlAnim = tilt.animate(tipping).off<Animator>();
    step.NewBowlParticle =
        work.particles("batter splashes", splashes(kBatter)).at(kLip - Vec2{0, kFall}).order(kFallingOrder);
}

}  // namespace

void addPour(Node work, PureToBigContainer& step, const BatterBowl& mixingBowl, int design) {
    step.Bowl = mixingBowl.root;
    step.BowlTargetPos = kMixingBowlAway;
    addTin(work, step, bakingTinOf(design));
    addBowlOfBatter(work, step);
    step.TabClip = work.sound("common/tap");
    step.FlourDrop = work.sound("cake/batter_pouring");
    step.ToolFinash = work.sound("common/success");
    step.FinishParticle = sparkles(Node(step.BigBowl), 1.4f).at(0, 60);
    step.canInter = true;
}

}  // namespace pipkin

// The melting scene's jug: the stove and its pan move away, the jug comes in, and the pan of melted mixture after it
// along the worktop; a tap lifts the pan over the jug and pours the mixture in until the jug is full.

#include <fmt/format.h>

#include "core/props/hands.h"
#include "core/props/pouring.h"
#include "core/props/scene_frame.h"
#include "core/props/sparkles.h"
#include "modes/cake/levels/fountain/melting_parts.h"
#include "modes/cake/levels/fountain/melting_steps.h"
#include "modes/cake/steps/step_kit.h"
#include "platform/animator.h"

namespace pipkin {
namespace {

/// The stove and its pan leave to the left.
constexpr Vec2 kStoveAway{-1400, -560}, kPanAway{-1400, -330};
/// The jug comes in from the right, stands on the worktop left of the middle, and leaves the way it came.
constexpr Vec2 kJugOff{1300, -430}, kJugAt{-170, -430};
/// The jug's pictures stand this much larger than drawn, as they do by the fountain.
constexpr float kJugScale = 1.25f;
/// The mixture's holder in the jug, from which the mixture's settled place puts its surface a little above the
/// jug's middle, as full as the jug comes to the fountain; it starts a jug's height lower, where the jug's inside
/// hides it.
constexpr Vec2 kMixtureHolder{22, 34};
constexpr float kMixtureBelow = 380;
constexpr int kJugInsideMask = 5;
/// The pan of mixture comes in from the right along the front of the worktop and stands there, smaller, right of
/// the jug, its foot this far under its middle; a tap lifts it over the jug, handle to the right, to tip its lip
/// towards the jug.
constexpr Vec2 kPanOff{1300, -619}, kPanHome{270, -619}, kPanOver{-10, 190};
constexpr float kPanResting = 0.59f, kPanOnWorktop = 0.45f, kPanFoot = 121, kPanPicture = 1.5f, kTipped = 60;
/// Where the tipped pan's lip lies, and how far the mixture falls from it: to the jug's bottom, behind the mixture
/// in the jug, so that the stream ends in it as it rises. The drops leap from about half way down.
constexpr Vec2 kLip{-169, -14};
constexpr float kFall = 600, kSplashFall = 520;
/// The pan's rim in its mirrored pictures.
constexpr Vec2 kMirroredRim{-40, 40};

constexpr Color kMelted[] = {kMeltedChocolate, kMeltedVanilla};

Refs<Object>& layersOf(CholateMeltingProcess& process, int flavour) {
    return flavour == 0 ? process.PaneCholateLayer1 : process.PaneCholateLayer2;
}

void addJugBody(Node work, PureToJugPast& step, CholateMeltingProcess& process) {
    const Node jug = work.child("jug").at(kJugOff).scale(kJugScale).inactive();
    step.BigBowl = jug;
    step.BigContaierTargetPos = kJugAt;
    step.BigContaierTargetPosEnd = kJugOff;
    groundShadow(jug, 300).at(0, -205);
    jug.sprite("back", "cake/fountain/jug_back").order(kPanBackOrder);
    jug.spriteMask("inside", "cake/melting/jug_inside", kJugInsideMask);
    const Node holder = jug.child("mixture").at(kMixtureHolder);
    for (int flavour = 0; flavour < 2; ++flavour) {
        const Node layer =
            holder.sprite(fmt::format("mixture {}", flavour), flavourArt("cake/melting/jug_mixture", flavour))
                .at(PureToJugPast::kFilled - Vec2{0, kMixtureBelow})
                .order(kInPanOrder + 1)
                .masked(Masking::Inside, kJugInsideMask)
                .inactive();
        (flavour == 0 ? step.BigBowlHoldslayer : step.BigBowlHoldslayer2) = layer;
        layersOf(process, flavour).push_back(layer);
    }
    jug.sprite("front", "cake/fountain/jug_front").order(kPanFrontOrder);
    step.FinishParticle = sparkles(jug, 1.4f).at(0, 40);
}

void addPanOfMixture(Node work, PureToJugPast& step, CholateMeltingProcess& process) {
    const Node pan = work.child("pan of mixture").at(kPanOff).scale(kPanOnWorktop).order(kToolOrder).inactive();
    standingShadow(work, pan, 430, kPanHome, kPanFoot).order(kToolOrder - 2);
    step.NewBowl = pan;
    step.NewBowInitialPos = kPanOff;
    step.NewBowlHome = kPanHome;
    step.homeScale = kPanOnWorktop;
    step.pourScale = kPanResting;
    step.NewBowlTargetPos = kPanOver;
    const Node tilt = pan.child("picture").scale(kPanPicture).child("tilt");
    step.NewBowlHolds = tilt;
    step.DragObject = tilt.sprite("ready", "common/touch_ring").scale(2.6f).order(kToolOrder - 1).inactive();
    process.paineBackImages.push_back(tilt.sprite("back", panBack(0)).flipX().order(kToolOrder));
    for (int flavour = 0; flavour < 2; ++flavour) {
        const Node melt =
            tilt.sprite(fmt::format("melt {}", flavour), meltArt(flavour)).at(kMirroredRim).order(kToolOrder + 1);
        melt->setActive(false);
        (flavour == 0 ? step.NewBowlHoldsLayer : step.NewBowlHoldsLayer2) = melt;
        layersOf(process, flavour).push_back(melt);
    }
    const Node front = tilt.image("front", panFront(0)).flipX().order(kToolOrder + 2).with<Button>();
    front.onClick(step, &PureToJugPast::BtnClickFun);
    step.NewBowlBtn = front.off<Button>().get<Button>();
    process.PaineFrontImages.push_back(front);
    step.NewBowlIndicator = tapHand(pan, "cake/say_pour_into_the_jug").at(60, -60).inactive();

    Clip tipping{3.8f};
    tipping.rotate({{0, 0}, {0.8f, kTipped, Ease::OutQuad}});
    for (int flavour = 0; flavour < 2; ++flavour) {
        const Node stream = pourStream(work, kMelted[flavour], {50, kFall}).at(kLip).order(kInPanOrder);
        stream->name = fmt::format("stream {}", flavour);
        stream->setActive(false);
        layersOf(process, flavour).push_back(stream);
        flow(tipping, stream, 1.0f, 3.3f);
    }
    step.NewBowlAnim = tilt.animate(tipping).off<Animator>();
}

void addSplashes(Node work, PureToJugPast& step, CholateMeltingProcess& process) {
    for (int flavour = 0; flavour < 2; ++flavour) {
        const Node splash = work.particles(fmt::format("mixture splashes {}", flavour), splashes(kMelted[flavour]))
                                .at(kLip - Vec2{0, kSplashFall})
                                .order(kInPanOrder + 2)
                                .inactive();
        (flavour == 0 ? step.NewBowlParticle : step.NewBowlParticle2) = splash;
        layersOf(process, flavour).push_back(splash);
    }
}

}  // namespace

void addJug(Node work, PureToJugPast& step, CholateMeltingProcess& process, const StovePan& pan) {
    step.Chola = pan.stove;
    step.BowlTargetPos = kStoveAway;
    step.Paine = pan.pan;
    step.PaintTargetPos = kPanAway;
    addJugBody(work, step, process);
    addPanOfMixture(work, step, process);
    addSplashes(work, step, process);
    step.FlourDrop = work.loopingSound("cake/melt_pouring");
    step.ToolFinash = work.sound("common/success");
    step.canInter = true;
}

}  // namespace pipkin

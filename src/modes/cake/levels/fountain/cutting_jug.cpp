// The jug of the fountain cake's filling: it comes in from the right along the worktop, waits there for a tap, is
// lifted and tips over the lower layer and pours the level's flavour onto it, where the filling spreads from the
// middle out.

#include <fmt/format.h>

#include "core/props/hands.h"
#include "core/props/pouring.h"
#include "core/props/sparkles.h"
#include "modes/cake/levels/fountain/cutting_parts.h"
#include "modes/cake/levels/fountain/fountain_flavour.h"
#include "modes/cake/levels/fountain/fountain_parts.h"
#include "modes/cake/steps/step_kit.h"

namespace pipkin {
namespace {

/// The jug's places, in the frame's pixels: past the right edge of the widest screen, standing at the front of the
/// worktop before the top layer's plate, and pouring, when its spout, tipped, is right over the middle of the cake.
/// It comes in and leaves along the worktop.
constexpr Vec2 kJugAway{900, -630}, kJugWaits{330, -630}, kJugPours{-63, 10};
constexpr float kJugScale = 0.8f;
/// Its foot stands this far under its middle, in the frame's pixels; its shadow there is this wide.
constexpr float kJugFoot = 165, kJugShadow = 270;
/// The jug tips this far, and its spout then lies here, in the jug's pixels; the stream falls from there to the cake.
constexpr float kTipAngle = 65;
constexpr Vec2 kHandle{168, 10};
/// The middle of the jug's floor in its drawings, which are this tall; and how much is left in it after the pour.
constexpr Vec2 kJugFloor{180, 390};
constexpr float kJugHeight = 420, kLeftInJug = 0.45f;
constexpr Vec2 kSpoutTipped{-209, -57};
constexpr float kStreamLength = 322;
/// When the stream runs, in the pour's own time: it starts as the filling is tipped out and stops before the pour
/// is frozen to put the jug back upright.
constexpr float kFlowFrom = 1.05f, kFlowTo = 2.85f;
/// The filling's middle in its drawing, from which it spreads.
constexpr Vec2 kFillingMiddle{300, 76};
constexpr float kSpreadSeconds = 1.8f;

ParticleStyle drips(Color color) {
    return {.art = {"common/pour/drop"},
            .colors = {color},
            .rate = 30,
            .loop = true,
            .area = {20, 4},
            .life = {0.44f, 0.46f},
            .speed = {300, 340},
            .direction = {268, 272},
            .gravity = 1200,
            .scale = {0.7f, 1},
            .fadeOut = 0.05f};
}

struct Flavoured {
    Ref<Object> upright, tipped;
};

/// What is in the jug, which is lower once it has poured: it sinks while the jug is tipped, out of sight.
Flavoured addContents(Node tilt, Clip& pour, bool isVanilla) {
    const std::string_view suffix = isVanilla ? " vanilla" : "";
    const Node upright =
        tilt.sprite(fmt::format("contents{}", suffix), flavoured("cake/fountain/jug_content", int(isVanilla)))
            .pivotAt(kJugFloor.x, kJugFloor.y)
            .at(0, kJugHeight / 2 - kJugFloor.y);
    pour.on(upright).stretch({{kFlowFrom + 0.2f, {1, 1}}, {kFlowFrom + 0.3f, {1, kLeftInJug}}});
    const Node tipped = tilt.sprite(fmt::format("tipped contents{}", suffix),
                                    flavoured("cake/fountain/jug_content_tilted", int(isVanilla)))
                            .inactive();
    upright->order = tipped->order = kJugOrder + 1;
    return {upright, tipped};
}

/// The stream of one flavour: drops, and a stream that the pour lets run.
Node addStream(Node jug, Clip& pour, bool isVanilla) {
    const Color color = fountainChocolate(int(isVanilla));
    const Node drops = jug.particles(isVanilla ? "stream vanilla" : "stream", drips(color))
                           .at(kSpoutTipped)
                           .order(kJugOrder - 1)
                           .inactive();
    const Node stream = pourStream(drops, color, {55, kStreamLength}).order(kJugOrder - 2);
    flow(pour, stream, kFlowFrom, kFlowTo);
    return drops;
}

/// The filling of one flavour on the lower layer, spread out by its tween from nothing.
Ref<iTweenScaleHelper> addFilling(Node layers, bool isVanilla) {
    const Node filling =
        layers.sprite(isVanilla ? "filling vanilla" : "filling", flavoured("cake/layer/filling", int(isVanilla)))
            .pivotAt(kFillingMiddle.x, kFillingMiddle.y)
            .at(kCutFace)
            .order(kFillingOrder)
            .scale(0)
            .inactive();
    auto& spread = filling.add<iTweenScaleHelper>();
    spread.EndPoint = {1, 1};
    spread.time = kSpreadSeconds;
    spread.EaseType = Ease::OutQuad;
    spread.setEnabled(false);
    return spread;
}

}  // namespace

void addFillingJug(Node work, Node cake, CholateDropOnCake& step) {
    const Node jug = work.child("filling jug").at(kJugAway).scale(kJugScale).order(kJugOrder);
    standingShadow(work, jug, kJugShadow, kJugWaits, kJugFoot).order(kPlateOrder);
    step.FlourMoveTransform = jug;
    step.FlourInitialPos = kJugAway;
    step.FlourTargetPos = kJugWaits;
    step.FlourTargetToDropPos = kJugPours;

    const Node tilt = jug.child("tilt");
    step.JugChildRotate = tilt;
    tilt.sprite("back", "cake/fountain/jug_back").order(kJugOrder);
    Clip pour{3.2f};
    pour.on(tilt).rotate({{0, 0}, {0.9f, kTipAngle, Ease::InOutSine}});
    const Flavoured chocolate = addContents(tilt, pour, false), vanillaContents = addContents(tilt, pour, true);
    step.Juglayer = chocolate.upright;
    step.JugTigeltLayer = chocolate.tipped;
    step.JuglayerV = vanillaContents.upright;
    step.JugTigeltLayerV = vanillaContents.tipped;
    const Node front = tilt.image("front", "cake/fountain/jug_front").with<Button>().off<Button>();
    front->order = kJugOrder + 3;
    front.onClick(step, &CholateDropOnCake::FlourBtnClickFun);
    step.JugBtn = front.get<Button>();
    // The ring glows behind the jug, so that it never covers the handle that the hand points at.
    step.Dragobejct = tilt.sprite("ready", "common/touch_ring").scale(2.6f).order(kJugOrder - 3).inactive();
    // The jug is glass: the hand points at its handle, which is solid.
    step.FlourIndicator = tapHand(jug, "cake/say_tap_jug_filling").at(kHandle).inactive();

    step.CholateParticle = addStream(jug, pour, false);
    step.CholateParticleV = addStream(jug, pour, true);
    step.JugAnim = jug.animate(pour).off<Animator>();

    step.FountainScaleUpAnim = addFilling(cake, false);
    step.FountainScaleUpAnimV = addFilling(cake, true);
    step.WaterDropclip = jug.loopingSound("cake/filling_pouring");
    step.ToolFinash = jug.sound("common/success");
    step.FlourFinishParticle = sparkles(cake, 2.2f).at(0, 60);
}

}  // namespace pipkin

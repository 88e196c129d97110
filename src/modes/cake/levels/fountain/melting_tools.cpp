// The melting scene's plate of pieces and its water bottle, which wait at their places and are lifted over the pan in
// turn.

#include "core/props/hands.h"
#include "core/props/pouring.h"
#include "core/props/sparkles.h"
#include "modes/cake/levels/fountain/melting_parts.h"
#include "modes/cake/levels/fountain/melting_steps.h"
#include "platform/animator.h"

namespace pipkin {
namespace {

/// The stove fills the worktop, so the plate waits on the window sill between the order card and the sill's plant,
/// a little smaller, its foot this far under its middle; it tips up and right of the pan. It is scaled by half over
/// the pan, so its picture is drawn twice as large.
constexpr Vec2 kPlateOff{-35, 524}, kPlateOver{300, 0};
constexpr float kPlateScale = 0.5f, kPlateOnSill = 0.4f, kPlateFoot = 56, kPlateTilt = 55;
/// The pieces slide to the plate's low edge as it tips, and settle in the pan.
constexpr Vec2 kPiecesOnPlate{0, 60}, kPiecesOffPlate{-230, -10}, kPiecesInPan{0, -15};

/// The bottle waits at the back of the worktop right of the pan, its foot this far under its middle, and tips its
/// neck over the pan.
constexpr Vec2 kBottleOff{435, -100}, kBottleOver{-260, 30};
constexpr float kBottleFoot = 200;
constexpr float kBottleTilt = -115;
/// Where its neck lies when tipped, and how far the water falls from it.
constexpr Vec2 kNeck{181, -85};
constexpr float kWaterFall = 240;

/// Wisps that rise from the pan once the pieces have melted.
ParticleStyle steam() {
    return {.art = {"cake/melting/steam"},
            .rate = 2.5f,
            .loop = true,
            .area = {300, 20},
            .life = {1.2f, 1.6f},
            .speed = {70, 110},
            .direction = {86, 94},
            .scale = {0.6f, 0.9f},
            .endScale = 1.2f,
            .fadeOut = 0.7f,
            .autoPlay = true};
}

void addPlateTilt(Node tilt, cakePiceDrop& step, CholateMeltingProcess& process) {
    const Node plate = tilt.image("plate", "cake/melting/plate").with<Button>();
    plate.onClick(step, &cakePiceDrop::FlourBtnClickFun);
    step.PlateBtn = plate.off<Button>().get<Button>();
    const Node pieces = tilt.child("pieces").at(kPiecesOnPlate);
    step.PlatepiceHolds = pieces;
    process.CholateOnPlate.push_back(pieces.sprite("heap", piecesArt(0)));
    process.CholateSp1 = piecesArt(0);
    process.CholateSp2 = piecesArt(1);

    Clip tipping{1.5f};
    tipping.rotate({{0, 0}, {0.5f, kPlateTilt, Ease::OutQuad}})
        .on(pieces)
        .move({{0.5f, kPiecesOnPlate}, {1.3f, kPiecesOffPlate, Ease::InQuad}})
        .sound(0.5f, "common/whoosh", 0.5f);
    step.FlourAnim = tilt.animate(tipping).off<Animator>();
}

}  // namespace

void addPlate(Node work, cakePiceDrop& step, CholateMeltingProcess& process, const StovePan& pan) {
    const Node plate = Node(step.object()).at(kPlateOff).scale(kPlateOnSill);
    standingShadow(work, plate, 330, kPlateOff, kPlateFoot).order(kToolOrder - 2);
    step.FlourMoveTransform = plate;
    step.restScale = kPlateOnSill;
    step.pourScale = kPlateScale;
    step.FlourInitialPos = kPlateOff;
    step.FlourTargetPos = kPlateOver;
    const Node picture = plate.child("picture").scale(1 / kPlateScale);
    step.DragObject = picture.sprite("ready", "common/touch_ring").scale(2.4f).order(kToolOrder - 1).inactive();
    const Node tilt = picture.child("tilt");
    step.FlourHolds = tilt;
    addPlateTilt(tilt, step, process);
    step.FlourIndicator = tapHand(picture, "cake/say_tip_the_pieces").at(60, -46).inactive();
    step.BowlHoldCake = pan.contents;
    step.piecesInPan = kPiecesInPan;
    step.CakePiceDrop = plate.sound("cake/pieces_clatter");
    step.ToolFinash = plate.sound("common/success");
    step.FlourFinishParticle = sparkles(work, 1.4f).at(kPlateOver + Vec2{-300, -290});
}

void addBottle(Node work, WaterDrop& step, const StovePan& pan) {
    const Node bottle = Node(step.object()).at(kBottleOff);
    standingShadow(work, bottle, 190, kBottleOff, kBottleFoot).order(kToolOrder - 2);
    step.FlourMoveTransform = bottle;
    step.FlourInitialPos = kBottleOff;
    step.FlourTargetPos = kBottleOver;
    const Node pulse = bottle.child("pulse");
    step.BotlScaleAnim =
        pulse.animate(Clip{1.2f}.stretch({{0, {1, 1}}, {0.6f, {1.04f, 0.97f}}, {1.2f, {1, 1}}}).loop()).off<Animator>();
    const Node tilt = pulse.child("tilt");
    step.Dragobejct = tilt.sprite("ready", "common/touch_ring").scale(2.2f).order(kToolOrder - 1).inactive();
    tilt.sprite("back", "cake/melting/bottle_back");
    const Node water = tilt.sprite("water", "cake/melting/bottle_water").filled(Fill::FromBottom, 1);
    step.WaterDropHolds = water;
    const Node front = tilt.image("front", "cake/melting/bottle_front").with<Button>();
    front.onClick(step, &WaterDrop::FlourBtnClickFun);
    step.BottleBtn = front.off<Button>().get<Button>();
    step.FlourIndicator = tapHand(bottle, "cake/say_pour_the_water").at(10, -40).inactive();
    step.WaterDropAnim =
        tilt.animate(
                Clip{4.0f}
                    .rotate(
                        {{0, 0}, {0.6f, kBottleTilt, Ease::OutQuad}, {3.5f, kBottleTilt}, {4.0f, 0, Ease::InOutSine}})
                    .on(water)
                    .fill({{0.6f, 1}, {3.0f, 0.25f}}))
            .off<Animator>();

    const Node stream = pourStream(work, kWater, {40, kWaterFall}).at(kBottleOver + kNeck).order(kInPanOrder + 3);
    // The pan steams from when the water has melted the pieces.
    const Node steaming = pan.contents.particles("steam", steam()).at(0, 60).order(kPanFrontOrder + 1).inactive();
    Clip running{3.6f};
    flow(running, stream, 0.6f, 3.3f);
    running.on(steaming).active({{0, false}, {2.6f, true}});
    step.Anim = stream.animate(running).off<Animator>();
    step.waterParticle.push_back(work.particles("water splashes", splashes(kWater))
                                     .at(kBottleOver + kNeck - Vec2{0, kWaterFall})
                                     .order(kToolOrder));
    step.BowlWaterPart = pan.water;
    step.WaterDropclip = bottle.loopingSound("cake/water_pouring");
    step.ToolFinash = bottle.sound("common/success");
    step.FlourFinishParticle = sparkles(work, 1.4f).at(0, -290);
}

}  // namespace pipkin

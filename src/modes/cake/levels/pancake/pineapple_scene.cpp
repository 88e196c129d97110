// The new level's pineapple juice: on the kitchen's worktop a plate with a mint bowl slides in from the left, a
// glass jug of pineapple juice comes in from the right over the bowl; a tap tips it, and while it sways the
// juice runs out in a stream, splashes and rises in the bowl; then the jug goes back and the plate slides on to the
// oven.

#include "core/props/hands.h"
#include "core/props/pouring.h"
#include "core/props/scene_frame.h"
#include "core/props/sparkles.h"
#include "modes/cake/frame/cake_frame.h"
#include "modes/cake/frame/kitchen_dressing.h"
#include "modes/cake/levels/batter/design_order_card.h"
#include "modes/cake/levels/pancake/level5_scenes.h"
#include "modes/cake/levels/pancake/lvl5_controller.h"
#include "modes/cake/levels/pancake/pineapple_drop.h"
#include "platform/animator.h"
#include "platform/graphics.h"

namespace pipkin {
namespace {

constexpr int kNewLevel = 5;
constexpr Color kJuice = rgb(0xFFD84D);
/// Splashes a shade deeper than the juice, to be seen against it.
constexpr Color kSplash = rgb(0xF2B62B);

/// The plate stands low on the worktop and comes in from past the left edge of the widest screen.
constexpr Vec2 kPlateAt{0, -560};
constexpr float kPlateFrom = -1600;
/// The bowl stands on the plate, its foot on the plate's top.
constexpr Vec2 kBowlOnPlate{0, 250};
/// The jug waits past the right edge of the widest screen, and comes in over the bowl's right half so that its spout,
/// tipped, lies over the middle of the bowl.
constexpr Vec2 kJugWaits{1000, 40}, kJugOver{300, 40};
constexpr float kJugScale = 1.25f;
/// The spout, in the jug's own pixels, and how far the juice falls from it into the bowl.
constexpr Vec2 kSpout{-120, 150};
constexpr float kFall = 230;
constexpr float kTipped = 68;

/// The bowl's juice, in the canvas's pixels, from the bottom of the bowl to just under its brim.
constexpr VesselShape kBowlShape{.bottom = -100, .brim = 32};

constexpr int kPlateOrder = 5, kJugOrder = 30, kStreamOrder = 40;

/// The mint bowl is the yellow mixing bowl in other colours.
Art mintBowl(std::string_view side) {
    return {std::string("common/bowls/yellow_") + std::string(side),
            {{0xFFD24A, 0x9CE8C8},
             {0xF2B62B, 0x7DD6B0},
             {0xC98A12, 0x34A37A},
             {0xFFF3C4, 0xE6FFF4},
             {0xFFE58F, 0xC8F5E2},
             {0xE0A01E, 0x5FC49C},
             {0xF0B630, 0x86DDB9}}};
}

/// A few drops that fall beside the stream.
ParticleStyle drips() {
    ParticleStyle drops = fallingGrains(kJuice, kFall);
    drops.art = {"common/pour/drop"};
    drops.rate = 10;
    drops.spin = {0, 0};
    return drops;
}

/// The plate with the bowl, and the juice rising in it once the jug pours.
void addPlate(Node work, PineAppleDrop& step) {
    const Node plate = work.child("plate").at(kPlateFrom, kPlateAt.y).order(kPlateOrder);
    groundShadow(plate, 900).at(0, -40);
    plate.sprite("plate", "cake/pineapple/plate");
    step.BottomPlateMoveOut = plate;

    const Node bowl = plate.child("bowl").at(kBowlOnPlate);
    bowl.sprite("back", mintBowl("back")).order(kBowlBackOrder);
    bowl.sprite("front", mintBowl("front")).order(kBowlFrontOrder);
    const Node juice = bowlLiquid(bowl, "juice", kJuice, 0, kBowlShape);
    const Node shine = juice.sprite("shine", "cake/pineapple/juice_shine").at(-60, 10).order(kInBowlOrder + 1).alpha(0);
    Clip rising{3.6f};
    changeLevel(rising, juice, {0.2f, 0}, {3.4f, 0.85f, Ease::OutQuad}, kBowlShape);
    rising.on(juice).fade({{0, 0}, {0.3f, 1}}).on(shine).fade({{0, 0}, {0.3f, 1}});
    step.BowlPartSceleAnim = juice.alpha(0).animate(rising).off<Animator>().get<Animator>();
    step.DropImpect = bowl.particles("splashes", splashes(kSplash)).at(0, -40).order(kFallingOrder);
    step.FlourFinishParticle = sparkles(bowl, 1.6f).at(0, 60);
}

/// The glass jug: its back and handle, the juice upright or tipped, and its front with the pineapple on it.
void addJug(Node work, PineAppleDrop& step) {
    const Node jug = work.child("jug").at(kJugWaits).scale(kJugScale).order(kJugOrder);
    step.FlourMoveTransform = jug;
    step.FlourInitialPos = work.child("jug waits").at(kJugWaits);
    step.FlourTargetPos = work.child("jug over the bowl").at(kJugOver);

    jug.sprite("back", "cake/pineapple/jug_back");
    step.Juglayer = jug.sprite("juice", "cake/pineapple/juice_upright");
    const Node tipped = jug.sprite("juice tipped", "cake/pineapple/juice_tipped").inactive();
    step.JugTigeltLayer = tipped;
    // The stream hangs straight down from the spout of the tipped jug.
    const Node spout = tipped.child("spout").at(kSpout).angle(-kTipped);
    const Node stream = pourStream(spout, kJuice, {44, kFall}).order(kStreamOrder).scale(1);
    stream.animate(Clip{0.24f}.stretch({{0, {1, 1}}, {0.12f, {1.12f, 1}}, {0.24f, {1, 1}}}).loop());
    step.PineAppleParticle = spout.particles("drops", drips()).order(kStreamOrder);

    // The jug takes the tap on its front, which nothing covers, and a press anywhere on it through its collider.
    const Node front = jug.image("front", "cake/pineapple/jug_front").with<Button>();
    front.onClick(step, &PineAppleDrop::FlourBtnClickFun);
    const Node area = jug.child("press area").box2D({300, 380}, {0, 0});
    step.MouseBtnWithBoxCollider = Ref<MouseBtnWithBoxCollider>(&area.add<MouseBtnWithBoxCollider>());
    step.Dragobejct = jug.sprite("ready", "common/touch_ring").scale(2.6f).order(kJugOrder - 1).inactive();
    step.FlourIndicator = tapHand(jug, "cake/say_pour_the_juice").at(20, -20).inactive();
    step.LiquidDropclip = jug.sound("cake/juice_pouring");
    step.ToolFinash = jug.sound("common/success");
}

/// A pineapple at each end of the worktop, behind the plate's place.
void addPineapples(Node work) {
    const Node big =
        work.sprite("pineapple", "cake/pineapple/pineapple").at(-400, -250).scale(0.8f).order(kPlateOrder - 1);
    groundShadow(big, 200).at(0, -170).order(kPlateOrder - 2);
    const Node small = work.sprite("small pineapple", "cake/pineapple/pineapple").at(410, -290).scale(0.6f).angle(10);
    groundShadow(small.order(kPlateOrder - 1), 180).at(0, -170).order(kPlateOrder - 2);
}

}  // namespace

void buildPineAppleLvl5(Stage& stage) {
    const CakeFrame frame = cakeFrame(stage, kCakeKitchen, kNewLevel);
    dressKitchen(frame.ui, {{"cake/dressing/cookie_jar", kFarLeft}, {"cake/dressing/flowers", kFarRight}});
    frame.ui.child("level").add<Lvl5Controller>().ScaneName = std::string(PineAppleDrop::kNextScene);
    const Node work = frame.ui.child("work");
    const Node stepObject = work.child("pineapple step").inactive();
    auto& step = stepObject.add<PineAppleDrop>();
    addPineapples(work);
    addPlate(work, step);
    addJug(work, step);
    step.canInter = true;
    stepObject->setActive(true);
    designOrderCard(frame.ui, frame.design);
}

}  // namespace pipkin

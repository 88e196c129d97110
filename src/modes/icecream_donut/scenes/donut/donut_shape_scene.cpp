/*
 * Sets the table on which dough is rolled, cut into rings and moved to a tray, and fills in the
 * fields and lists that the controller, Scene_Shape, works from. buildDonutShapeScene wires the
 * frame's buttons and then calls buildShapeTable with the landscape layout; the table takes its
 * positions and sound names from that layout. The pieces are built in a fixed order, because the
 * molds come last and use the tray's parent, the cutter and the hint loop. The controller's lists
 * go by index, so the order in which they are filled is part of their meaning.
 */
#include "core/props/props.h"
#include "core/props/ticklish.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/donut/donut_shape.h"
#include "modes/icecream_donut/icecream_donut_mode.h"
#include "modes/icecream_donut/kit/donut_drag.h"
#include "modes/icecream_donut/scenes/donut/shape_table.h"
#include "monetization/funnel.h"

namespace pipkin {
namespace {

using namespace Donuts;

/// Puts the controller's places for the pin and the cutter above and beside the board, and the tray on the right.
/// The pin and the cutter wait out of sight above the tallest view until they are called down.
constexpr ShapeTableLayout kLandscape{.origin = {-3.7f, -1.6f},
                                      .doughAt = {-0.55f, 0.3f},
                                      .trayAt = {10.25f, 0.55f},
                                      .toolsWaitY = 10.6f,
                                      .pinRest = Scene_Shape::kPinRest,
                                      .cutterRest = Scene_Shape::kCutterRest,
                                      .strokeDepth = 2.3f,
                                      .sounds = "donut/",
                                      .lines = "donut/say_"};
// The molds lie three across and two down on the dough, but the finished rings two across and
// three down on the tray, hence two spacings.
constexpr Vec2 kMoldSpacing{2.75f, 2.8f}, kTraySpacing{2.44f, 2.45f};
/// On the dough of a ring, below its hole.
constexpr Vec2 kRingGrip{0, -70};

// Back to front. kMold follows kHole as 9, so a mold's guide and ring are drawn over the hole at
// the same spot, and the tools pass over everything else.
enum Order { kBoard, kDough, kHole = 8, kMold, kFlour = 15, kTool = 20 };

// One burst of 12 puffs that starts by itself, so whatever shows the sheet or the hole it belongs
// to need not start the flour too.
ParticleStyle flourPuff(Vec2 area) {
    return {.art = {"common/pour/puff"},
            .colors = {rgb(0xFFFFFF, 0.85f)},
            .burst = 12,
            .area = area,
            .life = {0.4f, 0.7f},
            .speed = {150, 380},
            .drag = 3,
            .scale = {0.4f, 0.8f},
            .endScale = 1.5f,
            .fadeOut = 0.7f,
            .autoPlay = true};
}

/// Makes a thing that is about to be shown arrive with a squash and a sound.
Node arrivesWith(Node thing, Sound sound) {
    return thing.inactive().animate(
        Clip{0.35f}.stretch({{0, {0.94f, 0.84f}}, {0.35f, {1, 1}, Ease::OutBack}}).sound(0, sound));
}

/// A hint that the controller and the drag item find by name, and show by its alpha and its animator.
Node marker(Node parent, std::string_view name, Art art, Clip motion) {
    return parent.sprite(name, art).alpha(0).order(kFlour).animate(motion.loop()).off<Animator>();
}

void halo(Node thing, std::string_view name) {
    marker(thing, name, "donut/shaping/halo", Clip{0.9f}.scale({{0, 0.92f}, {0.45f, 1.04f}, {0.9f, 0.92f}}));
}

void addDough(Scene_Shape& scene, Node table, const ShapeTableLayout& at) {
    table.sprite("board", "donut/shaping/board").at(at.doughAt + Vec2{0.04f, -0.13f}).order(kBoard);
    const Node dough = ticklish(table.child("dough").at(at.doughAt).order(kDough), {620, 420});
    scene.mainRoti = dough.sprite("mainRoti", "donut/mixture/dough").at(0, 0.05f);
    // The drawings count from 1 and the list from 0: "dough_1" becomes RotiArray[0].
    for (int stage = 1; stage <= Scene_Shape::kDoughStages; ++stage) {
        const Node sheet = dough.sprite("sheet", "donut/shaping/dough_" + std::to_string(stage)).at(0, -0.12f);
        sheet.particles("flour", flourPuff({620, 300})).order(kFlour);
        // A sheet starts both inactive and transparent. Its arrival clip changes only the stretch,
        // so its alpha has to be raised as well before it can be seen.
        scene.RotiArray.push_back(arrivesWith(sheet.alpha(0), "common/squish"));
    }
    // Only a strip, so that the pin leaves it and meets it again at every stroke.
    scene.Tray = table.child("Tray").at(at.doughAt).dropZone({900, 20}).off<Collider>();
    scene.belnaCompleteParticles = sparkles(table, 2).at(at.doughAt);
}

void addPin(Scene_Shape& scene, Node table, const ShapeTableLayout& at) {
    // Already at the x of its resting place, so it has only to come straight down.
    const Node pin = table.sprite("Belna", "donut/shaping/pin").at(at.pinRest.x, at.toolsWaitY).order(kTool);
    // The collider starts off, so the pin cannot be touched while it waits. The same holds for the
    // cutter, the tray, the molds and the strip on the dough.
    scene.Belna = pin.box3D({800, 170}).off<Collider>().with<Shape_Collider>();
    // Straight below the pin's rest. In the landscape layout it lies at 0.3 - 2.3 = -2 in the
    // table's units.
    const Node strokeEnd = table.child("stroke end").at(at.pinRest.x, at.doughAt.y - at.strokeDepth);
    const Node hand = dragHand(table, pin, strokeEnd, fmt::format("{}roll_dough", at.lines)).inactive();
    hand.get<HintLoop>().jumpHeight = 0;
    scene.belnaIndicator = hand;
    // The arrow rests at 2.2, the height at which its bobbing starts and ends, so it does not jump
    // when the animator is turned on.
    marker(table, "HandIndication1", "common/arrow_down", Clip{1.2f}.moveY({{0, 2.2f}, {0.6f, 0.6f}, {1.2f, 2.2f}}))
        .at(at.doughAt.x - 3.9f, 2.2f);

    auto& drag = pin.add<Drag_1>();
    drag.scene = scene;
    drag.isBelna = true;
    drag.indicator = hand;
}

// Takes a thing that already has its box or drop zone, since the collider is switched off here.
// Call it after box3D() or dropZone().
void addContactRules(Node thing) {
    auto& funnel = thing.off<Collider>().with<Shape_Collider>().add<DepthFunnel>();
    funnel.parentScene = Events::Donut;
    funnel.sceneName = Events::DonutShape;
}

Node addCutter(Node table, const ShapeTableLayout& at) {
    const std::string turning = fmt::format("{}cutter_turning", at.sounds);
    const Node cutter = table.sprite("Shape_Cutter", "donut/shaping/cutter").at(at.cutterRest.x, at.toolsWaitY);
    addContactRules(cutter.order(kTool).box3D({240, 240}).audio(turning));
    halo(cutter, "HandIndication2");
    // Made paused: the cutter pulses between its own size and 1.08 only once something resumes
    // this motion.
    motion(cutter, TweenRegistry::DonutMotion).scale(1.08f, 0.5f).ease(Ease::InOutSine).pingPong().pause();
    return cutter;
}

void addTray(Scene_Shape& scene, Node table, const ShapeTableLayout& at) {
    const Node tray = table.sprite("Tray2", "donut/shaping/tray").at(at.trayAt).dropZone({440, 800});
    addContactRules(ticklish(tray, {540, 800}));
    // Stands at the table's own origin, so addMold can place the ring shadows under it with the
    // same coordinates as the tray. It has to exist before the first mold is added.
    scene.trayParent = table.child("trayParent");
    scene.trayParticles = sparkles(table);
}

/// The mold's own picture is the dotted guide; the ring that is cut there is its first child.
void addMold(Scene_Shape& scene, Node table, Node cutter, int index, const ShapeTableLayout& at) {
    // Indices 0 to 2 fill the upper row from the left and 3 to 5 the lower. Mold 4 is in the
    // middle column: {-0.55, 0.3 - 1.4} = {-0.55, -1.1} in landscape.
    const Vec2 onDough = at.doughAt + kMoldSpacing * Vec2{index % 3 - 1, index < 3 ? 0.5f : -0.5f};
    // Even indices go left and odd right, and each pair moves a row down. Mold 4 goes to {10.25 -
    // 1.22, 0.55 + 0.11 - 2.45} = {9.03, -1.79}.
    const Vec2 onTray = at.trayAt + Vec2{0, 0.11f} + kTraySpacing * Vec2{index % 2 == 0 ? -0.5f : 0.5f, 1 - index / 2};

    const Node mold = table.sprite("BakeMold" + std::to_string(index + 1), "donut/shaping/guide");
    mold.at(onDough).order(kMold).alpha(0).box3D({220, 220}).off<Collider>();
    // Has to be made before the flash and the halo, or it would no longer be the first child.
    const Node ring = mold.sprite("ring", "donut/shaping/ring").alpha(0);
    ring.add<Grip>().offset = kRingGrip;
    mold.sprite("flash", "donut/shaping/halo").alpha(0);
    if (index == 0) halo(mold, "HandIndication3");

    // A child of the table and not of the mold, so it stays in the dough whatever happens to the
    // mold and its ring.
    const Node hole = table.sprite("hole", "donut/shaping/hole").at(onDough).order(kHole);
    hole.particles("flour", flourPuff({120, 120}));
    const Node place = Node(scene.trayParent).sprite("place", "donut/shaping/ring_shadow").at(onTray).order(kHole);
    scene.DonutMaskArray.push_back(arrivesWith(hole, "common/pop"));
    scene.Positions.push_back(arrivesWith(place, "common/plop"));
    // Each mold adds two hints, and the two lists must keep step: at 2 * index the cutter goes to
    // the mold, at 2 * index + 1 the ring goes to its place. Mold 2 therefore owns entries 4 and
    // 5. DonutMaskArray and Positions get one entry for each mold.
    scene.hints->indicatorItems.insert(scene.hints->indicatorItems.end(), {cutter, ring});
    scene.indicatorTargetPositions.insert(scene.indicatorTargetPositions.end(), {mold, place});
}

void addSounds(Scene_Shape& scene, Node sounds, const ShapeTableLayout& at) {
    constexpr int kLines = 5;
    sounds.child("DragSound").audio("common/whoosh");
    sounds.child("BelnaSound").audio(fmt::format("{}pin_rolling", at.sounds));
    sounds.child("MouseDownSound").audio("common/pick_up");
    for (int i = 0; i < Scene_Shape::kVoices; ++i) {
        // The voices are numbered straight on, but the five recorded lines repeat: a sixth voice
        // would speak "ring_1" again.
        sounds.child("VoiceSound" + std::to_string(i + 1)).audio(fmt::format("{}ring_{}", at.lines, i % kLines + 1));
    }
    scene.cutterPrompt = sounds.sound(fmt::format("{}cut_ring", at.lines));
    scene.donutPrompt = sounds.sound(fmt::format("{}ring_to_tray", at.lines));
    scene.kidsSound = cheers(sounds);
}

void wireFrame(Scene_Shape& scene, const SceneFrame& frame) {
    // Hangs Next from a point that leaves it level with Back at the controller's height.
    const Vec2 corner = frame.next->anchoredPosition();
    // The hook hangs kNextY below the old corner, so the button is back at its old height when its
    // own y is kNextY.
    const Node hook = Node(*frame.next->parent()).child("next hook").anchor(Anchor::TopRight);
    frame.next->setParent(hook.at(corner - Vec2{0, Scene_Shape::kNextY}));
    frame.next.audio("common/whoosh").onClick(scene, &Scene_Shape::nextBtnFun);
    frame.back.onClick(scene, &Scene_Shape::goToBackScene);
    scene.useFrame(frame);

    addOpeningVeil(frame.ui);
}

}  // namespace

void addOpeningVeil(Node ui) {
    const Node veil = ui.colorRect("BlackImageOpen", kScreenCover, rgb(0xFFF8EE));
    // The faded veil stays over the screen, merely transparent, so it must let touches through to
    // the table.
    veil.animate("BlackImageOpen", Clip{0.4f}.fade({{0, 1}, {0.4f, 0}})).get<Graphic>().catchesTouches = false;
}

void buildShapeTable(Scene_Shape& scene, Stage& stage, Node parent, const ShapeTableLayout& at) {
    scene.pinRest = at.pinRest;
    scene.cutterRest = at.cutterRest;
    addSounds(scene, stage.root("sounds"), at);
    const Node table = parent.child("table").at(at.origin);
    addDough(scene, table, at);
    addPin(scene, table, at);
    addTray(scene, table, at);

    const Node cutter = addCutter(table, at);
    // Starts with an empty list, which addMold fills through scene.hints; the loop must therefore
    // be made before the molds.
    scene.hints = addHintLoop(table, {}, cutter);
    for (int i = 0; i < Scene_Shape::kMolds; ++i) addMold(scene, table, cutter, i, at);
}

void buildDonutShapeScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage, "donut/shaping/table");
    stage.marginColour(rgb(0xFFF1F5));
    auto& scene = stage.root("Scene_Shape").add<Scene_Shape>();
    wireFrame(scene, frame);
    buildShapeTable(scene, stage, frame.world, kLandscape);
}

}  // namespace pipkin

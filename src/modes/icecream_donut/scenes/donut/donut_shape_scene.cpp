#include "core/props/props.h"
#include "core/props/ticklish.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/donut/donut_shape.h"
#include "modes/icecream_donut/icecream_donut_mode.h"
#include "modes/icecream_donut/kit/donut_drag.h"
#include "monetization/funnel.h"

namespace pipkin {
namespace {

using namespace Donuts;

/// Puts the controller's places for the pin and the cutter above and beside the board. All else counts from here.
constexpr Vec2 kTableOrigin{-3.7f, -1.6f};
constexpr Vec2 kDoughAt{-0.55f, 0.3f}, kTrayAt{10.25f, 0.55f};
constexpr Vec2 kMoldSpacing{2.75f, 2.8f}, kTraySpacing{2.44f, 2.45f};
/// The pin and the cutter wait here, out of sight above the tallest view, until they are called down.
constexpr float kToolsWaitY = 10.6f;
/// On the dough of a ring, below its hole.
constexpr Vec2 kRingGrip{0, -70};

enum Order { kBoard, kDough, kHole = 8, kMold, kFlour = 15, kTool = 20 };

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

void addDough(Scene_Shape& scene, Node table) {
    table.sprite("board", "donut/shaping/board").at(kDoughAt + Vec2{0.04f, -0.13f}).order(kBoard);
    const Node dough = ticklish(table.child("dough").at(kDoughAt).order(kDough), {620, 420});
    scene.mainRoti = dough.sprite("mainRoti", "donut/mixture/dough").at(0, 0.05f);
    for (int stage = 1; stage <= Scene_Shape::kDoughStages; ++stage) {
        const Node sheet = dough.sprite("sheet", "donut/shaping/dough_" + std::to_string(stage)).at(0, -0.12f);
        sheet.particles("flour", flourPuff({620, 300})).order(kFlour);
        scene.RotiArray.push_back(arrivesWith(sheet.alpha(0), "common/squish"));
    }
    // Only a strip, so that the pin leaves it and meets it again at every stroke.
    scene.Tray = table.child("Tray").at(kDoughAt).dropZone({900, 20}).off<Collider>();
    scene.belnaCompleteParticles = sparkles(table, 2).at(kDoughAt);
}

void addPin(Scene_Shape& scene, Node table) {
    const Node pin = table.sprite("Belna", "donut/shaping/pin").at(Scene_Shape::kPinRest.x, kToolsWaitY).order(kTool);
    scene.Belna = pin.box3D({800, 170}).off<Collider>().with<Shape_Collider>();
    const Node strokeEnd = table.child("stroke end").at(Scene_Shape::kPinRest.x, kDoughAt.y - 2.3f);
    const Node hand = dragHand(table, pin, strokeEnd, "donut/say_roll_dough").inactive();
    hand.get<HintLoop>().jumpHeight = 0;
    scene.belnaIndicator = hand;
    marker(table, "HandIndication1", "common/arrow_down", Clip{1.2f}.moveY({{0, 2.2f}, {0.6f, 0.6f}, {1.2f, 2.2f}}))
        .at(kDoughAt.x - 3.9f, 2.2f);

    auto& drag = pin.add<Drag_1>();
    drag.scene = scene;
    drag.isBelna = true;
    drag.indicator = hand;
}

void addContactRules(Node thing) {
    auto& funnel = thing.off<Collider>().with<Shape_Collider>().add<DepthFunnel>();
    funnel.parentScene = Events::Donut;
    funnel.sceneName = Events::DonutShape;
}

Node addCutter(Node table) {
    const Node cutter =
        table.sprite("Shape_Cutter", "donut/shaping/cutter").at(Scene_Shape::kCutterRest.x, kToolsWaitY);
    addContactRules(cutter.order(kTool).box3D({240, 240}).audio("donut/cutter_turning"));
    halo(cutter, "HandIndication2");
    motion(cutter, TweenRegistry::DonutMotion).scale(1.08f, 0.5f).ease(Ease::InOutSine).pingPong().pause();
    return cutter;
}

void addTray(Scene_Shape& scene, Node table) {
    const Node tray = table.sprite("Tray2", "donut/shaping/tray").at(kTrayAt).dropZone({440, 800});
    addContactRules(ticklish(tray, {540, 800}));
    scene.trayParent = table.child("trayParent");
    scene.trayParticles = sparkles(table);
}

/// The mold's own picture is the dotted guide; the ring that is cut there is its first child.
void addMold(Scene_Shape& scene, Node table, Node cutter, int index) {
    const Vec2 onDough = kDoughAt + kMoldSpacing * Vec2{index % 3 - 1, index < 3 ? 0.5f : -0.5f};
    const Vec2 onTray = kTrayAt + Vec2{0, 0.11f} + kTraySpacing * Vec2{index % 2 == 0 ? -0.5f : 0.5f, 1 - index / 2};

    const Node mold = table.sprite("BakeMold" + std::to_string(index + 1), "donut/shaping/guide");
    mold.at(onDough).order(kMold).alpha(0).box3D({220, 220}).off<Collider>();
    const Node ring = mold.sprite("ring", "donut/shaping/ring").alpha(0);
    ring.add<Grip>().offset = kRingGrip;
    mold.sprite("flash", "donut/shaping/halo").alpha(0);
    if (index == 0) halo(mold, "HandIndication3");

    const Node hole = table.sprite("hole", "donut/shaping/hole").at(onDough).order(kHole);
    hole.particles("flour", flourPuff({120, 120}));
    const Node place = Node(scene.trayParent).sprite("place", "donut/shaping/ring_shadow").at(onTray).order(kHole);
    scene.DonutMaskArray.push_back(arrivesWith(hole, "common/pop"));
    scene.Positions.push_back(arrivesWith(place, "common/plop"));
    scene.hints->indicatorItems.insert(scene.hints->indicatorItems.end(), {cutter, ring});
    scene.indicatorTargetPositions.insert(scene.indicatorTargetPositions.end(), {mold, place});
}

void addSounds(Scene_Shape& scene, Node sounds) {
    constexpr int kLines = 5;
    sounds.child("DragSound").audio("common/whoosh");
    sounds.child("BelnaSound").audio("donut/pin_rolling");
    sounds.child("MouseDownSound").audio("common/pick_up");
    for (int i = 0; i < Scene_Shape::kVoices; ++i) {
        sounds.child("VoiceSound" + std::to_string(i + 1)).audio("donut/say_ring_" + std::to_string(i % kLines + 1));
    }
    scene.cutterPrompt = sounds.sound("donut/say_cut_ring");
    scene.donutPrompt = sounds.sound("donut/say_ring_to_tray");
    scene.kidsSound = cheers(sounds);
}

void wireFrame(Scene_Shape& scene, const SceneFrame& frame) {
    // Hangs Next from a point that leaves it level with Back at the controller's height.
    const Vec2 corner = frame.next->anchoredPosition();
    const Node hook = Node(*frame.next->parent()).child("next hook").anchor(Anchor::TopRight);
    frame.next->setParent(hook.at(corner - Vec2{0, Scene_Shape::kNextY}));
    frame.next.audio("common/whoosh").onClick(scene, &Scene_Shape::nextBtnFun);
    frame.back.onClick(scene, &Scene_Shape::goToBackScene);
    scene.useFrame(frame);

    const Node veil = frame.ui.colorRect("BlackImageOpen", kScreenCover, rgb(0xFFF8EE));
    veil.animate("BlackImageOpen", Clip{0.4f}.fade({{0, 1}, {0.4f, 0}})).get<Graphic>().catchesTouches = false;
}

}  // namespace

void buildDonutShapeScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage, "donut/shaping/table");
    stage.marginColour(rgb(0xFFF1F5));
    const Node table = frame.world.child("table").at(kTableOrigin);
    auto& scene = stage.root("Scene_Shape").add<Scene_Shape>();
    wireFrame(scene, frame);
    addSounds(scene, stage.root("sounds"));
    addDough(scene, table);
    addPin(scene, table);
    addTray(scene, table);

    const Node cutter = addCutter(table);
    scene.hints = addHintLoop(table, {}, cutter);
    for (int i = 0; i < Scene_Shape::kMolds; ++i) addMold(scene, table, cutter, i);
}

}  // namespace pipkin

#include "modes/pasta_pancake/pancake/boil/boil_scene.h"

#include "core/kit/players.h"
#include "core/props/pouring.h"
#include "core/props/props.h"
#include "modes/pasta_pancake/pancake/boil/stove_knob.h"
#include "modes/pasta_pancake/pancake/drag.h"
#include "modes/pasta_pancake/pancake/effects.h"
#include "modes/pasta_pancake/pancake/pancake_scene.h"
#include "modes/pasta_pancake/pancake/pancake_state.h"
#include "modes/pasta_pancake/pancake/scene_switch.h"
#include "modes/pasta_pancake/pancake/steps.h"
#include "monetization/funnel_words.h"
#include "platform/scene_tween.h"

namespace pipkin {
namespace {

// Where things stand, in world units. The pan's origin is the middle of its floor.
constexpr Vec2 kStoveAt{-4.0f, -2.55f};
constexpr Vec2 kKnobAt{-2.0f, -2.85f};
constexpr Vec2 kPanAt{-4.0f, -0.2f};
constexpr Vec2 kPlateAt{5.8f, -1.7f};
constexpr Vec2 kBottleAt{1.4f, -1.1f};
constexpr Vec2 kJugAt{1.7f, -1.45f};
/// Where a tipped tool pours from, from the pan's floor.
constexpr Vec2 kPourAt{1.65f, 2.15f};
/// Each pancake on the plate lies this much higher than the one below.
constexpr float kStackStep = 0.19f;
constexpr int kPancakes = PanCakeeventCall::kCakes;
/// The places of "12 Making" and "14 Decorating" in the scene list, where Back and Next lead.
constexpr int kMakingIndex = 67;
constexpr int kDecoratingIndex = 69;

constexpr Color kBatter = rgb(0xFFE7A8);
constexpr Color kOil = rgb(0xFFD54A);

// The order in which things are drawn.
constexpr int kStoveOrder = 2, kFlameOrder = 3, kPlateOrder = 4, kPanOrder = 5, kOilOrder = 6, kPuddleOrder = 8,
              kCookedOrder = 9, kPanFrontOrder = 12, kPourOrder = 14, kToolOrder = 15;

ParticleStyle batterDrops() {
    return {.art = {"common/particles/dot"},
            .colors = {kBatter, rgb(0xFFDD92)},
            .rate = 26,
            .loop = true,
            .area = {36, 8},
            .life = {1.2f, 1.5f},
            .speed = {40, 90},
            .direction = {255, 285},
            .gravity = 900,
            .scale = {0.8f, 1.2f},
            .fadeOut = 0.05f,
            .hitsColliders = true};
}

ParticleStyle steamPuffs() {
    return {.art = {"pancake/boil/steam"},
            .colors = {rgb(0xFFFFFF).withAlpha(0.7f)},
            .rate = 4,
            .loop = true,
            .area = {260, 30},
            .life = {1.4f, 2},
            .speed = {40, 70},
            .direction = {80, 100},
            .scale = {0.6f, 1},
            .endScale = 1.8f,
            .fadeOut = 0.8f,
            .autoPlay = true};
}

/// Little bubbles that pop up all over the batter while it cooks.
ParticleStyle cookingBubbles() {
    return {.art = {"common/particles/dot"},
            .colors = {rgb(0xFFF6DC), rgb(0xF5C46E)},
            .rate = 14,
            .loop = true,
            .area = {340, 70},
            .life = {0.4f, 0.7f},
            .speed = {5, 20},
            .direction = {80, 100},
            .scale = {0.35f, 0.6f},
            .endScale = 1.6f,
            .fadeOut = 0.3f,
            .autoPlay = true};
}

/// A little bounce that says "me next" when a step's turn comes.
void nudgeWhenItsTurn(Node thing) {
    auto& nudge = thing.add<SceneTween>();
    nudge.kind = SceneTween::Kind::PunchScale;
    nudge.to = {0.12f, 0.12f};
    nudge.seconds = 0.5f;
    nudge.playOnStart = false;
}

void addStep(PanCakemakingScene& scene, Node step, Ref<Object> result = {}) {
    scene.items.push_back(step);
    scene.useableItems.push_back(result);
}

struct Kitchen {
    Stage& stage;
    PanCakemakingScene& scene;
    Node world;
    /// The pan is the scene's drop target and holds what cooks in it.
    Node pan;
    Node plate;
};

/// The pan is two pictures, back and front, and what cooks sorts between them. It is the scene's drop target.
Node addPan(PanCakemakingScene*& scene, Node world) {
    const Node pan = world.sprite("pan", "pancake/boil/pan_back").pivotAt(610, 150).at(kPanAt).order(kPanOrder);
    pan.box2D({600, 180}, {0, -40});
    scene = &pan.add<PanCakemakingScene>();
    pan.sprite("pan front", "pancake/boil/pan_front").pivotAt(610, 150).order(kPanFrontOrder);
    return pan;
}

void addStove(Kitchen& kitchen) {
    groundShadow(kitchen.world, 820).at(kStoveAt + Vec2{0, -1.65f}).order(kStoveOrder - 1);
    kitchen.world.sprite("stove", "pancake/boil/stove").at(kStoveAt).order(kStoveOrder);
    const Node fire = kitchen.world.sprite("fire", "pancake/boil/flame").pivotAt(320, 130).at(kPanAt + Vec2{0, -1.6f});
    fire.order(kFlameOrder)
        .inactive()
        .animate(Clip{0.5f}.stretch({{0, {1, 1}}, {0.25f, {1.03f, 1.15f}}, {0.5f, {1, 1}}}).loop());
    kitchen.scene.Fire = fire;
    const Node knob = kitchen.world.sprite("stove_on_btn", "pancake/boil/knob").at(kKnobAt).order(kStoveOrder + 1);
    knob.box2D({180, 180}).off<BoxCollider2D>().audio("pancake/boil_stove_on");
    knob.add<PanCakeStoveKnob>().hand = tapHand(knob, "pancake/say_boil_stove").angle(20);
    nudgeWhenItsTurn(knob);
    addStep(kitchen.scene, knob);
}

/// A tool that the child carries to the pan, with its hand as its first child and its shadow under it.
Node carriedTool(const Kitchen& kitchen, std::string_view name, Art art, Vec2 home, Sound prompt) {
    const Node tool = kitchen.world.sprite(name, art).at(home).order(kToolOrder).tag("Ingredient").inactive();
    tool.box2D().off<BoxCollider2D>().audio("common/pick_up");
    const Node hand = dragHand(tool, tool, kitchen.pan, prompt).inactive();
    groundShadow(tool, 210).at(0, -1.45f).order(kToolOrder - 1);
    auto& drag = tool.add<PanCakeDrag>();
    drag.is_panCake_boiling = true;
    drag.HandIndicator = hand;
    drag.setEnabled(false);
    nudgeWhenItsTurn(tool);
    return tool;
}

/// A tool tipped over the pan, shown when its tool reaches the pan. Its clip tips it as it appears.
struct Pouring {
    Node holder;
    Clip clip;
};

Pouring tippedTool(const Kitchen& kitchen, std::string_view name, Art art, float angle, float seconds) {
    const Node holder = kitchen.pan.child(name).at(kPourAt).order(kPourOrder).inactive();
    const Node tool = holder.sprite("tool", art).order(kPourOrder);
    Clip clip{seconds};
    clip.on(tool).rotate({{0, 0}, {0.4f, angle, Ease::OutBack}});
    return {holder, std::move(clip)};
}

/// The oil runs down into the pan, whose shine grows until the pan is oiled.
Ref<Collider> addOil(Kitchen& kitchen) {
    const Node sheen = kitchen.pan.sprite("oil", "pancake/boil/oil").order(kOilOrder).alpha(0).box2D({300, 90});
    sheen.add<PanCakeeventCall>().is_panCake_boiling = true;
    const Node bottle =
        carriedTool(kitchen, "Oil_Bottle", "pancake/boil/oil_bottle", kBottleAt, "pancake/say_boil_oil");
    Pouring pouring = tippedTool(kitchen, "oil pouring", "pancake/boil/oil_bottle", 115, 4);
    constexpr Vec2 kMouth{-1.45f, -0.68f};
    const Node stream = pourStream(pouring.holder, kOil, {26, 150}).at(kMouth).order(kPourOrder - 1);
    // What the pan's shine meets; it goes with the tipped bottle once the pan is oiled.
    const Node drip = pouring.holder.child("oil drip").at(kMouth + Vec2{0, -1.4f}).tag("Oil").box2D({80, 80});
    flow(pouring.clip, stream, 0.4f, 4);
    pouring.clip.on(drip).active({{0, false}, {0.6f, true}}).sound(0.4f, "common/pour");
    pouring.holder.animate(pouring.clip);
    addStep(kitchen.scene, bottle, pouring.holder);
    return sheen.get<BoxCollider2D>();
}

/// One pancake's objects: the batter poured into the pan, the tap that flips it, and the golden pancake.
struct Pancake {
    Node batter, flip, cooked;
};

/// The raw batter, which the poured drops fill in; under it the tap that flips it, and the golden side that fades
/// in once it has turned over.
Pancake addPancake(const Kitchen& kitchen, int index) {
    const std::string number = std::to_string(index + 1);
    // Each pancake cooks in a group of its own: the golden side, once done, leaves the batter and the group behind.
    const Node batter = kitchen.stage.root("pancake " + number)
                            .sprite("batter_" + number, "pancake/boil/batter")
                            .at(kPanAt + Vec2{0, 0.05f})
                            .scale(0.97f)
                            .order(kPuddleOrder)
                            .alpha(0)
                            .tag("Ingredient")
                            .inactive()
                            .box2D({460, 200});
    const Node flip = batter.child("Pancake_" + number + "_flip").order(kPuddleOrder + 1).inactive();
    flip.box2D({440, 170}).off<BoxCollider2D>();
    const Node flipHand = tapHand(flip, "pancake/say_boil_flip").inactive();
    flip.add<PanCakeonMouseClick>().hand = flipHand;

    const Node cooked = batter.sprite("Pancake_" + number, "pancake/common/pancake")
                            .scale(1 / 0.97f)
                            .order(kCookedOrder)
                            .alpha(0)
                            .tag("Cake");
    cooked.inactive().box2D({440, 170}).off<BoxCollider2D>().audio("common/pick_up");
    cooked.particles("steam", steamPuffs()).at(0, 0.4f).order(kCookedOrder + 1).inactive();
    cooked.add<PanCakeChangeAlpha>();
    auto& carry = cooked.add<PanCakeDrag>();
    carry.is_panCake_boiling = true;
    carry.HandIndicator = dragHand(cooked, cooked, kitchen.plate, "pancake/say_boil_plate").inactive();
    carry.setEnabled(false);
    nudgeWhenItsTurn(cooked);
    return {batter, flip, cooked};
}

/// The jug tips over the pan and the batter runs in, a drop at a time.
Node addBatterPour(const Kitchen& kitchen, int index, Node batter, const Ref<Collider>& oiled) {
    Pouring pouring = tippedTool(kitchen, "batter pouring " + std::to_string(index + 1), "pancake/boil/jug", 50, 1);
    const Node drops = pouring.holder.particles("drops", batterDrops()).at(-1.24f, -0.39f).order(kPourOrder - 1);
    drops.add<PanCakeparticleCollision>();
    pouring.clip.on(batter).active({{0, true}}).sound(0.3f, "pancake/boil_batter_pour").event(0.4f, [drops] {
        drops.get<ParticleSystem>().play();
    });
    // The pan's shine takes nothing more once the batter goes in: a pancake that lies on it is not one placed.
    if (oiled) pouring.clip.event(0, [oiled] { oiled->setEnabled(false); });
    pouring.holder.animate(pouring.clip);
    return pouring.holder;
}

/// It leaps up, turns over in the air and lands on its golden side, which browns while it sizzles.
Clip flipClip(PanCakemakingScene& scene, const Pancake& pancake) {
    Clip clip{1};
    clip.on(pancake.batter)
        .moveBy({{0, {0, 0}}, {0.45f, {0, 1.6f}, Ease::OutQuad}, {0.9f, {0, 0}, Ease::InQuad}})
        .stretch({{0.15f, {1, 1}}, {0.45f, {1, 0.05f}}, {0.75f, {1, 1}}})
        .on(pancake.cooked)
        .active({{0.45f, true}})
        .sound(0, "common/whoosh")
        .sound(0.9f, "common/plop")
        .event(1, call(&scene, &PanCakemakingScene::UseItem));
    return clip;
}

Node addSizzle(const Kitchen& kitchen, int index) {
    const Node sizzle = kitchen.pan.child("sizzle " + std::to_string(index + 1)).inactive();
    sizzle.particles("bubbles", cookingBubbles()).at(0, 0.05f).order(kCookedOrder + 1);
    sizzle.loopingSound("common/sizzle", 0.7f);
    return sizzle;
}

void addPancakes(Kitchen& kitchen, const Ref<Collider>& oiled) {
    for (int index = 0; index < kPancakes; ++index) {
        const Pancake pancake = addPancake(kitchen, index);
        const Node pour = addBatterPour(kitchen, index, pancake.batter, index == 0 ? oiled : Ref<Collider>());
        const Node jug = carriedTool(kitchen, "Batter_Jug_" + std::to_string(index + 1), "pancake/boil/jug", kJugAt,
                                     "pancake/say_boil_batter");
        pancake.flip.animate(flipClip(kitchen.scene, pancake)).off<Animator>();
        addStep(kitchen.scene, jug, pour);
        addStep(kitchen.scene, pancake.flip, addSizzle(kitchen, index));
        addStep(kitchen.scene, pancake.cooked);
    }
}

/// The plate, on which the pancakes are stacked one by one; the fourth leads on by itself.
Node addPlate(const SceneFrame& frame) {
    groundShadow(frame.world, 560).at(kPlateAt + Vec2{0, -0.75f}).order(kPlateOrder - 1);
    const Node plate = frame.world.sprite("plate", "pancake/boil/plate").at(kPlateAt).order(kPlateOrder);
    plate.box2D({520, 220});
    auto& stack = plate.add<PanCakeeventCall>();
    stack.is_panCake_boiling = true;
    stack.next = frame.next;
    for (int index = 0; index < kPancakes; ++index) {
        stack.Food.push_back(plate.sprite("stacked " + std::to_string(index + 1), "pancake/common/pancake")
                                 .at(0, 0.2f + kStackStep * float(index))
                                 .order(kPlateOrder + 1 + index)
                                 .inactive());
    }
    return plate;
}

/// What shows while "14 Decorating" loads: a warm panel with the stack of pancakes bobbing on it, over a bar that
/// fills in the panel's time.
Node addLoadingPanel(Stage& stage) {
    // Over the corners' buttons too, so that nothing leads elsewhere while the next scene loads.
    const Node panel = stage.canvas("loading panel")
                           .layer(Layer::Layer5)
                           .order(kClosingOrder)
                           .colorRect("Loading", {1920, 1080}, rgb(0xFFE9C7))
                           .stretch();
    const Node stack = panel.sprite("stack", "pancake/boil/stack").at(0, 60).scale(1.4f);
    stack.add<PanCakeMoveToFro>().DistanceToCover = {0, 30};
    constexpr Vec2 kBarAt{0, -330};
    constexpr float kSeconds = PanCakeloadescene::kPanelSeconds;
    panel.sprite("bar", "pancake/boil/loading_bar").at(kBarAt);
    const Node fill = panel.sprite("fill", "pancake/boil/loading_fill").at(kBarAt).filled(Fill::FromLeft, 0);
    panel.animate(Clip{kSeconds}.on(fill).fill({{0, 0}, {kSeconds - 0.2f, 1, Ease::Linear}}));
    panel->setActive(false);
    return panel;
}

/// Next goes on to the decorating behind the loading panel; it shows from the start once the scene has been played.
void wireNext(Stage& stage, const SceneFrame& frame) {
    const Node next = frame.next;
    next->setActive(true);
    auto& played = next.add<PanCakeiScenePlayed>();
    played.SceneName = "PanCakeBoilingScene";
    auto& report = next.add<PublicEventReport>();
    report.key = Events::PanCakeBoil;
    report.value = Events::Complete;
    auto& leave = next.add<PanCakeloadescene>();
    leave.Loading = addLoadingPanel(stage);
    leave.target = kDecoratingIndex;
    // The fourth pancake presses it too, so a press while the next scene loads neither reports nor loads again.
    next.onClick([played = Ref<PanCakeiScenePlayed>(played), report = Ref<PublicEventReport>(report),
                  leave = Ref<PanCakeloadescene>(leave)] {
        if (leave->pending()) return;
        played->SetScenePreference();
        report->ReportCustomEvent();
        leave->press();
    });
}

/// Back returns to the making of the batter, through the loading scene.
void wireBack(const SceneFrame& frame) {
    auto& back = frame.back.add<PanCakesplash>();
    frame.back.onClick(&playClick).onClick(back, &PanCakesplash::SetLevel, kMakingIndex);
}

}  // namespace

void buildPancakeBoilScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage, "pancake/common/kitchen");
    stage.marginColour(rgb(0xFCE3C4));
    stage.root("PanCakeGameManager").add<PanCakeGameManager>();
    auto& start = stage.root("PublicEventReport").add<PublicEventReport>();
    start.Allow = true;
    start.key = Events::PanCakeBoil;
    start.value = Events::Start;

    PanCakemakingScene* controller = nullptr;
    const Node pan = addPan(controller, frame.world);
    Kitchen kitchen{stage, *controller, frame.world, pan, addPlate(frame)};
    PanCakemakingScene& scene = kitchen.scene;
    scene.is_panCake_boiling = true;
    scene.useFrame(frame);
    scene.nextButton = frame.next;
    scene.Fx = frame.world.sound("common/pop");
    scene.clips = {"common/sizzle", "common/success", "common/pop"};

    addStove(kitchen);
    addPancakes(kitchen, addOil(kitchen));
    wireNext(stage, frame);
    wireBack(frame);
}

}  // namespace pipkin

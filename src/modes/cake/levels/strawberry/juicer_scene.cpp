// The strawberry juicer: a jug on its motor base slides in along the worktop. The child taps its cap off, and a
// pair of hands full of strawberries comes over it; held down, they let the berries go one by one, and the berries
// tumble in and pile up. Milk and sugar pour in, the cap comes back, and a press on the base's button blends it all
// into red juice before the juicer goes.

#include "modes/cake/levels/strawberry/juicer_scene.h"

#include <fmt/format.h>
#include <tuple>

#include "core/props/hands.h"
#include "core/props/pouring.h"
#include "core/props/scene_frame.h"
#include "core/props/sorting.h"
#include "core/props/sparkles.h"
#include "modes/cake/frame/cake_frame.h"
#include "modes/cake/frame/kitchen_dressing.h"
#include "modes/cake/levels/batter/design_order_card.h"
#include "modes/cake/levels/strawberry/juicer_mixture.h"
#include "platform/rigid_body.h"
#include "platform/templates.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

constexpr int kStrawberryDesign = 1;
constexpr std::string_view kNextScene = "Flour";

// In the panel's pixels. The jug stands on its base, its middle here.
constexpr Vec2 kPanelAt{0, -60}, kJugAt{0, -130}, kBaseAt{0, -545};
/// The juicer stands large on the worktop; its hands still clear the banner and the order card.
constexpr float kPanelScale = 1.15f;
/// The inside of the jug, in the jug's pixels: its floor and the inner faces of its walls.
constexpr float kFloor = -255, kWall = 176, kRim = 270;
/// The pile, and the hands' track above it, are drawn at this scale, so that the behaviours' fixed heights and
/// limits land over the jug; the pictures in them are grown back by its inverse.
constexpr float kTrackScale = 0.4f;
/// The pile's own place, by which it shivers while the juicer runs.
constexpr float kPileRest = 330;
/// The hands' anchored places on their track: high out of sight, and over the jug.
/// The hands' picture, whose arms reach up out of sight, stands this far above the point where berries drop out of
/// the palms.
constexpr Vec2 kHandsArt{480, 700};
constexpr float kHandsLift = 310;
constexpr Vec2 kHandsAway{75, 4900}, kHandsOver{75, strawberryMixture::kDropHeight};
/// The milk bottle and the sugar jar wait off the sides and come in over the jug.
constexpr float kMilkAway = 736, kSugarAway = -670, kToolsY = 230;
/// The cap rests this far above its holder when it is on the jug; the cap flies off above the view.
constexpr float kCapOn = 938, kCapGone = 2500;
/// The milk's surface, as it has risen, lies at this height of its holder.
constexpr float kMilkRisen = -75;
/// The top of the milk, and of the juice, in the jug's pixels.
constexpr float kMilkTop = 100;
constexpr Vec2 kMilkSize{360, 360};
/// The jug's masks keep to groups of their own: the milk's, which goes once the milk has risen, and one that
/// stays, for what floats on the milk.
constexpr int kJugMask = 5, kFloatMask = 6;

/// What pours runs in front of the berries and into the milk; the berries that float on the milk sink into it. The
/// sugar jar waits where the order card hangs, and in front of it.
constexpr int kBaseOrder = 10, kJugBackOrder = 12, kBerryOrder = 14, kStreamOrder = 15, kFloatingOrder = 16,
              kMilkOrder = 17, kJuiceOrder = 19, kSwirlOrder = 20, kPiecesOrder = 22, kJugFrontOrder = 24,
              kCapOrder = 26, kHandsOrder = 32, kToolOrder = kUiOrder + 1;

constexpr Color kMilk = rgb(0xFFFCF4), kSugar = rgb(0xFFFFFF);
/// The whole strawberries to drop: their sizes, and how far their round bodies sit off the middle of the drop, so
/// that one landing on another rolls off it and they spread over the jug's floor rather than stack up.
struct BerryKind {
    float size;
    float offCentre;
};
constexpr BerryKind kBerryKinds[] = {{0.95f, -14}, {1.0f, 0}, {1.05f, 14}, {0.9f, 24}, {1.0f, -24}};
/// A berry's round body, in art pixels at size 1.
constexpr float kBerryRadius = 44;

std::vector<std::string> strawberryTemplates() {
    std::vector<std::string> names;
    for (int i = 0; const BerryKind kind : kBerryKinds) {
        std::string name = fmt::format("cake/juicer/strawberry_{}", i++);
        addTemplate(name, [kind](Node parent) {
            const Node berry = parent.child("strawberry").tag(colliderScript::kStrawberryTag).inactive();
            const Vec2 centre{kind.offCentre / kTrackScale, 0};
            berry.sprite("picture", "cake/juicer/berry").at(centre).scale(kind.size / kTrackScale).order(kBerryOrder);
            const float radius = kBerryRadius * kind.size / kTrackScale;
            berry.box2D(Vec2(radius * 2), centre).get<BoxCollider2D>().takesPress = false;
            auto& body = berry.add<RigidBody2D>();
            body.radius = radius;
            body.center = centre;
            body.friction = 0.5f;
            body.bounciness = 0.25f;
            return berry;
        });
        names.push_back(std::move(name));
    }
    return names;
}

/// A wall or floor of the jug that the berries meet.
void wall(Node jug, std::string_view name, Vec2 at, Vec2 size) {
    auto& body = jug.child(name).at(at).add<RigidBody2D>();
    body.motion = RigidBody2D::Motion::Static;
    body.shape = RigidBody2D::Shape::Box;
    body.size = size;
}

/// The motor base, with its button and the button's hint.
void addBase(Node panel, strawberryMixture& juicer) {
    const Node base = panel.child("juicer base").at(kBaseAt);
    groundShadow(base, 540).at(0, -120);
    base.sprite("base", "cake/juicer/base").order(kBaseOrder);
    const Node button = base.image("juicer button", "cake/juicer/button").at(0, -20).order(kBaseOrder + 1);
    button.with<Button>().off<Button>().onClick(juicer, &strawberryMixture::jugButtonFun);
    juicer.JugButton = button.get<Button>();
    juicer.MachineIndi = tapHand(button, "cake/say_press_the_juicer").at(10, -20).inactive();
}

/// The jug's glass, walls, counting trigger and cap. Returns the jug.
Node addJug(Node panel, strawberryMixture& juicer) {
    const Node jug = panel.child("jug").at(kJugAt);
    jug.sprite("jug back", "cake/juicer/jug_back").order(kJugBackOrder);
    jug.sprite("jug front", "cake/juicer/jug_front").order(kJugFrontOrder);
    wall(jug, "floor", {0, kFloor - 20}, {2 * kWall + 80, 40});
    wall(jug, "left wall", {-kWall - 20, 0}, {40, 2 * kRim});
    wall(jug, "right wall", {kWall + 20, 0}, {40, 2 * kRim});
    const Node inside = jug.child("inside").at(0, (kFloor + kRim) / 2).box2D({2 * kWall, kRim - kFloor});
    inside.get<BoxCollider2D>().takesPress = false;
    inside.with<colliderScript>();

    const Node holder = jug.child("cap holder").at(0, kRim + 40 - kCapOn);
    const Node cap = holder.child("cap").at(0, kCapOn);
    juicer.jugCap = cap;
    const Node lid = cap.image("lid", "cake/juicer/cap").order(kCapOrder);
    lid.with<Button>().off<Button>().onClick(juicer, &strawberryMixture::CapOpenFun);
    juicer.CapOpenBtn = lid.get<Button>();
    juicer.CapIndicator = tapHand(cap, "cake/say_open_the_jug").at(40, -10).inactive();
    Clip off{0.8f};
    off.move({{0, {0, kCapOn}}, {0.2f, {0, kCapOn + 60}, Ease::OutQuad}, {0.8f, {0, kCapGone}, Ease::InQuad}})
        .sound(0, "cake/juicer_cap_pop");
    juicer.CapAnim = cap.animate(off).off<Animator>().get<Animator>();
    juicer.FinishParticele = sparkles(jug, 1.8f).at(0, 40);
    juicer.jugShakingAnim =
        jug.animate(Clip{0.2f}.rotate({{0, 0}, {0.05f, 2}, {0.15f, -2}, {0.2f, 0}}).loop()).off<Animator>();
    return jug;
}

/// Where the dropped berries go; it fades in the milk and spins in the blending.
void addPile(Node jug, strawberryMixture& juicer) {
    const Node holder = jug.child("pile holder").at(0, kFloor - kPileRest);
    const Node pile = holder.child("strawberries").at(0, kPileRest).scale(kTrackScale).with<CanvasGroup>();
    juicer.strawberryParent = juicer.cuttingFruitsObj = juicer.cuttingFruitsObjRect = pile;
    juicer.strawberryPieces = strawberryTemplates();
    juicer.StrabryDropClip = "cake/juicer_berry_plop";
}

/// The milk that rises inside the jug's mask, and the milk that stays once it has risen.
void addMilkLayers(Node jug, strawberryMixture& juicer) {
    const float inside = (kFloor + kRim) / 2;
    juicer.spriteMaskMilk = jug.spriteMask("milk mask", "cake/juicer/inside", kJugMask).at(0, inside);
    jug.spriteMask("floating mask", "cake/juicer/inside", kFloatMask).at(0, inside);
    const Node holder = jug.child("milk holder").at(0, kMilkTop - kMilkSize.y / 2 - kMilkRisen);
    const Node milk = holder.sprite("milk", "cake/juicer/milk").at(0, kMilkRisen - kMilkSize.y - 50).alpha(0);
    milk.order(kMilkOrder + 1).hidden();
    juicer.whiteLayerMilk = milk;
    // A few berries bob up on the milk as it rises.
    constexpr Vec3 kFloating[] = {{-105, 178, -25}, {-5, 186, 10}, {100, 176, 35}};
    for (const Vec3 berry : kFloating) {
        milk.sprite("floating", "cake/juicer/berry")
            .at(berry.x, berry.y)
            .angle(berry.z)
            .scale(0.7f)
            .order(kFloatingOrder)
            .masked(Masking::Inside, kFloatMask);
    }
    juicer.visibleInsideMaskLayer =
        milk.sprite("rising milk", "cake/juicer/milk").alpha(0.85f).order(kMilkOrder).masked(Masking::Inside, kJugMask);
}

/// The swirl and the berry pieces that whirl in it, and the red juice under it.
void addBlend(Node jug, strawberryMixture& juicer) {
    const Vec2 at{0, kMilkTop - kMilkSize.y / 2};
    juicer.redLayer = jug.sprite("juice", "cake/juicer/juice").at(at).order(kJuiceOrder).alpha(0);
    const Node swirl = jug.child("swirl").at(at).inactive();
    const Node mixing = swirl.child("mixing").with<CanvasGroup>();
    mixing.get<CanvasGroup>().alpha = 0;
    juicer.mixingLayerAnim_sprite = mixing;
    mixing.sprite("mixing milk", "cake/juicer/juice").tint(rgb(0xFFD0DA)).order(kSwirlOrder);
    const Node spiral = mixing.sprite("spiral", "cake/juicer/swirl").at(0, 10).order(kSwirlOrder + 1);
    Clip turning{0.6f};
    turning.on(spiral).rotate({{0, 0}, {0.6f, -360}}).loop();
    juicer.mixingLayerAnim = swirl.animate(turning).off<Animator>();
    const Node pieces = swirl.child("pieces").at(0, 40);
    constexpr Vec2 kPieces[] = {{-90, 40}, {80, 70}, {-20, -60}, {110, -40}, {-110, -70}};
    for (int i = 0; const Vec2 place : kPieces) {
        pieces.sprite("piece", "cake/juicer/berry").at(place).scale(0.55f).angle(float(i++ * 70 - 140));
    }
    pieces->order = kPiecesOrder;
    juicer.cuttingFruitsObj2 = pieces;
}

/// The hands with strawberries, high above until the cap is off; held, they drop them, and they slide sideways.
void addHands(Node panel, strawberryMixture& juicer) {
    const Node track = panel.child("hands track").at(kJugAt.x, kJugAt.y + kFloor).scale(kTrackScale);
    const Node hands = track.child("hands").at(kHandsAway).inactive();
    juicer.StrawberryHoldsHands = hands;
    juicer.HandInitialPostion = kHandsAway;
    juicer.HandsTargetPosition = kHandsOver;
    juicer.xValueOfStarbry = kHandsOver.x;
    const Node picture = hands.image("strawberry hands", "cake/juicer/hands").scale(1 / kTrackScale);
    picture.at(0, kHandsLift / kTrackScale).order(kHandsOrder);
    picture.with<Button>().off<Button>();
    picture.onPress(juicer, &strawberryMixture::strawberryFallingBtn_Press);
    picture.onRelease(juicer, &strawberryMixture::strawberryFallingBtn_Release);
    juicer.strawberryFallingBtn = picture.get<Button>();
    juicer.Indicator = holdHand(picture, "cake/say_hold_the_berries").at(0, -230).inactive();
    hands.box2D(kHandsArt / kTrackScale, {0, kHandsLift / kTrackScale});
    auto& drag = hands.add<OnDragScripts>();
    drag.StrawberryHoldsHands = hands;
    drag.strawberry = juicer;
}

ParticleStyle milkStream() {
    return {.art = {"cake/juicer/milk_drop"},
            .colors = {kMilk},
            .rate = 240,
            .loop = true,
            .area = {6, 4},
            .life = {0.8f, 0.85f},
            .speed = {200, 240},
            .direction = {268, 272},
            .gravity = 1500,
            .scale = {1.3f, 1.5f},
            .fadeOut = 0.1f};
}

/// How a tool that pours into the jug looks and sounds.
struct PouringTool {
    std::string_view name;
    Art art;
    /// Where it waits off the side, and how far above its turning point its picture's middle lies.
    float away, pivotDrop;
    Sound prompt;
    Vec2 streamAt;
    ParticleStyle stream;
    Sound pouring;
};

/// A tool that waits off one side and tips over the jug about a point low in its picture: the tool, its button and
/// hint, its stream and its pouring loop.
std::tuple<Ref<Object>, Ref<Button>, Ref<Object>, Ref<ParticleSystem>, Ref<AudioSource>> addTool(
    Node panel, const PouringTool& look, strawberryMixture& juicer, void (strawberryMixture::*tapped)()) {
    const Node tool = panel.child(look.name).at(look.away, kToolsY).order(kToolOrder).inactive();
    const Node picture = tool.image(fmt::format("{} picture", look.name), look.art).at(0, look.pivotDrop);
    picture.with<Button>().off<Button>().onClick(juicer, tapped);
    const Node hand = tapHand(picture, look.prompt).at(0, -40).inactive();
    const Node stream = panel.particles(fmt::format("{} stream", look.name), look.stream).at(look.streamAt);
    return {tool, picture.get<Button>(), hand, stream.order(kStreamOrder), tool.loopingSound(look.pouring)};
}

void addMilk(Node panel, strawberryMixture& juicer) {
    const PouringTool bottle{"milk bottle", "cake/juicer/milk_bottle", kMilkAway,
                             110,           "cake/say_pour_the_milk",  {80, 290},
                             milkStream(),  "cake/juicer_milk_pouring"};
    std::tie(juicer.milkObj, juicer.milkButton, juicer.IndicatorMalik, juicer.milkParticles, juicer.MalikDropClip) =
        addTool(panel, bottle, juicer, &strawberryMixture::milkBtnFun);
}

void addSugar(Node panel, strawberryMixture& juicer) {
    const PouringTool jar{"sugar jar",
                          "cake/juicer/sugar_jar",
                          kSugarAway,
                          90,
                          "cake/say_pour_the_sugar",
                          {-20, 270},
                          fallingGrains(kSugar, 520),
                          "cake/juicer_sugar_pouring"};
    std::tie(juicer.sugarObj, juicer.sugarButton, juicer.IndicatorSuger, juicer.sugarParticles, juicer.SurgerDropClip) =
        addTool(panel, jar, juicer, &strawberryMixture::sugarButtonFun);
    // The sugar heaps up on the milk where it falls, from when the jar has tipped until it is upright again.
    const Node heap =
        Node(juicer.whiteLayerMilk).sprite("sugar on the milk", "cake/juicer/sugar_heap").at(-20, 176).scale(0);
    heap.order(kMilkOrder + 2).masked(Masking::Inside, kFloatMask);
    Node(juicer.sugarButton->object()).onClick([heap = Ref<Object>(heap)] {
        tween(*heap).scale(1, 1.6f).delay(0.7f).ease(Ease::OutQuad);
    });
}

}  // namespace

void buildStrawberryJuicer(Stage& stage) {
    const CakeFrame frame = cakeFrame(stage, kCakeKitchen, kStrawberryDesign);
    dressKitchen(frame.ui, {{"cake/dressing/crock", kBackLeft},
                            {"cake/dressing/teapot", kBackRight},
                            {"cake/dressing/plant", kFarLeft},
                            {"cake/dressing/flowers", kFarRight}});
    const Node panel = frame.ui.child("juicer").at(kPanelAt).scale(kPanelScale);
    auto& juicer = frame.ui.child("juicer step").add<strawberryMixture>();
    juicer.Juicer = panel;
    juicer.JuicerInitialValue = kPanelAt;
    juicer.SceneName = kNextScene;

    addBase(panel, juicer);
    const Node jug = addJug(panel, juicer);
    addPile(jug, juicer);
    addMilkLayers(jug, juicer);
    addBlend(jug, juicer);
    addHands(panel, juicer);
    addMilk(panel, juicer);
    addSugar(panel, juicer);
    juicer.JusiceShakeClip = panel.loopingSound("cake/juicer_blending");
    juicer.ToolFinishClip = "common/success";
    designOrderCard(frame.ui, kStrawberryDesign);
}

}  // namespace pipkin

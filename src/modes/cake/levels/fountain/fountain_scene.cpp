// The fountain cake's fountain: a jug of the melted chocolate, or vanilla, comes in over the dry fountain on the
// worktop. A tap tips it; its stream lands on the crown, and the fountain fills from the top tier down to its pool
// and runs on, glinting and dripping, while the jug goes back. Then the level goes on to its batter.

#include "modes/cake/levels/fountain/fountain_scene.h"

#include <cmath>

#include <fmt/format.h>

#include "core/props/hands.h"
#include "core/props/pouring.h"
#include "core/props/sparkles.h"
#include "modes/cake/frame/cake_frame.h"
#include "modes/cake/frame/kitchen_dressing.h"
#include "modes/cake/levels/fountain/fountain_flavour.h"
#include "modes/cake/levels/fountain/fountain_order_card.h"
#include "modes/cake/levels/fountain/fountain_parts.h"
#include "modes/cake/levels/fountain/fountain_pour.h"
#include "modes/cake/levels/fountain/lvl2_controller.h"
#include "platform/animator.h"

namespace pipkin {
namespace {

constexpr int kFountainDesign = 2;
constexpr std::string_view kNextScene = "Flour";

/// The fountain stands on the worktop, a little left of the middle, so that the jug pours onto it from the right.
constexpr Vec2 kFountainAt{-60, -250};
constexpr float kFountainScale = 1.2f;
/// The jug waits past the right edge of the widest screen, and pours with its lip this high over the crown.
constexpr float kJugAwayX = 1300, kFall = 170;
/// The jug's picture is drawn this much larger than the jug's own scale.
constexpr float kJugArtScale = 1.35f;

constexpr int kFountainOrder = 10, kRunningOrder = 18, kStreamOrder = 19, kJugOrder = 30;
constexpr int kFlavours = 2;

/// The fill: the stream runs while the jug is tipped, and the tiers fill in turn from the top, each with a plop;
/// the jug's content is lower when it stands up again.
constexpr float kPourEnds = 3.65f;
constexpr float kTierStarts[kFountainFlows] = {0.1f, 0.8f, 1.5f, 2.3f};
constexpr float kTierSeconds = 0.9f;
constexpr float kFillSeconds = 4;
/// The running curtains swell a little in turn, as a sheet of chocolate does.
constexpr float kRippleSeconds = 1.6f;
constexpr float kRipplePeaks[kFountainFlows] = {0.4f, 0.8f, 1.2f, 0.6f};

struct Placed {
    Fountain fountain;
    Jug jug;
    /// The stream of each flavour, under its splashes on the crown.
    std::vector<Node> streams;
};

Vec2 turned(Vec2 v, float degrees) {
    const float a = toRadians(degrees);
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

Vec2 crown() {
    return kFountainAt + Fountain::kCrown * kFountainScale;
}

/// Where the jug stands to pour: its lip, once tipped, over the crown.
Vec2 jugOver() {
    const Vec2 lip = Jug::kSpout * (CholateDrop::kWaitingScale * kJugArtScale);
    return crown() + Vec2{0, kFall} - turned(lip, CholateDrop::kPouringAngle);
}

/// Glints sliding down a curtain from its rim, for as long as the fountain runs. Lengths are the fountain's pixels.
ParticleStyle glints(Color sheen, float halfWidth, float height) {
    constexpr float kSpeed = 80;
    const float fall = height * kFountainScale;
    return {.art = {"cake/fountain/fountain_shine"},
            .colors = {sheen.withAlpha(0.85f)},
            .rate = halfWidth / 30,
            .loop = true,
            .area = {halfWidth * 1.4f * kFountainScale, 6},
            .life = {fall / kSpeed * 0.7f, fall / kSpeed},
            .speed = {kSpeed * 0.9f, kSpeed * 1.1f},
            .direction = {265, 275},
            .scale = {0.8f, 1.2f},
            .fadeOut = 0.5f,
            .autoPlay = true};
}

/// The fountain's running flow in one flavour: glints on each curtain, each under the tier below, and drips in
/// the pool.
Node runningFlow(Node fountain, int flavour) {
    const Node flow = fountain.child(fmt::format("running {}", flavour)).inactive();
    const Color sheen = fountainSheen(flavour);
    for (int tier = 0; tier + 1 < kFountainFlows; ++tier) {
        const auto i = std::size_t(tier);
        // They fade out before the chocolate of the tier below.
        const float height = Fountain::kRims[i].y - Fountain::kRims[i + 1].y - 40;
        flow.particles(fmt::format("glints {}", tier + 1), glints(sheen, Fountain::kHalfWidths[i], height))
            .at(Fountain::kRims[i] - Vec2{0, 8})
            .order(kFountainOrder + 2 + tier);
    }
    ParticleStyle drips = splashes(fountainChocolate(flavour));
    drips.rate = 8;
    drips.area = {400, 10};
    drips.speed = {120, 220};
    drips.scale = {0.35f, 0.6f};
    drips.autoPlay = true;
    flow.particles("drips", drips).at(Fountain::kRims[3] + Vec2{0, 30}).order(kRunningOrder);
    return flow;
}

Clip fillClip(const Placed& placed) {
    Clip fill{kFillSeconds};
    for (int tier = 0; tier < kFountainFlows; ++tier) {
        const float from = kTierStarts[tier], to = from + kTierSeconds;
        const Vec2 start = tier + 1 == kFountainFlows ? Vec2{0.6f, 0} : Vec2{1, 0};
        fill.on(placed.fountain.flows[std::size_t(tier)])
            .stretch({{from, start}, {to, {1, 1}, Ease::OutQuad}})
            .fade({{from, 0}, {from + 0.2f, 1}});
        fill.sound(from, "common/plop", 0.7f);
    }
    for (const Node& stream : placed.streams) flow(fill, stream, 0, kPourEnds);
    for (const Node& content : placed.jug.upright) fill.on(content).stretch({{0, {1, 1}}, {kPourEnds, {1, 0.35f}}});
    return fill.sound(kTierStarts[3] + kTierSeconds, "cake/say_fountain_flows").then("running");
}

Clip runningClip(const Placed& placed) {
    Clip running{kRippleSeconds};
    for (int tier = 0; tier < kFountainFlows; ++tier) {
        const Vec2 swell = tier + 1 == kFountainFlows ? Vec2{1.01f, 0.97f} : Vec2{1.015f, 1.035f};
        running.on(placed.fountain.flows[std::size_t(tier)])
            .stretch(
                {{0, {1, 1}}, {kRipplePeaks[tier], swell, Ease::InOutSine}, {kRippleSeconds, {1, 1}, Ease::InOutSine}});
    }
    return running.loop();
}

/// The stream of each flavour hangs from the tipped jug's lip onto the crown, where it splashes.
std::vector<Node> addStreams(Node pour, CholateDrop& step) {
    std::vector<Node> streams;
    for (int flavour = 0; flavour < kFlavours; ++flavour) {
        const Color colour = fountainChocolate(flavour);
        ParticleStyle splash = splashes(colour);
        splash.scale = {0.5f, 0.8f};
        const Node landing =
            pour.particles(fmt::format("stream {}", flavour), splash).at(crown()).order(kStreamOrder).inactive();
        streams.push_back(pourStream(landing, colour, {44, kFall + 20}).at(0, kFall));
        (flavour == 0 ? step.CholateParticle : step.CholateParticleV) = landing.get<ParticleSystem>();
    }
    return streams;
}

void addJug(Node pour, CholateDrop& step, const Jug& jug) {
    const Node root = jug.root;
    root.at(kJugAwayX, jugOver().y).scale(CholateDrop::kWaitingScale);
    step.FlourMoveTransform = root;
    step.FlourInitialPos = {kJugAwayX, jugOver().y};
    step.FlourTargetPos = jugOver();
    step.JugChildRotate = Node(jug.body).scale(kJugArtScale);
    step.Juglayer = jug.upright[0];
    step.JuglayerV = jug.upright[1];
    step.JugTigeltLayer = jug.tipped[0];
    step.JugTigeltLayerV = jug.tipped[1];
    step.Dragobejct = jug.body.sprite("ready", "common/touch_ring").at(0, -40).scale(3).order(kJugOrder - 1).inactive();
    jug.body.with<Button>().onClick(step, &CholateDrop::FlourBtnClickFun).off<Button>();
    step.Flourbtn = jug.body.get<Button>();
    step.FlourIndicator = tapHand(root, "cake/say_tap_the_jug").at(-10, -70).inactive();
    step.TapParticele = sparkles(root, 0.8f).get<ParticleSystem>();
    step.TabClip = pour.sound("common/tap");
    step.WaterDropclip = pour.loopingSound("cake/chocolate_pouring");
}

}  // namespace

void buildCholateToFontain(Stage& stage) {
    const CakeFrame frame = cakeFrame(stage, kCakeKitchen, kFountainDesign);
    dressKitchen(frame.ui, {{"cake/dressing/plant", kFarLeft}, {"cake/dressing/cookie_jar", kFarRight}});
    const Node pour = frame.ui.child("pour");
    auto& controller = pour.child("level controller").add<Lvl2Controller>();
    controller.ScaneName = kNextScene;

    const Node stepObject = pour.child("fountain step").inactive();
    auto& step = stepObject.add<CholateDrop>();
    step.canInter = true;
    const int flavour = fountainFlavour() == 0 ? 0 : 1;
    Placed placed{placeFountain(pour, "fountain", kFountainOrder), placeJug(pour, "jug", flavour, kJugOrder), {}};
    placed.fountain.root.at(kFountainAt).scale(kFountainScale);
    placed.streams = addStreams(pour, step);
    addJug(pour, step, placed.jug);
    for (int each = 0; each < kFlavours; ++each) step.ParticleHolds.push_back(runningFlow(placed.fountain.root, each));

    pour.animate("fill", fillClip(placed)).animate("running", runningClip(placed)).off<Animator>();
    step.FountainScaleUpAnim = pour.get<Animator>();
    const Node party = confetti(frame.ui);
    step.FlourFinishParticle = party.get<ParticleSystem>();
    step.ToolFinash = party.get<AudioSource>();
    stepObject->setActive(true);
    fountainOrderCard(frame.ui);
}

}  // namespace pipkin

#include "modes/cake/levels/fondant/decoration/decoration_scene.h"

#include <fmt/format.h>

#include <cmath>

#include "core/props/paint.h"
#include "core/props/props.h"
#include "core/scene_kit.h"
#include "modes/cake/controller/game_controller.h"
#include "modes/cake/effects/reward_button.h"
#include "modes/cake/frame/cake_frame.h"
#include "modes/cake/levels/fondant/decoration/decoration_lvl3.h"
#include "modes/cake/levels/fondant/fondant_cake.h"
#include "modes/cake/switches/boards.h"

namespace pipkin {
namespace {

constexpr std::string_view kBackdrop = "cake/kitchen/backdrop";
constexpr std::string_view kGameName = "_fondant_cake";

/// The cream is drawn in pink.
constexpr Paint kDrawnCream{0xFF8FB5, 0xF573A1, 0xD14A7E};

struct Flavour {
    Paint cream;
    bool locked = false;
};
constexpr Flavour kFlavours[] = {{kDrawnCream},
                                 {{0xFFD24A, 0xF2B62B, 0xC98A12}},
                                 {{0x9CE8C8, 0x7DD6B0, 0x34A37A}},
                                 {{0x8A4B2A, 0x73391D, 0x582C14}, true}};
/// The cream of each ordered cake, as the order card shows it: the ice cream cake, the rabbit cake and the
/// unicorn cake.
constexpr int kVariantCream[] = {2, 0, 1};

struct Sprinkles {
    std::string_view art;
    bool locked = false;
};
constexpr Sprinkles kSprinkles[] = {{"star"}, {"heart"}, {"dot", true}};

/// The toppers, the first three in the order of the variants they crown.
struct Topper {
    std::string_view art;
    bool locked = false;
};
constexpr Topper kToppers[] = {{"icecream"}, {"bunny"}, {"unicorn"}, {"bear", true}};

Art cream(std::string_view drawing, const Flavour& flavour) {
    return {fmt::format("cake/decoration/{}", drawing), repaint(kDrawnCream, flavour.cream)};
}
Art topper(const Topper& topper) {
    return fmt::format("cake/decoration/piece_{}", topper.art);
}
Art sprinkle(const Sprinkles& sprinkles) {
    return fmt::format("cake/decoration/sprinkle_{}", sprinkles.art);
}

// Where the smoothing left the cake, and the places on it, in the cake's own pixels.
constexpr Vec2 kCakeAt{0, -250};
constexpr float kCakeScale = 1.3f;
/// The bands of cream follow the front of the top edge and the foot, round ellipses of these half-widths and
/// heights about these middles.
constexpr Vec2 kTopEdge{0, 232}, kFoot{0, 0};
constexpr Vec2 kTopEdgeRadii{238, 66}, kFootRadii{240, 68};
constexpr float kTopCreamY = 198, kFootCreamY = -35;
constexpr float kTopperY = 350;
/// The cone's nozzle lies this far below its middle.
constexpr float kNozzle = 190;
constexpr float kConeScale = 0.8f;
constexpr float kFillSeconds = 4;
// Draw orders over the canvas's own, from back to front: the cake lies under them all.
constexpr int kCream = kUiOrder + 1, kDrops = kUiOrder + 2, kTopper = kUiOrder + 3, kCone = kUiOrder + 4,
              kBursts = kUiOrder + 5;

struct Cake {
    FondantCake fondant;
    Node root, footCream, topCream, sprinkles, topperHolder;
    std::vector<Node> toppers;
};

/// The cake as the smoothing left it, with room for its cream, sprinkles and topper.
Cake addCake(Node ui) {
    const FondantCake fondant = fondantCake(ui, kCakeAt, kCakeScale);
    coverWholly(fondant);
    const Node root = fondant.root;
    const Node foot = root.sprite("footCream", cream("piping_bottom", kFlavours[0]))
                          .at(0, kFootCreamY)
                          .order(kCream)
                          .filled(Fill::FromLeft, 0);
    const Node top = root.sprite("topCream", cream("piping_top", kFlavours[0]))
                         .at(0, kTopCreamY)
                         .order(kCream)
                         .filled(Fill::FromLeft, 0);
    const Node sprinkles = root.child("TensileHolds").order(kDrops).inactive();
    const Node holder = root.child("topper").at(0, 700).scale(0).order(kTopper);
    std::vector<Node> toppers;
    for (const Topper& each : kToppers)
        toppers.push_back(holder.sprite(each.art, topper(each)).scale(0.85f).inactive());
    return {fondant, root, foot, top, sprinkles, holder, toppers};
}

/// The customer's order, pinned up: the cake she wants, with its cream and topper.
void addOrderCard(Node ui) {
    const Node card = ui.sprite("orderCard", "cake/decoration/order_card").anchor(Anchor::TopLeft).at(190, -400);
    card.animate(Clip{3}.rotate({{0, -4}, {1.5f, 4, Ease::InOutSine}, {3, -4, Ease::InOutSine}}).loop());
    // The cake draws under the canvas, so the card does too.
    card.order(0);
    const FondantCake mini = fondantCake(card, {0, -70}, 0.36f);
    coverWholly(mini);
    auto& board = card.add<BoardomgLv3>();
    board.TopartImage = mini.root.sprite("topCream", cream("piping_top", kFlavours[0])).at(0, kTopCreamY).order(5);
    board.BottomPart = mini.root.sprite("footCream", cream("piping_bottom", kFlavours[0])).at(0, kFootCreamY).order(5);
    for (const int flavour : kVariantCream) {
        board.ToppartSp.push_back(cream("piping_top", kFlavours[flavour]));
        board.BottomPartSp.push_back(cream("piping_bottom", kFlavours[flavour]));
    }
    for (int i = 0; i < 3; ++i) {
        board.Decorationpice.push_back(
            mini.root.sprite("topper", topper(kToppers[i])).at(0, kTopperY).scale(0.85f).order(6).inactive());
    }
}

/// Keys that carry the nozzle along the front of an ellipse, from its left end to its right at an even pace
/// across, as the cream shows, by a fraction of the clip from `from` to `to`.
void alongTheFront(std::vector<Key<Vec2>>& keys, Vec2 middle, Vec2 radii, float from, float to) {
    constexpr int kSteps = 10;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = float(i) / kSteps, across = 2 * t - 1;
        const Vec2 nozzle = middle + Vec2{across, -std::sqrt(std::max(0.0f, 1 - across * across))} * radii;
        keys.push_back({from + (to - from) * t, nozzle + Vec2{0, kNozzle * kConeScale}, Ease::Linear});
    }
}

/// The mode's own unlock button over each locked choice; it is stored under its object name.
void lockChoices(const ChoiceGrid& grid, const std::vector<Choice>& choices, float tile) {
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i].locked)
            lockWithVideo(grid.buttons[i], choices[i].name + std::string(kGameName), Vec2(tile / 2 - 30));
    }
}

/// The grid draws every choice as free; the locks are laid on after.
std::vector<Choice> unlocked(std::vector<Choice> choices) {
    for (Choice& choice : choices) choice.locked = false;
    return choices;
}

ParticleStyle creamDrops(Color colour) {
    return {.art = {"common/particles/dot"},
            .colors = {colour, rgb(0xFFFFFF)},
            .rate = 30,
            .loop = true,
            .area = {20, 10},
            .life = {0.3f, 0.5f},
            .speed = {80, 160},
            .direction = {270},
            .gravity = 600,
            .scale = {0.3f, 0.5f},
            .autoPlay = true};
}

void addFilling(DecorationLvl3& scene, Node ui, const Cake& cake) {
    std::vector<Choice> choices;
    for (int i = 0; const Flavour& flavour : kFlavours) {
        choices.push_back({fmt::format("cream_{}", i++), cream("dollop", flavour), flavour.locked});
        scene.ToppartSp.push_back(cream("piping_top", flavour));
        scene.BottomPartSp.push_back(cream("piping_bottom", flavour));
        scene.coneSp.push_back(cream("cone", flavour));
    }
    const ChoiceGrid grid =
        choiceGrid(ui, "FillLayerbtn", unlocked(choices),
                   {.gameName = std::string(kGameName), .prompt = "cake/say_pick_cream", .tile = 200});
    grid.panel.anchor(Anchor::Bottom).at(0, 150).inactive();
    const Node hand = grid.hand;
    hand->setActive(true);
    for (int i = 0; const Node button : grid.buttons) {
        button.onClick([self = Ref<DecorationLvl3>(scene), hand = Ref<Object>(hand), i = i++] {
            hand->setActive(false);
            self->SelectCoatingLayer(i);
        });
    }
    lockChoices(grid, choices, 200);
    scene.FillLayerbtn = grid.panel;
    scene.TopartImage = cake.topCream;
    scene.BottomPart = cake.footCream;

    // The cone waits off to the right, and pipes along the foot and then along the top edge.
    const Node cone = cake.root.child("cone").order(kCone).at(900, 300);
    scene.ConeOfFiller = cone;
    scene.ConFillerInitialPosition = cone->anchoredPosition();
    scene.ConFillerFinalPosition = {0, 0};
    // The cream is all on a moment before the end, which ends the filling.
    const float half = kFillSeconds / 2, piped = kFillSeconds - 0.2f;
    std::vector<Key<Vec2>> path;
    alongTheFront(path, kFoot, kFootRadii, 0, half);
    alongTheFront(path, kTopEdge, kTopEdgeRadii, half + 0.2f, piped);
    const Node bag = cone.sprite("bag", cream("cone", kFlavours[0])).at(path.front().value).scale(kConeScale);
    scene.coneImageSp = bag;
    bag.animate(Clip{kFillSeconds}.move(path).rotate(
                    {{0, -14}, {half, 14}, {half + 0.2f, -14, Ease::InOutQuad}, {piped, 14}}))
        .off<Animator>();
    scene.ConeAnim = bag;
    cake.footCream
        .animate(Clip{kFillSeconds}
                     .fill({{0, 0}, {half, 1, Ease::Linear}})
                     .event(kFillSeconds, scene, &DecorationLvl3::FillConeDone))
        .off<Animator>();
    scene.FillerAim = cake.footCream;
    cake.topCream.animate(Clip{kFillSeconds}.fill({{0, 0}, {half + 0.2f, 0}, {piped, 1, Ease::Linear}}))
        .off<Animator>();
    scene.FillerpartAnim = cake.topCream;
    scene.ConParticleOnOf = bag.particles("drops", creamDrops(rgb(0xFFB8CF))).at(0, -kNozzle).inactive();
    scene.ConeFinishparrticle = cake.root.particles("creamDone", starBurst(2)).at(0, 120).order(kBursts);
    scene.fillerClip = "cake/piping";
    scene.partFinishClip = "cake/piping_done";

    const Node button =
        ui.button("ConeFillerBtns", "cake/decoration/fill_button").anchor(Anchor::BottomRight).at(-160, 400);
    button.sprite("cream", "cake/decoration/dollop").scale(0.7f).at(0, 6);
    button.onPress(scene, &DecorationLvl3::OnFillerDown).onRelease(scene, &DecorationLvl3::OnFillerUp).inactive();
    scene.ConeFillerBtns = button;
    scene.IndicatorConeOfFillerIndicator = holdHand(button, "cake/say_hold_cone").at(30, -20).angle(20).inactive();
}

/// Where the sprinkles land: on the top and round the side.
constexpr Vec2 kSprinkleSpots[] = {{-150, 236}, {-70, 258}, {20, 232}, {110, 252}, {175, 230}, {-20, 280},  {60, 205},
                                   {-190, 95},  {-105, 60}, {0, 100},  {100, 55},  {190, 100}, {-140, 135}, {140, 140}};

void addStencil(DecorationLvl3& scene, Node ui, Node corners, const Cake& cake) {
    std::vector<Choice> choices;
    for (int i = 0; const Sprinkles& kind : kSprinkles) {
        choices.push_back({fmt::format("sprinkles_{}", i++), "cake/decoration/shaker", kind.locked});
        scene.tensileSp.push_back(sprinkle(kind));
    }
    const ChoiceGrid grid =
        choiceGrid(ui, "Stencile", unlocked(choices),
                   {.gameName = std::string(kGameName), .prompt = "cake/say_pick_sprinkles", .tile = 220});
    grid.panel.anchor(Anchor::Bottom).at(0, 150).inactive();
    grid.hand->setActive(true);
    for (int i = 0; const Node button : grid.buttons) {
        // Each shaker shows its sprinkles on the label.
        button.sprite("label", sprinkle(kSprinkles[i++])).at(0, -50).scale(1.3f).depth(-0.001f);
        button.onClick(scene, &DecorationLvl3::SelectTensile, i - 1);
    }
    lockChoices(grid, choices, 220);
    scene.Stencile = grid.panel;

    // The shaker tips over the cake and shakes; the sprinkles fall from its lid.
    const Node holds = cake.sprinkles;
    holds.sprite("shaker", "cake/decoration/shaker")
        .at(0, 620)
        .scale(0.8f)
        .angle(180)
        .animate(Clip{1.6f}
                     .moveX({{0, 0}, {0.2f, -30}, {0.4f, 30}, {0.6f, -30}, {0.8f, 30}, {1, 0}})
                     .scale({{1.2f, 0.8f}, {1.6f, 0, Ease::InBack}}));
    const Node ends = cake.root.child("ends");
    for (int i = 0; const Vec2 spot : kSprinkleSpots) {
        const Vec2 from{float(i % 5 - 2) * 14, 470};
        scene.tensileDropRect.push_back(holds.sprite(fmt::format("drop_{}", i), sprinkle(kSprinkles[0]))
                                            .at(from)
                                            .angle(float(i * 37 % 90) - 45)
                                            .inactive());
        scene.EndPoint.push_back(ends.child(fmt::format("end_{}", i++)).at(spot));
    }
    scene.speed = 0.6f;
    scene.ParticelDropClip = "cake/sprinkles";
    scene.DopFinishparrticle = cake.root.particles("sprinklesDone", starBurst(1.5f)).at(0, 160).order(kBursts);
    scene.TensileHolds = holds;
    scene.nextBtn1 = nextButton(corners).onClick(scene, &DecorationLvl3::CallingNext1Fun).inactive();
}

void addToppers(DecorationLvl3& scene, Node ui, Node corners, const Cake& cake) {
    std::vector<Choice> choices;
    for (int i = 0; const Topper& each : kToppers) {
        choices.push_back({fmt::format("topper_{}", i++), topper(each), each.locked});
        scene.DecorationpiceEndPosition.push_back({0, kTopperY});
    }
    const ChoiceGrid grid =
        choiceGrid(ui, "NextDecoDropBtn", unlocked(choices),
                   {.gameName = std::string(kGameName), .prompt = "cake/say_pick_topper", .tile = 200});
    grid.panel.anchor(Anchor::Bottom).at(0, 150).inactive();
    grid.hand->setActive(true);
    for (int i = 0; const Node button : grid.buttons) button.onClick(scene, &DecorationLvl3::DecorationPiceDrop, i++);
    lockChoices(grid, choices, 200);
    // The topper part brings its own Next once its buttons are up.
    grid.panel.animate(Clip{0.8f}.event(0.8f, scene, &DecorationLvl3::activebtn2));
    scene.NextDecoDropBtn = grid.panel;
    scene.nextBtn2 = nextButton(corners).onClick(scene, &DecorationLvl3::CallingNext2Fun).inactive();
    for (const Node each : cake.toppers) scene.Decorationpice.push_back(each);
    scene.DecorationpiceHolds = cake.topperHolder;
    scene.CharDropOnCakeParticle =
        cake.root.particles("topperLands", starBurst(1.2f)).at(0, kTopperY - 80).order(kBursts);
}

void addFinish(DecorationLvl3& scene, Node ui, const Cake& cake) {
    scene.FinishParticle =
        ui.particles("FinishParticle", confettiRain()).anchor(Anchor::Top).at(0, 40).layer(Layer::Layer3);
    scene.FinishAudio = "cake/cake_done";
    // What Home serves: the cream, the sprinkles and the topper.
    auto& save = cake.root.add<DataSaveLvl1And2>();
    save.IsActiveObject = {cake.sprinkles};
    for (const Node each : cake.toppers) save.IsActiveObject.push_back(each);
    save.IsSelectImpage = {cake.footCream, cake.topCream};
    for (const auto& drop : scene.tensileDropRect) save.IsSelectdSprite.push_back(drop->get<SpriteRenderer>());
    scene.dataSaveLvl1 = save;
    scene.SceneName = std::string(kCakeHomeScene);
}

}  // namespace

void buildFondantDecorationScene(Stage& stage) {
    const CakeFrame frame = cakeFrame(stage, kBackdrop, kCakeDefaultDesign);
    const Node corners = stage.canvas("buttons").layer(Layer::Layer4);
    auto& scene = frame.ui.add<DecorationLvl3>();
    const Cake cake = addCake(frame.ui);
    addOrderCard(frame.ui);
    addFilling(scene, frame.ui, cake);
    addStencil(scene, frame.ui, corners, cake);
    addToppers(scene, frame.ui, corners, cake);
    addFinish(scene, frame.ui, cake);
}

}  // namespace pipkin

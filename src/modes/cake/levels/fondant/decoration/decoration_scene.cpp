#include "modes/cake/levels/fondant/decoration/decoration_scene.h"

#include <fmt/format.h>

#include <cmath>

#include "core/props/props.h"
#include "core/scene_kit.h"
#include "modes/cake/controller/game_controller.h"
#include "modes/cake/effects/reward_button.h"
#include "modes/cake/frame/cake_frame.h"
#include "modes/cake/frame/kitchen_dressing.h"
#include "modes/cake/levels/fondant/decoration/decorated_cake.h"
#include "modes/cake/levels/fondant/decoration/decoration_lvl3.h"
#include "modes/cake/levels/fondant/decoration/order_card.h"

namespace pipkin {
namespace {

constexpr std::string_view kGameName = "_fondant_cake";

struct Flavour {
    Paint cream;
    bool locked = false;
};
constexpr Flavour kFlavours[] = {{kCreams[0]}, {kCreams[1]}, {kCreams[2]}, {kCreams[3], true}};

struct Sprinkles {
    std::string_view art;
    bool locked = false;
};
constexpr Sprinkles kSprinkles[] = {{"star"}, {"heart"}, {"dot", true}};

constexpr std::size_t kFreeToppers = 3;

Art cream(std::string_view drawing, const Flavour& flavour) {
    return creamArt(drawing, flavour.cream);
}
Art sprinkle(const Sprinkles& sprinkles) {
    return sprinkleArt(sprinkles.art);
}

// Where the smoothing left the cake, and the places on it, in the cake's own pixels.
constexpr Vec2 kCakeAt = kFondantCakeOnStand;
constexpr float kCakeScale = kFondantCakeScale;
/// The cone's nozzle lies this far below its middle.
constexpr float kNozzle = 190;
constexpr float kConeScale = 0.8f;
constexpr float kFillSeconds = 4;
// Draw orders over the cake's, which lie just above the canvas's own.
constexpr int kCone = kUiOrder + 8, kBursts = kUiOrder + 9;

/// The cake as the smoothing left it, its topper waiting above it.
DecoratedCake addCake(Node ui) {
    const DecoratedCake cake = decoratedCake(ui, kCakeAt, kCakeScale, kUiOrder);
    cake.footCream.filled(Fill::FromLeft, 0);
    cake.topCream.filled(Fill::FromLeft, 0);
    Node(cake.topperHolder).at(0, 700).scale(0);
    return cake;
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

void addFlavours(DecorationLvl3& scene, Node ui, const DecoratedCake& cake) {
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
}

/// The cone, and the cream that it pipes on while the filler button is held.
void addCone(DecorationLvl3& scene, const DecoratedCake& cake) {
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
}

void addFillerButton(DecorationLvl3& scene, Node ui) {
    const Node button =
        ui.button("ConeFillerBtns", "cake/decoration/fill_button").anchor(Anchor::BottomRight).at(-160, 400);
    button.sprite("cream", "cake/decoration/dollop").scale(0.7f).at(0, 6);
    button.onPress(scene, &DecorationLvl3::OnFillerDown).onRelease(scene, &DecorationLvl3::OnFillerUp).inactive();
    scene.ConeFillerBtns = button;
    scene.IndicatorConeOfFillerIndicator = holdHand(button, "cake/say_hold_cone").at(30, -20).angle(20).inactive();
}

void addStencil(DecorationLvl3& scene, Node ui, Node corners, const DecoratedCake& cake) {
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
        button.sprite("label", sprinkle(kSprinkles[i++])).at(0, -28).scale(0.9f).depth(-0.001f);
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
    // The drops wait at the shaker's lid, each for the place it was made at.
    const Node ends = cake.root.child("ends");
    for (int i = 0; const Node drop : cake.drops) {
        scene.EndPoint.push_back(ends.child(fmt::format("end_{}", i)).at(drop->localPosition()));
        scene.tensileDropRect.push_back(drop.at(float(i % 5 - 2) * 14, 470));
        ++i;
    }
    scene.speed = 0.6f;
    scene.ParticelDropClip = "cake/sprinkles";
    scene.DopFinishparrticle = cake.root.particles("sprinklesDone", starBurst(1.5f)).at(0, 160).order(kBursts);
    scene.TensileHolds = holds;
    scene.nextBtn1 = nextButton(corners).onClick(scene, &DecorationLvl3::CallingNext1Fun).inactive();
}

void addToppers(DecorationLvl3& scene, Node ui, Node corners, const DecoratedCake& cake) {
    std::vector<Choice> choices;
    for (std::size_t i = 0; const std::string_view each : kToppers) {
        choices.push_back({fmt::format("topper_{}", i), topperArt(each), i >= kFreeToppers});
        scene.DecorationpiceEndPosition.push_back({0, kTopperY});
        ++i;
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

void addFinish(DecorationLvl3& scene, Node ui, const DecoratedCake& cake) {
    scene.FinishParticle =
        ui.particles("FinishParticle", confettiRain()).anchor(Anchor::Top).at(0, 40).layer(Layer::Layer3);
    scene.FinishAudio = "cake/cake_done";
    // What Home serves: the cream, the sprinkles and the topper.
    auto& save = cake.root.add<DataSaveLvl1And2>();
    listParts(cake, save);
    scene.dataSaveLvl1 = save;
    scene.SceneName = std::string(kCakeHomeScene);
}

}  // namespace

void buildFondantDecorationScene(Stage& stage) {
    const CakeFrame frame = cakeFrame(stage, kCakeKitchen, kCakeDefaultDesign);
    const Node corners = stage.canvas("buttons").layer(Layer::Layer4);
    auto& scene = frame.ui.add<DecorationLvl3>();
    const DecoratedCake cake = addCake(frame.ui);
    // The cake on its stand, and the cone going round it, fill the narrowest frame.
    dressKitchen(frame.ui, {{"cake/dressing/plant", kFarLeft}, {"cake/dressing/flowers", kFarRight}});
    fondantOrderCard(frame.ui);
    addFlavours(scene, frame.ui, cake);
    addCone(scene, cake);
    addFillerButton(scene, frame.ui);
    addStencil(scene, frame.ui, corners, cake);
    addToppers(scene, frame.ui, corners, cake);
    addFinish(scene, frame.ui, cake);
}

}  // namespace pipkin

// The layer cake's decoration: the coated cake stands on its plate; a topping is picked and the cone filler pipes
// its four layers on while the child holds the filler's button; sprinkles rain down and stay; a fruit goes on top,
// or none; and after a celebration the level goes on.

#include "modes/cake/levels/layer/decorating_scene.h"

#include <fmt/format.h>

#include <cmath>

#include "core/props/props.h"
#include "core/scene_kit.h"
#include "modes/cake/controller/game_controller.h"
#include "modes/cake/effects/reward_button.h"
#include "modes/cake/frame/cake_frame.h"
#include "modes/cake/frame/kitchen_dressing.h"
#include "modes/cake/levels/batter/design_order_card.h"
#include "modes/cake/levels/layer/decoration_parts.h"
#include "modes/cake/levels/layer/layer_cake.h"
#include "modes/cake/steps/mix_controller.h"

namespace pipkin {
namespace {

/// The design that the scene makes when it is opened by itself: the layer cake.
constexpr int kLayerDesign = 1;
constexpr std::string_view kGameName = "_layer_cake";
/// The fountain cake goes on to its sticks.
constexpr std::string_view kFountainSticks = "StickDip";

/// The cake stands in the middle of the frame, large, between the order card and the bars.
constexpr Vec2 kCakeAt{0, -100};
constexpr float kCakeScale = 1.2f;
constexpr float kTile = 200;
// Draw orders over the cake's, which lie just above the canvas's own.
constexpr int kCake = kUiOrder, kRain = kUiOrder + 10, kCone = kUiOrder + 12, kBursts = kUiOrder + 13;

/// The sprinkles fall from a bowl tipped over the cake's top, in the cake's pixels: their button's picture, larger.
constexpr Vec2 kSprinklesFrom{0, 420};
constexpr float kBowlScale = 1.45f;

/// The cone waits off to the right of the widest screen, in the cake's pixels.
constexpr Vec2 kConeWaits{1310, 470};
constexpr float kConeScale = 1.15f;
/// The bag's nozzle lies this far below its middle, in the bag's pixels.
constexpr float kNozzle = 158;

/// Each layer the nozzle pipes, along the front of an ellipse, from one end to the other.
struct Piping {
    Vec2 middle, radii;
    /// The nozzle rides this far above the line.
    float above;
    Fill from;
};
constexpr float kLayerSeconds = 1.5f, kBetweenLayers = 0.3f;
constexpr float kPipingSeconds = 4 * kLayerSeconds + 3 * kBetweenLayers;

std::array<Piping, 4> pipings() {
    return {{{kLayerCakeTop, kLayerCakeTopRadii - Vec2{20, 10}, 36, Fill::FromLeft},
             {kLayerCakeTop, kLayerCakeTopRadii + Vec2{3, 2}, 6, Fill::FromRight},
             {kLayerCakeMiddle, kLayerCakeMiddleRadii, 8, Fill::FromLeft},
             {kLayerCakeFoot, kLayerCakeFootRadii, 14, Fill::FromRight}}};
}

Art sprinklesIcon(std::string_view kind) {
    return fmt::format("cake/topping/sprinkles_icon_{}", kind);
}

/// The nozzle's way along all four layers, the cream filling each in as it passes.
Clip nozzleClip(Node nozzle) {
    std::vector<Key<Vec2>> path;
    float at = 0;
    for (const Piping& layer : pipings()) {
        constexpr int kSteps = 10;
        for (int i = 0; i <= kSteps; ++i) {
            const float t = float(i) / kSteps;
            const float across = layer.from == Fill::FromLeft ? 2 * t - 1 : 1 - 2 * t;
            const float front = std::sqrt(std::max(0.0f, 1 - across * across));
            const Vec2 spot = layer.middle + Vec2{across * layer.radii.x, -front * layer.radii.y + layer.above};
            path.push_back({at + t * kLayerSeconds, spot, Ease::Linear});
        }
        at += kLayerSeconds + kBetweenLayers;
    }
    nozzle.at(path.front().value);
    return Clip{kPipingSeconds}.move(path);
}

Clip layersClip(const LayerCake& cake, DecorationParts& parts) {
    Clip clip{kPipingSeconds};
    float at = 0;
    for (const Node layer : cake.layers) {
        clip.on(layer).fill({{at, 0}, {at + kLayerSeconds, 1, Ease::Linear}});
        at += kLayerSeconds + kBetweenLayers;
    }
    clip.event(kPipingSeconds, parts, &DecorationParts::FillConeDone);
    return clip;
}

/// A bar of picture buttons on the bottom edge, whose locked choices are each unlocked by a video. It pops up as it
/// is shown, and its trigger "out" sends it away.
ChoiceGrid choiceBar(Node ui, std::string_view name, const std::vector<Choice>& choices, Sound prompt) {
    const ChoiceGrid bar = lockedChoiceBar(ui, name, choices, kGameName, prompt, kTile);
    bar.panel.animate("in", Clip{0.4f}.scale({{0, 0.2f}, {0.4f, 1, Ease::OutBack}}))
        .animate("out", Clip{0.3f}
                            .scale({{0, 1}, {0.3f, 0, Ease::InBack}})
                            .active({{0.3f, false}})
                            .on(bar.hand)
                            .active({{0, false}}));
    bar.panel.get<Animator>().onTrigger("out", "out");
    return bar;
}

struct ConeParts {
    Node fillerIcon, stream;
};

/// The topping bar. A topping also paints the filler's button and the stream.
void addToppings(DecorationParts& parts, Node ui, const ConeParts& cone) {
    std::vector<Choice> choices;
    for (int i = 0; i < kToppingFlavours; ++i) {
        choices.push_back({fmt::format("topping_{}", i), toppingArt("swirl", i), i >= kFreeToppings});
    }
    const ChoiceGrid bar = choiceBar(ui, "ConsBtns", choices, "cake/say_pick_topping");
    for (int i = 0; const Node button : bar.buttons) {
        button.onClick([self = Ref<DecorationParts>(parts), icon = Ref<Object>(cone.fillerIcon),
                        stream = Ref<Object>(cone.stream), i] {
            icon->get<SpriteRenderer>()->sprite = toppingArt("swirl", i);
            stream->get<SpriteRenderer>()->sprite = toppingArt("stream", i);
            self->SelectCoatingLayer(i);
        });
        ++i;
    }
    parts.ConsBtns = bar.panel;
    parts.TopBtnsAnim = bar.panel.get<Animator>();
}

/// The cone filler, waiting off to the right, and what it pipes while the filler's button is held.
Node addCone(DecorationParts& parts, const LayerCake& cake) {
    const Node cone = cake.cake.child("ConeOfFiller").at(kConeWaits).order(kCone);
    parts.ConeOfFiller = cone;
    parts.ConFillerInitialPosition = kConeWaits;
    parts.ConFillerFinalPosition = {0, 0};
    const Node nozzle = cone.child("nozzle");
    nozzle.animate(nozzleClip(nozzle)).off<Animator>();
    parts.ConeAnim = nozzle.get<Animator>();
    const Node squeeze = nozzle.child("squeeze").angle(-12);
    parts.ConeRendere = squeeze.sprite("bag", toppingArt("cone", 0)).at(0, kNozzle * kConeScale).scale(kConeScale);
    for (int i = 0; i < kToppingFlavours; ++i) parts.ConeSpriteC.push_back(toppingArt("cone", i));
    squeeze.animate(Clip{0.5f}.stretch({{0, {1, 1}}, {0.25f, {1.05f, 0.95f}}, {0.5f, {1, 1}}}).loop()).off<Animator>();
    parts.FillerpartAnim = squeeze.get<Animator>();
    const Node stream =
        nozzle.sprite("coinBottompart", toppingArt("stream", 0)).at(0, -20).scale(1.4f).order(kCone).inactive();
    parts.coinBottompart = stream;

    for (std::size_t i = 0; i < cake.layers.size(); ++i) cake.layers[i].filled(pipings()[i].from, 0);
    const Node piping = cake.cake.child("piping");
    piping.animate(layersClip(cake, parts)).off<Animator>();
    parts.FillerAim = piping.get<Animator>();
    parts.fillerClip = cone.sound("cake/decorating_piping");
    parts.partFinishClip = cone.sound("cake/decorating_part_done");
    parts.coneFinishparticel = cake.cake.particles("toppingDone", starBurst(2)).at(kLayerCakeTop).order(kBursts);
    return stream;
}

Node addFillerButton(DecorationParts& parts, Node ui) {
    const Node button =
        ui.button("ConeFillerBtns", "cake/decoration/fill_button").anchor(Anchor::BottomRight).at(-180, 320);
    const Node icon = button.sprite("swirl", toppingArt("swirl", 0)).scale(0.7f).at(0, 2);
    button.onPress(parts, &DecorationParts::OnFillerDown).onRelease(parts, &DecorationParts::OnFillerUp).inactive();
    parts.ConeFillerBtns = button;
    parts.IndicatorConeOfFillerIndicator = holdHand(button, "cake/say_hold_the_cone").at(30, -20).angle(20).inactive();
    return icon;
}

ParticleStyle sprinkleRain(std::string_view kind) {
    return {.art = {fmt::format("cake/topping/sprinkle_{}", kind)},
            .colors = {rgb(0xFF5468), rgb(0xFFD24A), rgb(0x5BB8FF), rgb(0x7ED957), rgb(0xB79BFF), rgb(0xFFFFFF)},
            .burst = 20,
            .rate = 90,
            .duration = 1.2f,
            .area = {160, 10},
            .life = {0.6f, 0.7f},
            .speed = {160, 320},
            .direction = {220, 320},
            .gravity = 1200,
            .scale = {1, 1.3f},
            .spin = {-180, 180},
            .fadeOut = 0.1f};
}

/// The bowl of the sprinkles chosen tips over the cake and shakes them out.
Node addSprinkleBowl(Node cake) {
    const Node holder = cake.child("sprinkle bowl").at(kSprinklesFrom + Vec2{0, 85}).order(kRain);
    holder.sprite("bowl", "cake/topping/sprinkles_icon_strands")
        .scale(0)
        .order(kRain)
        .animate(Clip{2.2f}
                     .scale({{0, 0}, {0.25f, kBowlScale, Ease::OutBack}, {1.9f, kBowlScale}, {2.2f, 0, Ease::InBack}})
                     .rotate({{0.1f, 0}, {0.4f, 150, Ease::OutBack}, {1.6f, 150}, {1.9f, 0}})
                     .moveX({{0.4f, 0}, {0.6f, -30}, {0.8f, 30}, {1, -30}, {1.2f, 30}, {1.4f, 0}}))
        .off<Animator>();
    return *holder->findChild("bowl");
}

void addSprinkles(DecorationParts& parts, Node ui, const LayerCake& cake) {
    std::vector<Choice> choices;
    for (int i = 0; const std::string_view kind : kSprinkleKinds) {
        choices.push_back({fmt::format("sprinkles_{}", i), sprinklesIcon(kind), i >= kFreeSprinkles});
        parts.particles.push_back(
            cake.cake.particles(fmt::format("rain_{}", kind), sprinkleRain(kind)).at(kSprinklesFrom).order(kRain));
        ++i;
    }
    const ChoiceGrid bar = choiceBar(ui, "ToBtns3", choices, "cake/say_pick_sprinkles");
    const Node bowl = addSprinkleBowl(cake.cake);
    for (int i = 0; const Node button : bar.buttons) {
        button.onClick([self = Ref<DecorationParts>(parts), bowl = Ref<Object>(bowl), i] {
            if (self->sprinkled()) return;
            self->ParticleDrop(i);
            if (!self->sprinkled()) return;
            bowl->get<SpriteRenderer>()->sprite = sprinklesIcon(kSprinkleKinds[std::size_t(i)]);
            bowl->get<Animator>()->restart();
        });
        ++i;
    }
    parts.ToBtns3 = bar.panel;
    parts.TopBtnsAnim3 = bar.panel.get<Animator>();
    parts.ParticelDropClip = ui.sound("cake/decorating_sprinkles");
}

void addFruit(DecorationParts& parts, Node ui, Node corners, const LayerCake& cake) {
    std::vector<Choice> choices;
    for (int i = 0; const std::string_view fruit : kFruits) {
        choices.push_back({fmt::format("fruit_{}", i), fmt::format("cake/topping/fruit_{}", fruit), i >= kFreeFruits});
        ++i;
    }
    const ChoiceGrid bar = choiceBar(ui, "ToBtns2", choices, "cake/say_pick_fruit");
    for (int i = 0; const Node button : bar.buttons) button.onClick(parts, &DecorationParts::FruitDrop, i++);
    parts.ToBtns2 = bar.panel;
    parts.TopBtnsAnim2 = bar.panel.get<Animator>();
    parts.nextBtns = nextButton(corners).onClick(parts, &DecorationParts::NextBtnFun).inactive();
    // The fruit falls from above the screen onto the top.
    cake.fruitHolder.animate(Clip{0.7f}.moveY({{0, 1300}, {0.7f, 0, Ease::OutBounce}})).off<Animator>();
    parts.FruitDropAnim = cake.fruitHolder.get<Animator>();
    parts.coneFinishparticel2 =
        cake.cake.particles("fruitDone", heartPuff()).at(kLayerCakeTop + Vec2{0, 90}).order(kBursts);
}

void addFinish(DecorationParts& parts, Node ui, const LayerCake& cake) {
    parts.FinalParticle =
        ui.particles("FinalParticle", confettiRain()).anchor(Anchor::Top).at(0, 40).layer(Layer::Layer3);
    parts.FinalParticle2 = cake.cake.particles("FinalParticle2", starBurst(3)).at(kLayerCakeTop).order(kBursts);
    parts.FinishAudioClip = ui.sound("cake/decorating_done");
    parts.FinishAudioClip2 = ui.sound("cake/decorating_done_short");
    // What Home serves: the coating, the topping, the sprinkles and the fruit.
    auto& save = cake.root.add<DataSaveLvl1And2>();
    listParts(cake, parts, save);
    parts.dataSaveLvl = save;
}

void addController(Stage& stage) {
    auto& controller = stage.root("level").add<MixLvl1Controller>();
    controller.ScaneName = std::string(kCakeHomeScene);
    controller.ScaneName2 = std::string(kFountainSticks);
}

}  // namespace

void buildDecorating(Stage& stage) {
    const CakeFrame frame = cakeFrame(stage, kCakeKitchen, kLayerDesign);
    dressKitchen(frame.ui, {{"cake/dressing/flowers", kFarLeft}, {"cake/dressing/cookie_jar", kFarRight}});
    // The layer cake's finish reports the level's completion itself, and only once the cake is done.
    frame.events->isProgressionComplete = frame.design != kLayerDesign;
    addController(stage);
    const Node corners = stage.canvas("buttons").layer(Layer::Layer4);
    auto& parts = frame.ui.add<DecorationParts>();
    const LayerCake cake = layerCake(frame.ui, parts, kCake);
    cake.root.at(kCakeAt).scale(kCakeScale);
    const Node icon = addFillerButton(parts, frame.ui);
    const Node stream = addCone(parts, cake);
    addToppings(parts, frame.ui, {icon, stream});
    addSprinkles(parts, frame.ui, cake);
    addFruit(parts, frame.ui, corners, cake);
    addFinish(parts, frame.ui, cake);
    designOrderCard(frame.ui, frame.design);
}

}  // namespace pipkin

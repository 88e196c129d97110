#include <cmath>

#include "core/props/props.h"
#include "core/scene_kit.h"
#include "modes/cake/controller/game_controller.h"
#include "modes/cake/frame/cake_frame.h"
#include "modes/cake/frame/kitchen_dressing.h"
#include "modes/cake/levels/doll/decorelvl4.h"
#include "modes/cake/levels/doll/doll_order_card.h"
#include "modes/cake/levels/doll/doll_scenes.h"
#include "modes/cake/levels/doll/lvl4_controller.h"
#include "modes/cake/levels/doll/made_doll_cake.h"

namespace pipkin {
namespace {

constexpr int kDollDesign = 4;

/// The plate stands about where the cutting left it, the cake a little closer.
constexpr Vec2 kPlateAt{0, -400};
constexpr float kPlateScale = 1.15f;
/// The cone moves in a space of its own, laid over the plate so that its layer places fall on the skirt's left.
constexpr Vec2 kConeSpaceAt{-140, -16};
constexpr float kConeSpaceScale = 0.6f;
constexpr float kLayerSeconds = 2.6f;
/// Along the front of each layer the nozzle runs this far either side of the middle, dipping this far below its
/// ends; the layer's drawing reaches a little further.
struct Sweep {
    float across, dip, reach;
};
constexpr Sweep kSweeps[] = {{209, 40, 263}, {233, 47, 279}, {243, 54, 284}};
/// The drawings that cover the skirt are this wide, about its middle.
constexpr float kSkirtDrawingWidth = 640;
// Draw orders over the cake's, which lie just above the canvas's own.
constexpr int kCake = kUiOrder, kPearlJar = kUiOrder + 10, kCone = kUiOrder + 11, kBursts = kUiOrder + 12;

Art art(std::string_view name) {
    return fmt::format("cake/doll/{}", name);
}

ParticleStyle creamDrops() {
    return {.art = {"common/particles/dot"},
            .colors = {rgb(0xFF8FB5), rgb(0xB79BFF), rgb(0xFFFFFF)},
            .rate = 26,
            .loop = true,
            .area = {16, 8},
            .life = {0.3f, 0.5f},
            .speed = {60, 140},
            .direction = {270},
            .gravity = 600,
            .scale = {0.3f, 0.5f}};
}

/// A layer's coating: its cream fills in from the left while the nozzle runs along the front of the dome, and at its
/// last frame the layer ends and the nozzle comes back to the cone's middle.
Clip layerClip(const DollCake& cake, int layer, Node nozzle, Decorelvl4& step, void (Decorelvl4::*ends)()) {
    const Sweep sweep = kSweeps[layer];
    std::vector<Key<Vec2>> path;
    constexpr int kSteps = 12;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = float(i) / kSteps, across = 2 * t - 1;
        const float front = std::sqrt(std::max(0.0f, 1 - across * across));
        const Vec2 onPlate{(across + 1) * sweep.across, -sweep.dip * front};
        path.push_back({t * kLayerSeconds, onPlate / kConeSpaceScale, Ease::Linear});
    }
    const auto fillAt = [](float x) { return 0.5f + x / kSkirtDrawingWidth; };
    const float reach = sweep.reach;
    Clip clip{kLayerSeconds};
    clip.on(cake.layers[layer])
        .fill({{0, fillAt(-reach)}, {kLayerSeconds - 0.05f, fillAt(reach), Ease::Linear}, {kLayerSeconds, 1}})
        .on(nozzle)
        .move(path)
        .event(kLayerSeconds,
               [nozzle] {
                   tween(nozzle).localMove({0, 0}, 0.25f).ease(Ease::Linear);
               })
        .event(kLayerSeconds, step, ends);
    return clip;
}

/// The cone, waiting off to the right, and what it pipes while the filler button is held.
void addCone(Decorelvl4& step, const DollCake& cake) {
    const Node space = cake.root.child("cone space").at(kConeSpaceAt).scale(kConeSpaceScale);
    const Node cone = space.child("cone").at(kDollConeGone).order(kCone);
    step.cone = cone;
    const Node nozzle = cone.child("nozzle");
    const Node squeeze = nozzle.child("squeeze").angle(-10);
    squeeze.sprite("bag", art("cone")).at(0, 256).scale(1.35f).order(kCone);
    squeeze.animate(Clip{0.5f}.stretch({{0, {1, 1}}, {0.25f, {1.06f, 0.94f}}, {0.5f, {1, 1}}}).loop()).off<Animator>();
    step.FillLayerOnCakeAnimCone = squeeze;
    step.ParticleOnDown = squeeze.sprite("cream", "cake/decoration/dollop").scale(0.45f).order(kCone).inactive();
    step.Conparticle = squeeze.particles("drops", creamDrops()).order(kCone);
    step.FillLayerClip = cone.sound("cake/doll_piping");

    for (const Node layer : cake.layers) layer.filled(Fill::FromLeft, 0);
    const Node coating = cake.root.child("coating");
    coating.animate("layer0", layerClip(cake, 0, nozzle, step, &Decorelvl4::ChangeFillerInt))
        .animate("layer1", layerClip(cake, 1, nozzle, step, &Decorelvl4::ChangeFillerInt_2))
        .animate("layer2", layerClip(cake, 2, nozzle, step, &Decorelvl4::ChangeFillerInt_3))
        .off<Animator>();
    Animator& animator = coating.get<Animator>();
    animator.when("fillerInt", 1, "layer1").when("fillerInt", 2, "layer2");
    step.FillLayerOnCakeAnim = animator;

    for (int layer = 0; layer < kSkirtLayers; ++layer) {
        const Node glow = cake.highlights[layer];
        glow.animate(Clip{1.2f}.fade({{0, 0.25f}, {0.6f, 0.9f}, {1.2f, 0.25f}}).loop()).off<Animator>();
        step.BlackLayerAnim.push_back(Ref<Animator>(glow.get<Animator>()));
        step.fillayerImage.push_back(cake.coatedLooks[layer]);
    }
    step.EndLayer = cake.endCoat;
    step.FinishClip = cake.root.sound("cake/doll_coat_done");
    step.FinishParticle = cake.root.particles("coatDone", starBurst(2.2f)).at(kDollCakeOnPlate).order(kBursts);
}

void addFillerButton(Decorelvl4& step, Node ui) {
    const Node button = ui.button("BtnOfConeFiller", "cake/decoration/fill_button").anchor(Anchor::Bottom).at(330, 300);
    button.sprite("frill", art("frill_icon")).scale(0.8f).at(0, 4);
    button.onPress(step, &Decorelvl4::ONFillerDown).onRelease(step, &Decorelvl4::OnFillerUp).inactive();
    step.BtnOfConeFiller = button;
    step.indicatorCone = holdHand(button, "cake/say_doll_pipe").at(30, -20).angle(20).inactive();
}

/// A bar with the one picture button of a part, its hand on it.
ChoiceGrid pieceBar(Node ui, std::string_view name, Choice choice, Sound prompt) {
    ChoiceGrid bar = choiceGrid(ui, name, {std::move(choice)}, {.prompt = prompt, .tile = 220});
    bar.panel.anchor(Anchor::Bottom).at(0, 150).inactive();
    bar.hand->setActive(true);
    return bar;
}

void addPearls(Decorelvl4& step, Node ui, Node corners, const DollCake& cake) {
    const ChoiceGrid bar = pieceBar(ui, "NectDecoDotPart", {"pearls", art("pearls_icon")}, "cake/say_doll_pearls");
    bar.buttons.front().onClick(step, &Decorelvl4::TensileDropFun);
    step.NectDecoDotPart = bar.panel;
    step.nextBtns = nextButton(corners).onClick(step, &Decorelvl4::CallingNextBtnFun).inactive();

    // The jar hangs upside down over the cake and shakes the pearls out of its mouth.
    const Node holds = cake.root.child("HoldsTensile").inactive();
    constexpr Vec2 kJarAt{0, 1000};
    holds.sprite("jar", art("pearl_jar"))
        .at(kJarAt)
        .angle(180)
        .order(kPearlJar)
        .animate(Clip{2.8f}
                     .scale({{0, 0}, {0.25f, 0.8f, Ease::OutBack}, {2.4f, 0.8f}, {2.8f, 0, Ease::InBack}})
                     .moveX({{0.3f, 0}, {0.5f, -24}, {0.7f, 24}, {0.9f, -24}, {1.1f, 24}, {1.3f, 0}}));
    const std::array<Refs<Object>*, 2> drops{&step.tensileDropRect, &step.tensileDropRect2};
    const std::array<Refs<Object>*, 2> ends{&step.EndPoint, &step.EndPoint2};
    for (int wave = 0; wave < 2; ++wave) {
        for (int i = 0; const Node end : cake.pearlWaves[wave]) {
            const Vec2 mouth = kJarAt - Vec2{float(i % 5 - 2) * 12, 90};
            drops[wave]->push_back(holds.sprite(fmt::format("drop_{}_{}", wave, i++), end.get<SpriteRenderer>().sprite)
                                       .at(mouth)
                                       .order(kPearlJar)
                                       .inactive());
            ends[wave]->push_back(end);
        }
    }
    step.HoldsTensile = holds;
    step.speed = 0.6f;
    step.ParticelDropClip = cake.root.sound("cake/doll_pearls");
    step.DotDropPartile = cake.root.particles("pearlsDone", starBurst(1.6f)).at(kDollCakeOnPlate).order(kBursts);
}

void addDoll(Decorelvl4& step, Node ui, Node corners, const DollCake& cake) {
    const ChoiceGrid bar = pieceBar(ui, "NextDecoDropBtn", {"doll", art("doll_icon")}, "cake/say_doll_place");
    bar.buttons.front().onClick(step, &Decorelvl4::DoDecoRationPart);
    step.NextDecoDropBtn = bar.panel;
    step.nextBtns1 = nextButton(corners).onClick(step, &Decorelvl4::CallingNextBtnFun2).inactive();
    // She flies in small from above the screen and grows to her size on the way down.
    step.EndDecoPos = cake.root.child("EndDecoPos").at(cake.dollHolder->anchoredPosition());
    cake.dollHolder.at(0, 1500).scale(0.5f).inactive();
    step.DecorationpiceHolds = cake.dollHolder;
    step.EndDollDropParticele =
        cake.root.particles("dollLands", heartPuff()).at(kDollWaist + Vec2{0, 300}).order(kBursts);
}

void addFinish(Decorelvl4& step, Node ui, const DollCake& cake) {
    step.FinishAudio = ui.sound("cake/doll_cake_done");
    step.EndParticle = ui.particles("EndParticle", confettiRain()).anchor(Anchor::Top).at(0, 40).layer(Layer::Layer3);
    // What Home serves: the pearls and the doll, if they went on.
    auto& save = cake.root.add<DataSaveLvl1And2>();
    listParts(cake, save);
    step.dataSaveLvl = save;
    step.SceneName = std::string(kCakeHomeScene);
}

}  // namespace

void buildDecoreLvl4(Stage& stage) {
    const CakeFrame frame = cakeFrame(stage, kCakeKitchen, kDollDesign);
    stage.root("level").add<Lvl4Controller>();
    const Node corners = stage.canvas("buttons").layer(Layer::Layer4);
    auto& step = frame.ui.add<Decorelvl4>();
    const DollCake cake = dollCake(frame.ui, kPlateAt, kPlateScale, kCake);
    // The cake on its plate, and the cone going round it, fill the narrowest frame.
    dressKitchen(frame.ui, {{"cake/dressing/flowers", kFarLeft}, {"cake/dressing/cookie_jar", kFarRight}});
    addCone(step, cake);
    addFillerButton(step, frame.ui);
    addPearls(step, frame.ui, corners, cake);
    addDoll(step, frame.ui, corners, cake);
    addFinish(step, frame.ui, cake);
    dollOrderCard(frame.ui);
}

}  // namespace pipkin

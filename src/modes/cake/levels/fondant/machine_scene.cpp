// The fondant cake's mixer: three friendly machines to pick from, all free. The chosen one lowers its beater into
// the bowl and whirrs while a bar fills, and the marshmallows, flour, milk, eggs and sugar turn into one smooth
// ball of dough.

#include <fmt/format.h>

#include "core/props/choice_grid.h"
#include "core/props/hands.h"
#include "core/props/paint.h"
#include "core/props/pouring.h"
#include "core/props/scene_frame.h"
#include "core/props/sparkles.h"
#include "modes/cake/frame/cake_frame.h"
#include "modes/cake/frame/kitchen_dressing.h"
#include "modes/cake/levels/fondant/decoration/order_card.h"
#include "modes/cake/levels/fondant/fondant_batter.h"
#include "modes/cake/levels/fondant/mixing_machine.h"
#include "modes/cake/levels/fondant/mixing_scenes.h"

namespace pipkin {
namespace {

constexpr Vec2 kBowlAt{0, -260};
constexpr Vec2 kStandAt{0, -170}, kHeadAt{10, 320}, kRingAt{0, 160};
constexpr Vec2 kStartAt{0, -745}, kBarAt{0, 720}, kBarAway{0, 1150};
constexpr float kChoiceY = 720, kChoicePitch = 250, kTile = 190;
/// The machine stands a little smaller than its drawings, and right of the middle, below the order card; the row of
/// choices too.
constexpr Vec2 kMachineAt{60, -60};
constexpr float kWorkScale = 0.85f, kChoicesX = 50;
constexpr int kStandOrder = 5, kBeaterOrder = 18, kRingOrder = 25, kHeadOrder = 26, kTopperOrder = 27;

/// How each machine is drawn: its paint over the mint of the drawings, and what it wears on top.
struct Mixer {
    Paint paint;
    std::string_view topper;
    Vec2 topperAt;
};

constexpr Paint kMint{0x9CE8C8, 0x7ED4B2, 0x34A37A};
constexpr Mixer kMixers[] = {
    {kMint, "cake/fondant/mixer_sprout", {-200, 190}},
    {{0xFF8FB5, 0xF573A1, 0xD14A7E}, "cake/fondant/mixer_ears", {-180, 200}},
    {{0xFFD24A, 0xF2B62B, 0xC98A12}, "cake/fondant/mixer_star", {-200, 210}},
};

Art inPaint(std::string_view drawing, const Mixer& mixer) {
    return {drawing, repaint(kMint, mixer.paint)};
}

void addMachines(Node ui, LevelMixingMachine& step) {
    // One shadow serves whichever mixer stands there.
    groundShadow(ui, 900).at(kStandAt + Vec2{0, -428}).order(kStandOrder - 1);
    for (int i = 0; const Mixer& mixer : kMixers) {
        const Node stand = ui.sprite(fmt::format("stand_{}", i), inPaint("cake/fondant/mixer_stand", mixer))
                               .at(kStandAt)
                               .order(kStandOrder);
        const Node head = ui.child(fmt::format("head_{}", i)).at(kHeadAt);
        head.sprite("head", inPaint("cake/fondant/mixer_head", mixer)).order(kHeadOrder);
        head.sprite("topper", mixer.topper).at(mixer.topperAt).order(kTopperOrder);
        if (i != 0) {
            stand->setActive(false);
            head->setActive(false);
        }
        step.BottomPos.push_back(stand);
        step.TopPos.push_back(head);
        step.RingPosition.push_back(kRingAt);
        ++i;
    }
    const Node ring = ui.sprite("ring", "cake/fondant/mixer_ring").at(kRingAt).order(kRingOrder);
    step.Ring = ring;
    const Node beater = ring.child("beater");
    step.RingChildMoveDown = beater;
    const Node spin = beater.child("spin").at(0, -10);
    const Node front = spin.sprite("whisk", "cake/fondant/whisk").pivot(Anchor::Top).scale(1.8f).order(kBeaterOrder);
    const Node turned =
        spin.sprite("whisk turned", "cake/fondant/whisk_turned").pivot(Anchor::Top).scale(1.8f).order(kBeaterOrder);
    turned->setActive(false);
    step.RingTransform = spin;
    // It spins about its stem: its wires are drawn a quarter turn apart and shown in turn, and every half turn the
    // beater is mirrored, so that its bright front wire goes round.
    constexpr float kTurn = 0.24f, kQuarter = kTurn / 4;
    Clip spinning{kTurn};
    spinning.on(front)
        .active({{0, true}, {kQuarter, false}, {2 * kQuarter, true}, {3 * kQuarter, false}})
        .on(turned)
        .active({{0, false}, {kQuarter, true}, {2 * kQuarter, false}, {3 * kQuarter, true}})
        .on(spin)
        .stretch({{0, {1, 1}}, {2 * kQuarter - 0.001f, {1, 1}}, {2 * kQuarter, {-1, 1}}, {kTurn, {-1, 1}}});
    step.RingAnim = spin.animate(spinning.loop()).off<Animator>();
}

void addChoices(Node ui, LevelMixingMachine& step) {
    const Node row = ui.child("machine choices").at(kChoicesX, kChoiceY).inactive();
    step.TopBtnsHolds = row;
    for (int i = 0; const Mixer& mixer : kMixers) {
        const Node button =
            choiceButton(row, {fmt::format("machine_{}", i), inPaint("cake/fondant/mixer_icon", mixer)}, kTile);
        button.at(float(i - 1) * kChoicePitch, 0).onClick(step, &LevelMixingMachine::SelectionOfMachine, i);
        button.sprite("topper", mixer.topper).at(-40, 70).scale(0.35f);
        ++i;
    }
    row.animate(Clip{0.4f}
                    .scale({{0, 0.2f}, {0.4f, 1, Ease::OutBack}})
                    .sound(0, "common/pop")
                    .sound(0.2f, "cake/say_choose_mixer"));
}

void addStart(Node ui, LevelMixingMachine& step) {
    const Node start = ui.button("start", "common/play").at(kStartAt).scale(1.2f).inactive();
    start.onClick(step, &LevelMixingMachine::StarMachineBtnClick);
    start.animate(Clip{1.2f}.scale({{0, 1.2f}, {0.6f, 1.3f}, {1.2f, 1.2f}}).loop());
    step.MachineBtn = start;
    step.MachineIndi = tapHand(ui, "cake/say_start_mixer").at(kStartAt + Vec2{20, -20}).inactive();
}

void addBar(Node ui, LevelMixingMachine& step) {
    const Node bar = ui.sprite("mixing bar", "cake/fondant/mix_bar").at(kBarAway).order(kHeadOrder + 5).inactive();
    const Node fill = bar.sprite("fill", "cake/fondant/mix_bar_fill").at(0, 3).filled(Fill::FromLeft, 0);
    step.fillAmount = fill;
    bar.animate("in", Clip{0.5f}.move({{0, kBarAway}, {0.5f, kBarAt, Ease::OutBack}}))
        .animate("away", Clip{0.5f}.move({{0, kBarAt}, {0.5f, kBarAway, Ease::InBack}}));
    step.FillbarAnim = bar;
    step.FillbarAnim->when("up", true, "away");
}

/// The layers fade under the beater as the dough grows out of them.
void addDough(const FondantBowl& bowl, const FondantBatter& batter, LevelMixingMachine& step) {
    const Node dough =
        bowl.contents.sprite("dough", "cake/fondant/dough_lumpy").at(0, 40).scale(0).order(kInBowlOrder + 5);
    step.FinaLayerAnim = dough;
    step.EndlayerAnimSp = "cake/fondant/dough_ball";
    Clip turning{4};
    turning.on(dough).scale({{0, 0.2f}, {3.2f, 0.85f, Ease::OutQuad}}).fade({{0, 0}, {0.8f, 1}});
    for (const Node layer : batter.layers) {
        turning.on(layer).fade({{0.3f, layer->get<SpriteRenderer>()->color.a}, {3.4f, 0}});
    }
    step.LayerToDoughConvertAnim = bowl.contents.animate(turning).off<Animator>();
    step.BowlAnim = bowl.root.animate(Clip{0.36f}.rotate({{0, 0}, {0.09f, 1.5f}, {0.27f, -1.5f}, {0.36f, 0}}).loop())
                        .off<Animator>();

    ParticleStyle swirl = starBurst(0.5f);
    swirl.burst = 0;
    swirl.rate = 10;
    swirl.loop = true;
    step.MixingParticle = bowl.root.particles("mixing", swirl).at(0, 40).order(kFallingOrder);
    step.GrainsParticel = bowl.root.particles("puff", starBurst(0.8f)).at(0, 60).order(kFallingOrder);
    step.FlourFinishParticle = sparkles(bowl.root, 1.6f).at(0, 80);
}

}  // namespace

void buildFundateCakeMachineMaxing(Stage& stage) {
    const CakeFrame frame = cakeFrame(stage, kCakeKitchen, kCakeDefaultDesign);
    addLevelController(frame.ui, "FundateCakeDoughPrePare");
    // The mixer's column stands on the right.
    dressKitchen(frame.ui, {{"cake/dressing/teapot", kBackLeft},
                            {"cake/dressing/plant", kFarLeft},
                            {"cake/dressing/cookie_jar", kFarRight}});
    const Node ui = frame.ui.child("work").at(kMachineAt).scale(kWorkScale);

    const Node stepObject = ui.child("mixing machine step").inactive();
    auto& step = stepObject.add<LevelMixingMachine>();
    addMachines(ui, step);
    const FondantBowl bowl = fondantBowl(ui, kBowlAt, 1);
    const FondantBatter batter = fondantBatter(bowl, 1);
    addDough(bowl, batter, step);
    addChoices(ui, step);
    addStart(ui, step);
    addBar(ui, step);
    step.MachineMixingClip = ui.loopingSound("cake/mixer_whirr");
    step.ToolFinash = ui.sound("common/success");
    fondantOrderCard(frame.ui);
    stepObject->setActive(true);
}

}  // namespace pipkin

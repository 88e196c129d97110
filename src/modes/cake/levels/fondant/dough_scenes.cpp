// The fondant dough's two scenes: tipped out of the bowl onto the floured table and rolled flat there, then laid
// over the cake and smoothed down over its sides, both by holding the rolling pin.

#include "modes/cake/levels/fondant/dough_scenes.h"

#include "core/props/hands.h"
#include "core/props/pouring.h"
#include "core/props/scene_frame.h"
#include "core/props/sparkles.h"
#include "modes/cake/frame/cake_frame.h"
#include "modes/cake/frame/kitchen_dressing.h"
#include "modes/cake/levels/fondant/decoration/order_card.h"
#include "modes/cake/levels/fondant/dough_steps.h"
#include "modes/cake/levels/fondant/fondant_cake.h"
#include "modes/cake/levels/fondant/fondant_kitchen.h"
#include "modes/cake/levels/fondant/level_conteroller.h"
#include "modes/cake/steps/rolling_pin.h"

namespace pipkin {
namespace {

/// The rolling bar's place in the raised work, below the banner and clear of the order card, and out of sight above.
constexpr Vec2 kBarAt{140, 490}, kBarAway{140, 900};

/// Where the bowl stands, and where it waits out of sight.
constexpr Vec2 kBowlAt{0, -150}, kBowlAway{1150, -150};
constexpr float kBowlScale = 1.0f;
/// The floured patch of the table, where the dough lands.
constexpr Vec2 kTableAt{0, -650};
/// The pin's place on the dough, and where it comes from.
constexpr Vec2 kPinOnDough{0, -640}, kPinAway{1150, -640};

/// How long the dough takes to roll flat, held.
constexpr float kRollSeconds = 4;
/// From here on the rolling goes on by itself.
constexpr float kRollsOnAfter = 3.4f;

/// The table's work is raised and enlarged a little, to fill the frame.
constexpr Vec2 kTableWorkAt{0, 160};
constexpr float kTableWorkScale = 1.1f;

constexpr Vec2 kCakeAt{0, -420};
constexpr float kCakeScale = kFondantCakeScale;
/// The top of the cake, where the rolled sheet lands, and the pin's place over the cake.
constexpr Vec2 kCakeTop{0, -120};
/// Where the rolled sheet flies in from.
constexpr Vec2 kSheetFrom{-900, 500};
constexpr Vec2 kPinOnCake{0, -190}, kPinOffCake{-1150, -190}, kPinLiftedAway{1150, 0};
constexpr float kSmoothSeconds = 4;
/// How far the pin goes down the cake as it smooths, and the cover's top and bottom, in the cake's pixels.
constexpr float kSmoothDrop = 260, kCoverTop = 320, kCoverBottom = -90;
constexpr float kSmoothsOnAfter = 3.4f;

ParticleStyle pinTrail() {
    ParticleStyle style = flourPuffs();
    style.rate = 16;
    style.area = {60, 100};
    style.scale = {0.3f, 0.5f};
    style.autoPlay = true;
    return style;
}

// The table.

/// The bowl of dough, coming in from the side, which tips the dough out onto the flour when it is tapped.
void addBowl(Node ui, DoughPrePareRub& step, Node onTable) {
    const FondantBowl bowl = fondantBowl(ui, kBowlAway, kBowlScale);
    step.Rectbowl = bowl.root;
    step.Pos = kBowlAt;
    const Node inBowl =
        bowl.contents.sprite("dough", "cake/fondant/dough_ball").at(0, 40).scale(0.85f).order(kInBowlOrder);
    step.RubOf = inBowl;
    step.RubOn = onTable;

    // The whole bowl takes the tap, through its pictures.
    for (const char* part : {"back", "front"}) {
        if (const Ref<Object> picture = bowl.root->findChild(part)) {
            picture->get<SpriteRenderer>()->catchesTouches = true;
        }
    }
    const Node button = bowl.root.with<Button>().off<Button>();
    button.onClick(step, &DoughPrePareRub::DropDoeonFlore);
    step.ClickAbleBtn = button.get<Button>();
    step.ClickIndi = tapHand(bowl.root, "cake/say_tap_dough_bowl").at(40, -80).inactive();
    step.DropClip = bowl.root.sound("cake/dough_drop");

    // Lifted and tipped over the flour, the dough slides out; then the bowl goes back the way it came.
    Clip tip{2.0f};
    tip.move({{0, kBowlAt},
              {0.45f, kBowlAt + Vec2{200, 160}, Ease::OutQuad},
              {1.1f, kBowlAt + Vec2{200, 160}},
              {2.0f, kBowlAway, Ease::InQuad}})
        .rotate({{0, 0}, {0.45f, 115, Ease::OutBack}, {1.1f, 115}, {1.5f, 0}})
        .sound(0.1f, "common/whoosh", 0.6f)
        .event(0.55f, step, &DoughPrePareRub::PlayOnRub);
    // Its shadow stays on the worktop as it is lifted.
    tip.on(bowl.root->child(0)).fade({{0, 1}, {0.2f, 0}});
    step.BowlDropAnim = bowl.root.animate(tip).off<Animator>();
}

/// The dough as it lands on the table, and its two looks: a round lump that flattens and widens as it is rolled,
/// and the flat sheet that it becomes.
Node addDoughOnTable(Node ui, DoughPrePareRub& drop, DoghDragScripts& rolling, Ref<Object> rollingStep) {
    const Node dough = ui.child("dough on the table").at(kTableAt).order(20).inactive();
    const Node layers = dough.child("layers");
    const Node sheet = layers.sprite("sheet", "cake/fondant/dough_sheet").at(0, -10).scale(0.45f, 0.4f).alpha(0);
    const Node lump = layers.sprite("lump", "cake/fondant/dough_ball").pivot(Anchor::Bottom).at(0, -110).scale(0.85f);

    // It falls from the bowl's mouth and squashes on the flour; then the pin comes.
    Clip land{0.9f};
    land.moveBy({{0, {-60, 560}}, {0.35f, {0, 0}, Ease::InQuad}})
        .on(lump)
        .stretch({{0.35f, {0.85f, 0.85f}}, {0.5f, {1.0f, 0.65f}}, {0.75f, {0.85f, 0.85f}, Ease::OutBack}})
        .on(rollingStep)
        .active({{0, false}, {0.9f, true}});
    ParticleStyle dust = flourPuffs();
    dust.burst = 12;
    dust.rate = 0;
    dust.loop = false;
    dust.area = {360, 40};
    const Ref<ParticleSystem> landingDust = ui.particles("landing dust", dust).at(kTableAt).order(21);
    land.event(0.35f, drop, &DoughPrePareRub::PlaySoundOfDrop).event(0.35f, landingDust, &ParticleSystem::play);
    dough.animate(land);

    // Rolled, the lump spreads and sinks into a sheet, which grows out to the edges of the flour.
    Clip flatten{kRollSeconds};
    flatten.on(lump)
        .stretch({{0, {0.85f, 0.85f}}, {1.4f, {1.05f, 0.55f}}, {2.6f, {1.25f, 0.25f}}})
        .fade({{2.2f, 1}, {2.6f, 0}})
        .on(sheet)
        .stretch({{0, {0.45f, 0.4f}}, {1.4f, {0.7f, 0.6f}}, {kRollSeconds, {1.3f, 1.25f}}})
        .fade({{0.2f, 0}, {0.6f, 1}});
    rolling.FinallayerAnim = {layers.animate(flatten).off<Animator>().get<Animator>()};
    return dough;
}

void addRolling(DoghDragScripts& step, const Pin& pin, Node ui) {
    step.RullerRectTransfrom = pin.root;
    step.Pos = kPinOnDough;
    step.Indicator = pin.hand;
    step.trails = pin.area.particles("trail", pinTrail()).at(300, -30).order(kPinOrder - 1);
    step.RupingParticle = ui.particles("flour puffs", flourPuffs()).at(kTableAt + Vec2{0, -20}).order(kPinOrder - 1);
    step.RubingClip = pin.root.sound("cake/dough_rolling");
    step.ToolFinash = pin.root.sound("common/success");
    step.FlourFinishParticle = sparkles(ui, 1.8f).at(kTableAt).order(kPinOrder + 1);

    // The bar comes down under the order card as the pin arrives, and goes back up when the dough is flat.
    const RollingBar bar = rollingBar(ui, kBarAt, kBarAway);
    step.fillAmount = bar.fill;
    step.FillbarAnim = bar.bar;

    Clip rolling = rollToAndFro(pin.roller, kRollSeconds, 170, 35);
    rolling.event(kRollsOnAfter, step, &DoghDragScripts::CanDiableOnUp)
        .event(kRollSeconds, step, &DoughRolling::EndOfParticle);
    step.LayerRubbingAnim = pin.root.animate(rolling).off<Animator>().get<Animator>();
}

// The cake.

/// The rolled sheet, flying in from the side and falling onto the cake, where it drapes over the top.
void addSheetLanding(Node ui, const FondantCake& cake, Ref<Object> smoothingStep) {
    // The landing plays on a holder that stays, as the sheet itself goes when it lands.
    const Node landing = ui.child("sheet landing");
    const Node sheet = landing.sprite("rolled sheet", "cake/fondant/dough_sheet").at(kSheetFrom).scale(1.1f).order(30);
    Clip fly{1.6f};
    fly.on(sheet)
        .move({{0.3f, kSheetFrom}, {1.1f, kCakeTop + Vec2{0, 60}, Ease::OutQuad}})
        .rotate({{0.3f, -25}, {1.1f, 0}})
        .stretch({{1.1f, {1.1f, 1.1f}}, {1.25f, {1.2f, 0.7f}}})
        .active({{1.25f, false}})
        .sound(0.3f, "cake/sheet_lay")
        .on(cake.drape)
        .active({{1.25f, true}})
        .stretch({{1.25f, {1.05f, 0.9f}}, {1.5f, {1, 1}, Ease::OutBack}})
        .on(smoothingStep)
        .active({{0, false}, {1.6f, true}});
    landing.animate(fly);
}

/// The smooth cover shows where the pin has been: its mask's lower edge, curved like the cake's front, follows the
/// pin's line down from above the cake to below it.
void revealBehindThePin(Clip& rolling, const FondantCake& cake) {
    cake.cover.masked(Masking::Inside);
    // In the cake's own pixels: the pin's line as it starts, and how far it goes down.
    const float pinLine = (kPinOnCake.y - kCakeAt.y) / kCakeScale, drop = kSmoothDrop / kCakeScale;
    const auto edge = [&](float seconds) { return pinLine - drop * seconds / kSmoothSeconds; };
    // The mask's lower edge lies this far below its middle.
    constexpr float kEdge = 350;
    const Node mask = cake.root.spriteMask("smoothed", "cake/fondant/smoothing_mask").at(0, kCoverTop + kEdge);
    rolling.on(mask).moveY({{0, kCoverTop + kEdge},
                            {0.6f, edge(0.6f) + kEdge},
                            {kSmoothSeconds - 0.6f, edge(kSmoothSeconds - 0.6f) + kEdge, Ease::Linear},
                            {kSmoothSeconds - 0.2f, kCoverBottom + kEdge}});
}

void addSmoothing(DoghDragScripts_2& step, const Pin& pin, const FondantCake& cake, Node ui) {
    step.RullerRectTransfrom = pin.root;
    step.Pos = kPinOnCake;
    step.Indicator = pin.hand;
    step.RubingClip = pin.root.sound("cake/fondant_smoothing");
    step.ToolFinash = pin.root.sound("common/success");
    step.FlourFinishParticle = sparkles(ui, 2.0f).at(kCakeAt + Vec2{0, 200}).order(kPinOrder + 1);

    // Smoothed from the top down, the wrinkled sheet gives way to the smooth cover over the whole cake. The cover is
    // all there from the first touch, and shows above the pin's line, where its mask lets it.
    Clip smooth{kSmoothSeconds};
    smooth.on(cake.cover)
        .fill({{0, 0}, {0.05f, 1}})
        .on(cake.drape)
        .fade({{kSmoothSeconds - 1.4f, 1}, {kSmoothSeconds - 0.3f, 0}})
        .active({{kSmoothSeconds, false}});
    step.FinallayerAnim = {cake.root.animate(smooth).off<Animator>().get<Animator>()};

    // At the end the pin is lifted away, to show the cake wholly covered.
    Clip away{0.6f};
    away.on(pin.root).move({{0, kPinOnCake}, {0.6f, kPinLiftedAway, Ease::InBack}});
    step.FillBarAnim = ui.child("pin lifted away").animate(away).off<Animator>().get<Animator>();

    // The pin goes down the cake as it smooths, with its touch area and its hand, so that the hand stays on it.
    Clip rolling = rollToAndFro(pin.roller, kSmoothSeconds, 150, 30);
    rolling.on(pin.area).moveBy({{0, {0, 0}}, {kSmoothSeconds, {0, -kSmoothDrop}, Ease::Linear}});
    revealBehindThePin(rolling, cake);
    rolling.event(kSmoothsOnAfter, step, &DoghDragScripts_2::canUpDisable)
        .event(kSmoothSeconds, step, &DoughRolling::EndOfParticle);
    step.LayerRubbingAnim = pin.root.animate(rolling).off<Animator>().get<Animator>();
}

/// The scene's frame, and the canvas's part where the work stands, at `at`.
Node backdrop(Stage& stage, Vec2 at, float scale) {
    const CakeFrame frame = cakeFrame(stage, kCakeKitchen, kCakeDefaultDesign);
    return frame.ui.child("work").at(at).scale(scale);
}

/// The order card goes up after the work, whose parts are the ones found by name.
void pinTheOrderUp(Node work) {
    fondantOrderCard(Node(*work->parent()));
}

}  // namespace

void buildFundateCakeDoughPrePare(Stage& stage) {
    const Node ui = backdrop(stage, kTableWorkAt, kTableWorkScale);
    ui.child("level controller").add<LevelConteroller>().ScaneName = "FundateCakeDoughOnCake";
    dressKitchen(Node(*ui->parent()), {{"cake/dressing/crock", kBackLeft},
                                       {"cake/dressing/cake_dome", kBackRight},
                                       {"cake/dressing/plant", kFarLeft},
                                       {"cake/dressing/cookie_jar", kFarRight}});
    pastryBoard(ui, kTableAt);

    const Pin pin = rollingPin(ui, kPinAway, "cake/say_hold_rolling_pin");
    auto& rolling = pin.area.add<DoghDragScripts>();
    addRolling(rolling, pin, ui);

    auto& drop = ui.child("dough step").add<DoughPrePareRub>();
    const Node onTable = addDoughOnTable(ui, drop, rolling, pin.area);
    addBowl(ui, drop, onTable);
    pinTheOrderUp(ui);
}

void buildFundateCakeDoughOnCake(Stage& stage) {
    // The cake stands where the decorating finds it.
    const Node ui = backdrop(stage, kFondantCakeOnStand - kCakeAt, 1);
    // The pin reaches across the narrowest frame.
    dressKitchen(Node(*ui->parent()), {{"cake/dressing/plant", kFarLeft}, {"cake/dressing/cookie_jar", kFarRight}});
    ui.child("level controller").add<LevelConteroller>().ScaneName = "FundateCakeDecortionPart";
    const FondantCake cake = fondantCake(ui, kCakeAt, kCakeScale);

    const Pin pin = rollingPin(ui, kPinOffCake, "cake/say_smooth_fondant");
    auto& smoothing = pin.area.add<DoghDragScripts_2>();
    addSmoothing(smoothing, pin, cake, ui);
    addSheetLanding(ui, cake, pin.area);
    pinTheOrderUp(ui);
}

}  // namespace pipkin

// The batter scene's mixing: three mixers to pick from, the hand whisk free and two hand mixers behind a video; the
// chosen one comes over the bowl and is held there, stirring, until the batter is smooth.

#include <fmt/format.h>

#include "core/props/choice_grid.h"
#include "core/props/hands.h"
#include "core/props/paint.h"
#include "core/props/pouring.h"
#include "core/props/sparkles.h"
#include "modes/cake/effects/reward_button.h"
#include "modes/cake/levels/batter/batter_kitchen.h"
#include "modes/cake/steps/mix_controller.h"
#include "modes/cake/steps/mix_ingredients.h"
#include "platform/animator.h"

namespace pipkin {
namespace {

/// The choice row and the bar take turns in the same place, under the banner and right of the order card; the bar
/// waits above the tallest screen.
constexpr Vec2 kRowAt{175, 640}, kBarAt{180, 640}, kBarAway{180, 1400};
constexpr float kTile = 200, kPitch = 225, kBarScale = 0.85f;
/// The tools' pictures fill most of their tiles.
constexpr float kIconFill = 0.9f;
/// The tools wait above the right edge, and work over the middle of the bowl.
constexpr Vec2 kToolOff{1300, 760}, kWhiskOver{90, 180}, kMixerOver{60, 200};
/// Tools lie between the batter and the bowl's front, so that what dips in goes under the rim.
constexpr int kInBatterOrder = kFallingOrder + 1;

constexpr Paint kMint{0x9CE8C8, 0x79D6B0, 0x34A37A};
constexpr Paint kPink{0xFF8FB5, 0xF573A1, 0xD14A7E};

/// What every tool's step shares: the batter, the bar, the bowl's splashes and what follows.
struct Shared {
    Refs<Animator> swirls;
    Ref<SpriteRenderer> batter, swirl, fill;
    Ref<Object> bar;
    Ref<Animator> barAnim, wobble;
    Ref<ParticleSystem> splashes, grains, finish;
    Ref<Object> pour;
};

void shareMixing(MixIngredients& step, const Shared& shared) {
    step.FinallayerAnim = shared.swirls;
    step.FinalLayerImage = shared.batter;
    step.FinalLayerImage2 = shared.swirl;
    step.fillbar = shared.fill;
    step.ParentOfBar = shared.bar;
    step.AnimFillBar = shared.barAnim;
    step.BowlParticle = shared.splashes;
    step.bowlAnim = shared.wobble;
    step.GrainsParticle = shared.grains;
    step.FlourFinishParticle = shared.finish;
    step.PureToBigContainer = shared.pour;
    step.canInter = true;
}

/// A tool's panel and its touch area, which carries its step; the panel lifts the tool out and away at the end.
MixIngredients& toolPanel(Node work, std::string_view name, Vec2 over, Vec2 area, Vec2 areaCentre, Vec2 limits) {
    const Node panel = work.child(name).at(kToolOff).inactive();
    const Node touch = panel.child("touch area").box2D(area, areaCentre);
    auto& step = touch.add<MixIngredients>();
    step.MoveTransform = panel;
    step.MacineInitialPos = kToolOff;
    step.FlourTargetPos = over;
    step.limitXMin = -limits.x;
    step.limitXMax = limits.x;
    step.limitYMin = -limits.y;
    step.limitYMax = limits.y / 2;
    Clip out{0.8f};
    out.move({{0, over}, {0.25f, over + Vec2{0, 60}, Ease::OutQuad}, {0.8f, kToolOff, Ease::InBack}})
        .event(0, step, &MixIngredients::SpinnerBack)
        .event(0.25f, step, &MixIngredients::ToolOutSound);
    step.Anim = panel.animate(out).off<Animator>();
    step.ToolTriggerOnBowl = panel.sound("cake/whisk_clink");
    step.ToolFinash = panel.sound("common/success");
    return step;
}

Node addWhisk(Node work, const Shared& shared) {
    MixIngredients& step = toolPanel(work, "hand whisk", kWhiskOver, {280, 480}, {0, 20}, {150, 80});
    shareMixing(step, shared);
    const Node touch(Ref<Object>(&step.object()));
    const Node stirring = touch.child("stir");
    const Node whisk = stirring.sprite("whisk", "cake/fondant/whisk").scale(2).angle(-15);
    whisk.order(kInBatterOrder);
    // It goes round the bowl and leans into each turn. It goes on when let go, so the hand goes round with it, on
    // the middle wire, where it leans about.
    Clip stir{0.7f};
    stir.moveBy({{0, {0, 0}}, {0.18f, {40, 12}}, {0.35f, {0, 24}}, {0.53f, {-40, 12}}, {0.7f, {0, 0}}})
        .on(whisk)
        .rotate({{0, -15}, {0.18f, -8}, {0.35f, -15}, {0.53f, -22}, {0.7f, -15}})
        .loop();
    step.FlipAnim = {stirring.animate(stir).off<Animator>()};
    step.Indicator = holdHand(stirring, "cake/say_hold_mixer").inactive();
    step.MixIngridientsClip = touch.loopingSound("cake/batter_stirring");
    return Node(step.MoveTransform);
}

Node addMixer(Node work, const Shared& shared, std::string_view name, const Paint& paint) {
    MixIngredients& step = toolPanel(work, name, kMixerOver, {400, 520}, {-30, -20}, {140, 70});
    shareMixing(step, shared);
    const Node touch(Ref<Object>(&step.object()));
    const Node body = touch.child("body").at(0, 120);
    body.sprite("mixer", Art("icecream/mixture/beater", repaint(kMint, paint))).order(kToolOrder);
    Clip buzz{0.12f};
    buzz.moveBy({{0, {0, 0}}, {0.03f, {3, 2}}, {0.06f, {0, -2}}, {0.09f, {-3, 1}}, {0.12f, {0, 0}}}).loop();
    step.FlipAnim = {body.animate(buzz).off<Animator>()};
    // The beaters spin: each is drawn turned while it works, and mirrored every half turn.
    for (const float x : {-81.0f, -3.0f}) {
        const Node beater = body.sprite("beater", "cake/fondant/whisk").at(x, -225).order(kInBatterOrder);
        step.spinerImages.push_back(beater.get<SpriteRenderer>());
        step.spiner.emplace_back("cake/fondant/whisk_turned");
        step.spinerback.emplace_back("cake/fondant/whisk");
        Clip spin{0.16f};
        spin.stretch({{0, {1, 1}}, {0.079f, {1, 1}}, {0.08f, {-1, 1}}, {0.16f, {-1, 1}}}).loop();
        step.FlipAnim.push_back(beater.animate(spin).off<Animator>());
    }
    step.Indicator = holdHand(touch, "cake/say_hold_mixer").at(60, 130).inactive();
    step.MixIngridientsClip = touch.loopingSound("cake/mixer_whirr");
    step.Volume = 0.6f;
    return Node(step.MoveTransform);
}

/// The smooth batter and its swirl, which fade in over what was put in; what still shows of that goes as the batter
/// turns smooth.
void addBatter(const BatterBowl& bowl, const std::vector<Node>& ingredients, Shared& shared) {
    shared.batter = bowl.contents.sprite("batter", Art("common/bowls/surface").sharpAt(1.2f))
                        .tint(kBatter)
                        .at(0, 20)
                        .scale(0.86f, 0.8f)
                        .order(kInBowlOrder + 6)
                        .alpha(0)
                        .get<SpriteRenderer>();
    const Node swirl = bowl.contents.child("swirl").at(0, 22);
    shared.swirl =
        swirl.sprite("lines", "cake/batter/batter_swirl").order(kInBowlOrder + 7).alpha(0).get<SpriteRenderer>();
    // It turns while stirred, faster once the batter is going, and lies flat when it is smooth.
    const auto turning = [](float seconds) {
        return Clip{seconds}.stretch({{0, {1, 1}}, {seconds / 2, {-1, 1}}, {seconds, {1, 1}}}).loop();
    };
    Clip smooth{0.6f};
    smooth.stretch({{0, {1, 1}}, {0.6f, {1.05f, 0.8f}, Ease::OutQuad}});
    for (const Node ingredient : ingredients) smooth.on(ingredient).fade({{0, 1}, {0.6f, 0}});
    swirl.animate("stir", turning(1.4f)).animate("faster", turning(0.7f)).animate("smooth", smooth);
    const Ref<Animator> swirls = swirl.get<Animator>();
    swirls->when("swipInt", 1, "faster").when("swipInt", 2, "smooth");
    swirls->setEnabled(false);
    shared.swirls = {swirls};

    shared.splashes = bowl.falling.particles("splashes", splashes(kBatter)).at(0, 40).order(kFallingOrder);
    shared.wobble =
        bowl.root.animate(Clip{0.5f}.rotate({{0, 0}, {0.12f, 1.2f}, {0.37f, -1.2f}, {0.5f, 0}}).loop()).off<Animator>();
    shared.grains = bowl.root.particles("puff", starBurst(0.8f)).at(0, 60).order(kFallingOrder);
    shared.finish = sparkles(bowl.root, 1.6f).at(0, 80);
}

void addBar(Node work, Shared& shared) {
    const Node bar =
        work.sprite("mixing bar", "cake/fondant/mix_bar").at(kBarAway).scale(kBarScale).order(kBarOrder).inactive();
    shared.fill =
        bar.sprite("fill", "cake/fondant/mix_bar_fill").at(0, 3).filled(Fill::FromLeft, 0).get<SpriteRenderer>();
    bar.animate("in", Clip{0.5f}.move({{0, kBarAway}, {0.5f, kBarAt, Ease::OutBack}}))
        .animate("away", Clip{0.5f}.move({{0, kBarAt}, {0.5f, kBarAway, Ease::InBack}}));
    shared.bar = bar;
    shared.barAnim = bar.get<Animator>();
    shared.barAnim->when("up", true, "away");
}

/// The row of mixers: the whisk is free, and the two hand mixers are each unlocked by a video.
void addChoice(MixLvl1Controller& controller) {
    const Node row = Node(Ref<Object>(&controller.object())).at(kRowAt);
    const Art icons[] = {"cake/fondant/whisk", Art("icecream/mixture/beater"),
                         Art("icecream/mixture/beater", repaint(kMint, kPink))};
    for (int i = 0; i < 3; ++i) {
        const Node button =
            choiceButton(row, {fmt::format("mixTool_{}", i + 1), icons[i]}, kTile).fit(Vec2(kTile * kIconFill));
        button.at(float(i - 1) * kPitch, 0).onClick(controller, &MixLvl1Controller::SelectToolsFun, i + 1);
        controller.MixToolBtn.push_back(button.get<Button>());
        if (i > 0) lockWithVideo(button, fmt::format("mixTool_{}_batter", i + 1), Vec2(kTile / 2 - 30));
    }
    const Node hand = tapHand(row, "cake/say_choose_mixer").at(-kPitch + 20, -30);
    row.animate("in", Clip{0.4f}.scale({{0, 0.2f}, {0.4f, 1, Ease::OutBack}}).sound(0, "common/pop"))
        .animate(
            "out",
            Clip{0.3f}.scale({{0, 1}, {0.3f, 0, Ease::InBack}}).active({{0.3f, false}}).on(hand).active({{0, false}}));
    controller.Anim = row.get<Animator>();
    controller.Anim->onTrigger("out", "out");
}

}  // namespace

Node addMixing(Node work, const BatterBowl& bowl, const std::vector<Node>& ingredients, Node pour) {
    Shared shared;
    shared.pour = pour;
    addBatter(bowl, ingredients, shared);
    addBar(work, shared);

    const Node row = work.child("mixer choice").inactive();
    auto& controller = row.add<MixLvl1Controller>();
    controller.HandMixTool = addWhisk(work, shared);
    controller.MachineMixToo = addMixer(work, shared, "mint mixer", kMint);
    controller.MachineMixToo2 = addMixer(work, shared, "pink mixer", kPink);
    addChoice(controller);
    return row;
}

}  // namespace pipkin

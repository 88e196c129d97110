// The oven of the baking designs: a chunky mint oven on the bakery's worktop. The child taps its door open and
// carries the bowl of batter in; the door shuts, the light comes on, a timer ticks and the batter rises into a
// golden dome; then the door opens, the bowl jumps back out onto the worktop and goes on to the next scene.

#include "modes/cake/levels/batter/oven_scenes.h"

#include "core/props/hands.h"
#include "core/props/hint_loop.h"
#include "core/props/scene_frame.h"
#include "core/props/sparkles.h"
#include "modes/cake/frame/cake_frame.h"
#include "modes/cake/frame/kitchen_dressing.h"
#include "modes/cake/levels/batter/baking_tin.h"
#include "modes/cake/levels/batter/design_order_card.h"
#include "modes/cake/steps/drop_drag.h"
#include "modes/cake/steps/oven_bake.h"
#include "platform/animator.h"
#include "platform/graphics.h"

namespace pipkin {
namespace {

/// The oven stands on the worktop, low enough that its top clears the order card.
constexpr Vec2 kOvenAt{0, -10};
constexpr float kOvenScale = 0.88f;
/// The bowl's places: waiting off to the right, on the worktop below the open door, on the oven's rack, and gone to
/// the left.
constexpr Vec2 kBowlAway{1150, -640}, kOnCounter{0, -640}, kInOven{0, -38}, kBowlGone{-1150, -640};
constexpr float kCounterScale = 1.15f, kInOvenScale = 0.88f;
/// Let go anywhere over the oven's mouth, the bowl goes in.
constexpr Vec2 kDropReach{315, 280};
/// The clock and the bar hang from the top edge, right of the order card and clear of the banner.
constexpr Vec2 kClockAt{370, -330}, kClockAway{370, 400};
constexpr float kClockScale = 0.8f;
constexpr Vec2 kBarAt{30, -310}, kBarAway{30, 300};
constexpr float kBarScale = 0.65f;

constexpr int kOvenOrder = 10, kBowlOrder = 20, kDoorOrder = 30;
/// How long the batter takes to rise: from the clock coming to the end of the baking.
constexpr float kRiseSeconds = 5.8f;

/// The baked dome in the raw batter's colours, for the batter as it rises before it browns.
Art risingBatter(const BakingTin& tin) {
    return {tin.baked, {{0xF5B45A, 0xFFF1B8}, {0xE69F42, 0xF8DF8E}, {0xA9702F, 0xD9AE4E}, {0xD88F3A, 0xEDCB6A}}};
}

void addOven(Node work, OvenBake& step, const OvenScene& scene) {
    const Node oven = work.child("oven").at(kOvenAt).scale(kOvenScale).order(kOvenOrder);
    // Its feet, at the foot of its drawing, stand on their shadow.
    groundShadow(oven, 820).at(0, -462).order(kOvenOrder - 1);
    oven.sprite("body", "cake/oven/body");
    for (const float x : {-300.0f, -150.0f, 300.0f}) {
        oven.sprite("knob", "cake/oven/knob").at(x, 330).scale(0.8f).order(kOvenOrder + 1);
    }
    if (scene.countdown > 0) {
        const Node time = oven.text("oven time", ovenCountdown(scene.countdown), 72).at(110, 330);
        time->order = kOvenOrder + 1;
        step.OvenTimerText = time.get<Text>();
        step.LevelTime = scene.countdown;
    }
    const Node open = oven.sprite("door open", "cake/oven/door_open").order(kDoorOrder).inactive();
    step.OvenDoorOpen = open;
    const Node closed = oven.sprite("door closed", "cake/oven/door_closed").order(kDoorOrder).with<Button>();
    closed.get<SpriteRenderer>().catchesTouches = true;
    closed.onClick(step, &OvenBake::OvenBtnClick).off<Button>();
    step.OvenDoorClose = closed;
    step.OvenBtn = closed.get<Button>();
    step.ovenYellowlayer = oven.sprite("light", "cake/oven/light").order(kDoorOrder + 1).inactive();
    step.OvenDoorIndi = tapHand(oven, "cake/say_tap_oven_door").at(150, 165).inactive();

    ParticleStyle heat{.art = {"cake/oven/heat"},
                       .rate = 8,
                       .duration = 5,
                       .area = {440, 20},
                       .life = {1.2f, 1.8f},
                       .speed = {60, 110},
                       .direction = {80, 100},
                       .scale = {0.9f, 1.4f},
                       .endScale = 1.3f,
                       .fadeOut = 0.5f};
    step.OvenParticel = oven.particles("heat", heat).at(0, 480).order(kOvenOrder + 2);
    step.OvenRunClip = oven.loopingSound("cake/oven_hum");
    step.ClockTickingOven = oven.loopingSound("cake/oven_ticking");
}

/// The bowl is its front, so that the hand's ghost shows it with its batter; the back and what is in it lie
/// behind.
void addBowl(Node work, OvenBake& step, const BakingTin& tin) {
    const Node bowl = work.sprite("baking bowl", tin.front).at(kBowlAway).scale(kCounterScale);
    bowl->order = kBowlOrder + 4;
    groundShadow(bowl, 380).at(0, -176).order(kBowlOrder - 1);
    bowl.sprite("back", tin.back).order(kBowlOrder);
    const Node batter = bowl.sprite("batter", tin.batter).tag(HintLoop::kLoadTag).order(kBowlOrder + 1);
    const Node rising = bowl.sprite("rising", risingBatter(tin)).scale(0.9f, 0.05f).alpha(0).order(kBowlOrder + 2);
    const Node baked = bowl.sprite("baked", tin.baked).alpha(0).order(kBowlOrder + 3);
    step.BigBowlOven = bowl;

    // The batter swells over the rim into a dome, and then browns from the outside in.
    Clip rise{kRiseSeconds};
    rise.on(rising)
        .stretch({{0.6f, {0.9f, 0.05f}}, {4.6f, {1, 1}, Ease::OutQuad}})
        .fade({{0.6f, 0}, {1, 1}})
        .on(batter)
        .fade({{0.6f, 1}, {1.6f, 0}})
        .on(baked)
        .stretch({{0.6f, {0.9f, 0.05f}}, {4.6f, {1, 1}, Ease::OutQuad}})
        .fade({{2.4f, 0}, {5.4f, 1}});
    step.BigBowlAnim = bowl.animate(rise).off<Animator>().get<Animator>();

    step.BowlonBottom = work.child("on the counter").at(kOnCounter).scale(kCounterScale);
    const Node inOven = work.child("in the oven").at(kInOven).scale(kInOvenScale);
    step.OvenBowl = inOven;
    step.BigBowlTargetPos = kBowlGone;

    step.BowlToOvenIndi = dragHand(work, bowl, inOven, "cake/say_put_cake_in_oven").inactive();
    const Node area = bowl.child("bowl touch area").box2D({440, 320}, {0, -60}).inactive();
    auto& drag = area.add<DropDrag>();
    drag.item = bowl;
    drag.target = inOven;
    drag.reach = kDropReach;
    drag.hand = step.BowlToOvenIndi;
    drag.dropped.connect([&step] { step.OnDrageOvenUp(); });
    step.DragObject = area;
}

void addClock(Node top, OvenBake& step) {
    const Node clock = top.child("clock").at(kClockAway).scale(kClockScale).order(kDoorOrder + 5);
    const Node face = clock.sprite("face", "cake/oven/clock");
    const Node hand = face.sprite("hand", "cake/oven/clock_hand").order(kDoorOrder + 6);
    step.Clock = clock;
    step.ClockBackPos = kClockAway;
    step.ClockMoveAnim = clock.animate(Clip{0.6f}.move({{0, kClockAway}, {0.6f, kClockAt, Ease::OutBack}}))
                             .off<Animator>()
                             .get<Animator>();
    step.ClockAnim =
        face.animate(Clip{0.55f}.rotate({{0, -3}, {0.275f, 3}, {0.55f, -3}}).loop()).off<Animator>().get<Animator>();
    step.ClockAnimRotateAnim = hand.animate(Clip{5}.rotate({{0, 0}, {5, -360}}).loop()).off<Animator>().get<Animator>();
}

void addBar(Node top, OvenBake& step) {
    const Node bar = top.sprite("baking bar", "cake/fondant/mix_bar").at(kBarAway).scale(kBarScale).inactive();
    bar->order = kDoorOrder + 5;
    step.fillbar =
        bar.sprite("fill", "cake/fondant/mix_bar_fill").at(0, 3).filled(Fill::FromLeft, 0).get<SpriteRenderer>();
    bar.animate("in", Clip{0.5f}.move({{0, kBarAway}, {0.5f, kBarAt, Ease::OutBack}}))
        .animate("away", Clip{0.5f}.move({{0, kBarAt}, {0.5f, kBarAway, Ease::InBack}}));
    step.ParentOfBar = bar;
    step.FillbarAnim = bar.get<Animator>();
    step.FillbarAnim->when("up", true, "away");
}

}  // namespace

void buildOvenScene(Stage& stage, const OvenScene& scene) {
    const CakeFrame frame = cakeFrame(stage, kCakeKitchen, scene.design);
    dressKitchen(frame.ui, {{"cake/dressing/flowers", kFarLeft}, {"cake/dressing/plant", kFarRight}});
    const Node work = frame.ui.child("oven work");
    const Node top = frame.ui.child("top").anchor(Anchor::Top);

    const Node stepObject = work.child("oven step").inactive();
    auto& step = stepObject.add<OvenBake>();
    step.LevelIndux = scene.level;
    step.SceneName = scene.next;
    addOven(work, step, scene);
    addBowl(work, step, bakingTinOf(frame.design));
    addClock(top, step);
    addBar(top, step);
    step.FinishParticel = sparkles(work, 1.8f).at(kOnCounter + Vec2{0, 60}).order(kDoorOrder + 2);
    step.ClockEndOven = "cake/oven_bell";
    step.FinishClip = "cake/oven_done";
    stepObject->setActive(true);
    designOrderCard(frame.ui, frame.design);
}

void buildOven4(Stage& stage) {
    buildOvenScene(stage, {.level = 4, .design = 4, .next = "CakeCuttingLvl4"});
}

void buildOven(Stage& stage) {
    buildOvenScene(stage, {.level = 1, .design = 1, .next = "Coating"});
}

void buildOven2(Stage& stage) {
    buildOvenScene(stage, {.level = 2, .design = 2, .next = "CakeCutting2"});
}

}  // namespace pipkin

// The fountain cake's last scene: the cake stands decorated on its stand as the child left it, a hand brings the
// dipped sticks, and each tap sets one into the cake's top. Then the cake goes to the customer at Home.

#include "modes/cake/levels/fountain/stickon_scene.h"

#include <fmt/format.h>

#include "core/props/hands.h"
#include "core/props/sorting.h"
#include "core/props/sparkles.h"
#include "modes/cake/controller/game_controller.h"
#include "modes/cake/frame/cake_frame.h"
#include "modes/cake/frame/kitchen_dressing.h"
#include "modes/cake/levels/fountain/fountain_order_card.h"
#include "modes/cake/levels/fountain/lvl2_controller.h"
#include "modes/cake/levels/fountain/made_fountain_cake.h"
#include "modes/cake/levels/fountain/stickon_cake.h"

namespace pipkin {
namespace {

constexpr int kFountainDesign = 2;

/// The middle of the cake, and its size, in the canvas's pixels.
constexpr Vec2 kCakeAt{0, -360};
constexpr float kCakeScale = 1.2f;
/// The hand's places, about the middle of the cake's top and in the cake's pixels: it comes in from the right,
/// waits over the cake's top, and goes back up to the right.
constexpr Vec2 kHandFrom{870, 220}, kHandOver{130, 280}, kHandGone{870, 480};
/// Where the hand's fist grips the stick, above the stick's foot, and the fist's size beside the cake's.
constexpr Vec2 kFist{0, 95};
constexpr float kFistScale = 0.85f;
constexpr int kCake = kUiOrder, kHand = kUiOrder + 40, kBursts = kUiOrder + 45;

ParticleStyle sparks() {
    return {.art = {"cake/stickon/spark"},
            .colors = {rgb(0xFFD24A), rgb(0xFF8FB5), rgb(0x5BB8FF), rgb(0xB79BFF)},
            .burst = 24,
            .area = {30, 10},
            .life = {0.4f, 0.7f},
            .speed = {160, 320},
            .direction = {20, 160},
            .gravity = 300,
            .scale = {0.9f, 1.6f},
            .spin = {-180, 180},
            .fadeOut = 0.25f};
}

/// The hand that holds the next stick, waiting off to the right, with the hint on it.
void addHand(StickOnCake& step, const FountainCake& cake) {
    const Node hand = cake.top.child("hand with sticks").at(kHandFrom).angle(StickOnCake::kRestingAngle);
    const Node stick = dippedStick(hand, "stick in hand", kHand);
    step.StickOnHands.push_back(stick);
    step.StickRose.push_back(Ref<SpriteRenderer>(stick.get<SpriteRenderer>()));
    const Node fist =
        hand.image("hand", "cake/stickon/hand").pivotAt(70, 440).at(kFist).scale(kFistScale).order(kHand + 1);
    fist.with<Button>().off<Button>().onClick(step, &StickOnCake::FlourBtnClickFun);
    step.Dragobejct = fist.get<Button>();
    step.FlourIndicator = tapHand(fist, "cake/say_stick_on").at(60, 30).angle(-20).inactive();
    step.FlourMoveTransform = hand;
    step.FlourInitialPos_1 = kHandFrom;
    step.FlourTargetPos = kHandOver;
    step.FlourInitialPos = kHandGone;
    step.FountainDipClip = hand.sound("common/whoosh");
}

void addSticks(StickOnCake& step, const FountainCake& cake) {
    step.StickOne = cake.stickPlaces[0];
    step.Sticktwo = cake.stickPlaces[1];
    step.Sticktree = cake.stickPlaces[2];
    for (const Ref<SpriteRenderer>& head : cake.heads) step.StickRose.push_back(head);
    step.CholateSp = dippedStickArts(0);
    step.vanellaSp = dippedStickArts(1);
    const Node burst = cake.top.particles("Stickparticle", sparks()).order(kBursts);
    step.Stickparticle = burst;
    step.StickInClip = burst.sound("cake/stick_in");
}

void addFinish(StickOnCake& step, Node ui, const FountainCake& cake, const DecorationParts& parts) {
    step.ToolFinash = ui.sound("cake/stick_cake_done");
    step.CholateParticle =
        ui.particles("CholateParticle", confettiRain()).anchor(Anchor::Top).at(0, 40).layer(Layer::Layer3);
    // What Home serves: the cake as decorated, and the sticks where they went in.
    auto& save = cake.layers.root.add<DataSaveLvl1And2>();
    listParts(cake, parts, save);
    step.dataSaveLvl = save;
}

}  // namespace

void buildDecoratingStickon(Stage& stage) {
    const CakeFrame frame = cakeFrame(stage, kCakeKitchen, kFountainDesign);
    dressKitchen(frame.ui, {{"cake/dressing/cookie_jar", kFarLeft}, {"cake/dressing/plant", kFarRight}});
    stage.root("level").add<Lvl2Controller>().ScaneName = std::string(kCakeHomeScene);
    auto& step = frame.ui.child("stick step").add<StickOnCake>();
    // The cake as it was decorated, with no topping to choose.
    auto& parts = frame.ui.child("decoration").add<DecorationParts>();
    parts.IsStickDipOnCake = true;
    const FountainCake cake = fountainCake(frame.ui, parts, kCake);
    cake.layers.root.at(kCakeAt).scale(kCakeScale);
    addHand(step, cake);
    addSticks(step, cake);
    addFinish(step, frame.ui, cake, parts);
    fountainOrderCard(frame.ui);
}

}  // namespace pipkin

// The fountain cake's cutting: the round cake stands on its plate; the child picks a knife and taps it, and it saws
// the cake across while crumbs fall; the top layer hops onto a plate of its own; then the jug of the filling comes
// (see the jug's own file), and the top jumps back on.

#include "modes/cake/levels/fountain/cutting_scene.h"

#include <fmt/format.h>

#include "core/props/choice_grid.h"
#include "core/props/hands.h"
#include "core/props/scene_frame.h"
#include "modes/cake/effects/crumbs.h"
#include "modes/cake/effects/reward_button.h"
#include "modes/cake/frame/cake_frame.h"
#include "modes/cake/frame/kitchen_dressing.h"
#include "modes/cake/levels/batter/design_order_card.h"
#include "modes/cake/levels/fountain/cutting_parts.h"
#include "modes/cake/levels/fountain/lvl2_controller.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

constexpr int kFountainDesign = 2;
constexpr std::string_view kGameName = "_fountain_cake";

/// The top layer's own plate, smaller and to the right, in the stand's pixels; and the top's place on it, in the
/// cake's pixels.
constexpr Vec2 kTopPlateAt{662, 0};
constexpr float kTopPlateScale = 0.82f;
constexpr Vec2 kTopAside{662, -76};
/// The top sits back a little higher than it was cut, on the filling.
constexpr Vec2 kTopBackOn{0, 8};
/// The crumbs fall from both ends of the cut, in the cake's pixels.
constexpr float kCutEnd = 270;

/// The knife rests over the cake, tip down, until it is tapped; it saws along the front of the cut, in the frame's
/// pixels, a little smaller than it rests so that its handle stays in the narrowest frame.
constexpr Vec2 kKnifeRest{-60, 40};
constexpr float kKnifeRestAngle = -15, kSawingScale = 0.85f, kSawY = -325;
constexpr float kSawFrom = 150, kSawTo = -250;
constexpr Vec2 kKnifeGone{780, -180};

/// The knife bar stands right of the order card, clear of the banner.
constexpr Vec2 kBarAt{190, 680};
constexpr float kTile = 200, kPitch = 215;
constexpr int kKnives = 3;
constexpr bool kKnifeLocked[kKnives] = {false, false, true};

Art knifeArt(int i) {
    return fmt::format("cake/layer/knife_{}", i);
}

struct Cake {
    Node whole, layers, spilt;
};

/// The cake whole until the knife is through; then its two layers, the top one set aside by the step.
Cake addCake(Node stand, CakeCuttings& cut) {
    const Node cake = stand.child("cake").at(kCakeOnPlate);
    const Node whole = cake.sprite("whole cake", "cake/layer/cake_whole").order(kCakeOrder);
    const Node layers = cake.child("layers").inactive();
    layers.sprite("bottom layer", "cake/layer/cake_bottom").order(kCakeOrder);
    cut.ToppartBeforeCutting = layers.sprite("top layer", "cake/layer/cake_top").order(kTopOrder);
    cut.tarPositonPostion = kTopAside;
    for (const float side : {-1.0f, 1.0f}) {
        const Node falling =
            cake.particles(side < 0 ? "crumbs left" : "crumbs right", sawnCrumbs("cake/layer/crumb", {24, 16}))
                .at(kCutFace + Vec2{side * kCutEnd, 0})
                .order(kKnifeOrder - 1)
                .inactive();
        cut.KnifeCuttingAnim.push_back(falling);
    }
    // What the knife spills, on the worktop either side of the plate's foot.
    const Node spilt = stand.child("spilt crumbs").inactive();
    spilt.sprite("crumbs", "cake/layer/crumbs").at(-240, -112).scale(0.85f).order(kPlateOrder + 1);
    spilt.sprite("crumbs", "cake/layer/crumbs").at(250, -118).scale(0.75f).flipX().order(kPlateOrder + 1);
    return {whole, layers, spilt};
}

/// The cake plate, and a second plate for the top layer.
Cake addStand(Node work, CakeCuttings& cut) {
    const Node stand = work.child("cake stand").at(kStandAt).scale(kStandScale);
    groundShadow(stand, 640).at(0, -100);
    stand.sprite("plate", "cake/layer/plate").order(kPlateOrder);
    const Node second = stand.child("top plate").at(kTopPlateAt).scale(kTopPlateScale);
    groundShadow(second, 640).at(0, -100);
    second.sprite("plate", "cake/layer/plate").order(kPlateOrder);
    return addCake(stand, cut);
}

/// The saw: to the cut and eight strokes across the cake; then the layers part, and the knife goes.
Clip sawing(CakeCuttings& cut, const Cake& cake) {
    std::vector<Key<Vec2>> saw{{0, kKnifeRest}, {0.4f, {kSawFrom, kSawY}, Ease::InOutSine}};
    constexpr int kStrokes = 8;
    for (int i = 1; i <= kStrokes; ++i) {
        const float across = kSawFrom + (kSawTo - kSawFrom) * float(i) / kStrokes + (i % 2 ? 40.0f : -40.0f);
        saw.push_back({0.4f + 0.25f * float(i), {across, kSawY}, Ease::InOutSine});
    }
    saw.push_back({2.75f, kKnifeGone, Ease::InQuad});
    Clip clip{2.8f};
    clip.move(saw)
        .rotate({{0, kKnifeRestAngle}, {0.4f, 0}, {2.4f, 0}, {2.75f, 20}})
        .stretch({{0, {1, 1}}, {0.4f, Vec2(kSawingScale)}})
        .sound(0.4f, "cake/cake_sponge_cut", 0.5f)
        .event(0.4f, cut, &CakeCuttings::PlayCuttingCakeSound)
        .event(0.4f, cut, &CakeCuttings::PlayCuttingCakeSoundPlay)
        .event(2.4f, cut, &CakeCuttings::StopCakeCuttingSoundStop)
        .event(2.8f, cut, &CakeCuttings::StopCakeCuttingSound)
        .on(cake.whole)
        .active({{0, true}, {2.4f, false}})
        .on(cake.layers)
        .active({{0, false}, {2.4f, true}})
        .on(cake.spilt)
        .active({{0, false}, {2.4f, true}})
        .on(*cut.KnifeImage)
        .active({{0, true}, {2.8f, false}});
    return clip;
}

/// The chosen knife, resting over the cake with the hand on it until it is tapped.
void addKnife(Node work, CakeCuttings& cut, const Cake& cake) {
    const Node knife = work.child("knife").at(kKnifeRest).angle(kKnifeRestAngle).order(kKnifeOrder).inactive();
    cut.knife = knife;
    const Node picture = knife.image("blade", knifeArt(0)).with<Button>();
    cut.KnifeImage = picture;
    cut.ClikKnifeBtn = picture.get<Button>();
    picture.onClick(cut, &CakeCuttings::CuttingKnifeClick);
    cut.Indicator = tapHand(knife, "cake/say_tap_to_cut").at(-40, -10);
    cut.CakeCutingClip = knife.loopingSound("cake/knife_sawing");
    cut.KnifeAnim = knife.animate(sawing(cut, cake)).off<Animator>();
}

/// The knives, one of them behind a video, with a hand on the first.
void addKnifeBar(Node work, CakeCuttings& cut) {
    const Node bar = work.child("knife choices").at(kBarAt).order(kBarOrder);
    cut.KnifeBtns = bar;
    const Node hand = tapHand(bar, "cake/say_pick_knife").at(-kPitch + 20, -30);
    for (int i = 0; i < kKnives; ++i) {
        const std::string name = fmt::format("knife_{}", i);
        // The knives are long and thin: they take the tile's whole width.
        const Node button = choiceButton(bar, {name, knifeArt(i)}, kTile).fit(Vec2(kTile * 0.96f));
        button.at(float(i - 1) * kPitch, 0);
        button.onClick(cut, &CakeCuttings::SelectKnife, i);
        button.onClick([hand = Ref<Object>(hand)] { hand->setActive(false); });
        if (kKnifeLocked[i]) lockWithVideo(button, name + std::string(kGameName), Vec2(kTile / 2 - 30));
        cut.KnifeSp.push_back(knifeArt(i));
    }
    bar.animate(Clip{0.4f}.scale({{0, 0.2f}, {0.4f, 1, Ease::OutBack}}).sound(0, "common/pop"));
}

}  // namespace

void buildCakeCutting2(Stage& stage) {
    const CakeFrame frame = cakeFrame(stage, kCakeKitchen, kFountainDesign);
    dressKitchen(frame.ui, {{"cake/dressing/plant", kFarLeft}, {"cake/dressing/flowers", kFarRight}});
    const Node work = frame.ui.child("work");

    auto& controller = work.child("level controller").add<Lvl2Controller>();
    controller.ScaneName = "Coating";
    auto& cut = work.child("cutting step").add<CakeCuttings>();
    const Node filling = work.child("filling step").inactive();
    auto& fill = filling.add<CholateDropOnCake>();
    cut.NextObject = filling;

    const Cake cake = addStand(work, cut);
    addKnifeBar(work, cut);
    addKnife(work, cut, cake);
    fill.Toppart = cut.ToppartBeforeCutting;
    fill.InitialPostion = kTopBackOn;
    fill.canInter = true;
    addFillingJug(work, cake.layers, fill);
    designOrderCard(frame.ui, frame.design);
}

}  // namespace pipkin

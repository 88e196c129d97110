// The doll cake's cutting: the baked dome is turned out of its bowl onto the plate; the child picks a knife and
// taps it, and it saws the top off, which hops aside; then the child rubs pink cream over the dome with a spoon,
// patch by patch, until the skirt of the doll is coated.

#include <fmt/format.h>

#include "core/props/choice_grid.h"
#include "core/props/hands.h"
#include "core/props/pop_in.h"
#include "core/props/scene_frame.h"
#include "core/props/sparkles.h"
#include "modes/cake/effects/crumbs.h"
#include "modes/cake/effects/reward_button.h"
#include "modes/cake/frame/cake_frame.h"
#include "modes/cake/frame/kitchen_dressing.h"
#include "modes/cake/levels/doll/cake_cuttings_lvl4.h"
#include "modes/cake/levels/doll/coating_mask.h"
#include "modes/cake/levels/doll/doll_order_card.h"
#include "modes/cake/levels/doll/doll_scenes.h"
#include "modes/cake/levels/doll/lvl4_controller.h"
#include "modes/cake/steps/drag_clamp.h"

namespace pipkin {
namespace {

constexpr int kDollDesign = 4;
constexpr std::string_view kGameName = "_doll_cake";
/// The coat's masks keep to a group of their own.
constexpr int kCoatMask = 4;

// In the work's pixels, from the middle of the frame.
constexpr Vec2 kPlateAt{0, -420};
/// The cake's drawings stand this far above the plate, so that the dome's foot sits on it.
constexpr Vec2 kCakeOnPlate{0, 205};
constexpr Vec2 kCakeAt = kPlateAt + kCakeOnPlate;
/// The cut runs across the dome here, from the middle of the cake's drawings.
constexpr float kCutLine = 85;
/// Where the top lands: on a saucer on the worktop, in front of the plate and to its left, below the spoon's reach.
constexpr Vec2 kTopLands{-250, -587};
/// The saucer, in the plate's pixels; it leaves with the plate.
constexpr Vec2 kSaucerAt{-250, -370};
constexpr float kSaucerScale = 0.72f;
constexpr Vec2 kBowlFrom{0, 1400}, kBowlOver{0, 330};
constexpr float kBowlScale = 1.45f;
constexpr Vec2 kKnifeRest{250, 240};
/// The knife choice and the coat's bar take turns right of the order card, under the banner.
constexpr Vec2 kRowAt{150, 680};
constexpr float kKnifeRestAngle = -15, kTile = 300, kChoicePitch = 330, kPanelMargin = 20, kBarScale = 0.8f;
/// The knife saws a little smaller than it rests, so that its handle stays in the narrowest frame.
constexpr float kSawingScale = 0.85f;
/// The spoon's picture, and the middle of its bowl in it, where the spoon is held.
constexpr Vec2 kSpoonGrip{115, 300};

constexpr int kPlateOrder = 10, kCakeOrder = 12, kCoatOrder = 13, kTopOrder = 14, kBowlOrder = 20, kKnifeOrder = 30,
              kSpoonOrder = 32, kBarOrder = 34;

Art knifeArt(int i) {
    return fmt::format("cake/doll/knife_{}", i);
}
constexpr int kKnives = 2;
constexpr bool kKnifeLocked[kKnives] = {false, true};

/// The cake's patches of cream, in the cake's pixels: four across in three rows, the top row narrower, as the dome
/// is.
constexpr Vec2 kPatches[] = {{-190, -60}, {-65, -60}, {65, -60},    {190, -60},  {-150, 40}, {-50, 40},
                             {50, 40},    {150, 40},  {-210, -160}, {-70, -160}, {70, -160}, {210, -160}};

/// The cake on the plate, its top on it, and its coat, which shows only where its masks let it.
Node addCake(Node plate, CakeCuttingslvl4& step, CoatingMask& coat) {
    const Node cake = plate.child("cake on the plate").at(kCakeOnPlate).inactive();
    step.bottombowl = cake;
    const Node body = cake.sprite("cake", "cake/doll/cake_bottom").order(kCakeOrder);
    step.bottomimage = body;
    step.bottomsprite = "cake/doll/cake_cut";
    step.piceofcutAnim =
        body.animate(Clip{0.45f}.stretch({{0, {1, 1}}, {0.15f, {1.04f, 0.95f}}, {0.45f, {1, 1}, Ease::OutBack}}))
            .off<Animator>();
    const Node top = cake.sprite("top", "cake/doll/cake_top").order(kTopOrder);
    step.ToppartBeforeCutting = top;
    step.tarPositonPostion = kTopLands;
    step.NextObject =
        cake.sprite("crumbs", "cake/doll/crumbs").at(kTopLands + Vec2{-10, 40}).order(kTopOrder - 1).inactive();

    cake.sprite("coat", "cake/doll/cake_coated").order(kCoatOrder).masked(Masking::Inside, kCoatMask);
    const Node patches = cake.child("patches");
    for (int i = 0; const Vec2 at : kPatches) {
        const Node patch = patches.child(fmt::format("patch_{}", i++)).at(at).box2D({130, 100});
        patch.get<BoxCollider2D>().takesPress = false;
        patch.spriteMask("mask", "cake/doll/coat_patch", kCoatMask).angle(float(i * 37 % 50 - 25)).inactive();
        auto& piece = patch.add<CoatingPatch>();
        piece.mask = coat;
        coat.patches.push_back(piece);
    }
    coat.whole = cake.spriteMask("whole coat", "cake/doll/cake_coated", kCoatMask).inactive();
    return cake;
}

/// The plate, with the cake on it and crumbs falling where the knife saws.
void addPlate(Node ui, CakeCuttingslvl4& step, CoatingMask& coat) {
    const Node plate = ui.child("plate").at(kPlateAt);
    step.BottomPlate = plate;
    groundShadow(plate, 700).at(0, -40);
    plate.sprite("plate", "cake/doll/plate").order(kPlateOrder);
    const Node saucer = plate.child("saucer").at(kSaucerAt).scale(kSaucerScale);
    groundShadow(saucer, 700).at(0, -40);
    saucer.sprite("saucer", "cake/doll/plate").order(kPlateOrder);
    addCake(plate, step, coat);
    for (const float side : {-1.0f, 1.0f}) {
        const Node falling =
            plate.particles(side < 0 ? "crumbs left" : "crumbs right", sawnCrumbs("cake/doll/crumb", {30, 20}))
                .at(kCakeOnPlate + Vec2{side * 215, kCutLine})
                .order(kKnifeOrder - 1)
                .inactive();
        step.KnifeCuttingAnim.push_back(falling);
    }
    step.FinishParticel = sparkles(plate, 1.8f).at(kCakeOnPlate + Vec2{0, 60});
    step.FinishParticle = sparkles(plate, 2.2f).at(kCakeOnPlate);
}

/// The cake in its baking bowl comes down over the plate, the bowl turns over, the dome drops out onto the plate,
/// and the bowl goes back up.
void addBowl(Node ui, CakeCuttingslvl4& step) {
    const Node holder = ui.child("cake in its bowl");
    step.bigbowl = holder;
    const Node bowl = holder.child("bowl").at(kBowlFrom).scale(kBowlScale).order(kBowlOrder);
    bowl.sprite("back", "cake/batter/tin_back");
    const Node inBowl = bowl.sprite("baked", "cake/batter/tin_cake_baked");
    bowl.sprite("front", "cake/batter/tin_front");
    const Node dome = holder.child("dome").at(kCakeAt).order(kCakeOrder).inactive();
    dome.sprite("cake", "cake/doll/cake_bottom").order(kCakeOrder);
    dome.sprite("top", "cake/doll/cake_top").order(kTopOrder);
    const Vec2 outOfTheBowl = kBowlOver + Vec2{0, -250};

    Clip drop{2.0f};
    drop.on(bowl)
        .move({{0, kBowlFrom}, {0.6f, kBowlOver, Ease::OutQuad}, {1.2f, kBowlOver}, {1.9f, kBowlFrom, Ease::InQuad}})
        .rotate({{0.6f, 0}, {1.1f, 180, Ease::InOutSine}})
        .sound(0, "common/whoosh", 0.6f)
        .sound(0.6f, "common/swipe", 0.6f)
        .on(inBowl)
        .active({{0, true}, {1.1f, false}})
        .on(dome)
        .active({{0, false}, {1.1f, true}})
        .move({{1.1f, outOfTheBowl}, {1.45f, kCakeAt, Ease::InQuad}})
        .stretch({{1.45f, {1, 1}}, {1.55f, {1.08f, 0.9f}}, {1.8f, {1, 1}, Ease::OutBack}})
        .sound(1.45f, "cake/doll_cake_lands")
        .event(2.0f, step, &CakeCuttingslvl4::EndOfDroping);
    holder.animate(drop);
}

/// The knives to pick from, one of them behind a video, and a hand on the free one.
void addKnifeChoice(Node ui, CakeCuttingslvl4& step, Node cutHand) {
    const Node row = ui.child("knife choices").at(kRowAt).order(kBarOrder).inactive();
    step.knifeBtns = row;
    // The tiles lie on a panel, as every choice of the mode does.
    row.panel("panel", "common/grid/panel", {kChoicePitch + kTile + 2 * kPanelMargin, kTile + 2 * kPanelMargin}, 70);
    const Node hand = tapHand(row, "cake/say_pick_knife").at(-kChoicePitch / 2 + 20, -30);
    for (int i = 0; i < kKnives; ++i) {
        const std::string name = fmt::format("knife_{}", i);
        // The knives are long and thin: they take the tile's whole width.
        const Node button = choiceButton(row, {name, knifeArt(i)}, kTile).fit(Vec2(kTile * 0.96f));
        button.at((float(i) - 0.5f) * kChoicePitch, 0);
        button.onClick(step, &CakeCuttingslvl4::SelectKnife, i);
        button.onClick([hand = Ref<Object>(hand), cut = step.ClikKnifeBtn, cutHand = Ref<Object>(cutHand)] {
            hand->setActive(false);
            TapTarget{cut, cutHand}.show(true);
        });
        if (kKnifeLocked[i]) lockWithVideo(button, name + std::string(kGameName), Vec2(kTile / 2 - 30));
        step.KnifeSp.push_back(knifeArt(i));
    }
    row.animate(Clip{0.4f}.scale({{0, 0.2f}, {0.4f, 1, Ease::OutBack}}).sound(0, "common/pop"));
}

/// The chosen knife, resting above the cake until it is tapped; then it saws across the dome and goes.
Node addKnife(Node ui, CakeCuttingslvl4& step) {
    const Node knife = ui.child("knife").at(kKnifeRest).angle(kKnifeRestAngle).order(kKnifeOrder).inactive();
    step.knife = knife;
    const Node picture = knife.image("blade", knifeArt(0)).with<Button>().off<Button>();
    step.KnifeImage = picture;
    step.ClikKnifeBtn = picture.get<Button>();
    picture.onClick(step, &CakeCuttingslvl4::CuttingKnifeClick);
    step.Indicator = tapHand(knife, "cake/say_tap_to_cut").at(-60, -10).inactive();
    step.CakeCutingClip = knife.loopingSound("cake/knife_sawing");

    // The blade's tip lies 210 pixels left of the knife's middle at its resting size, and its edge on the cut line.
    const float y = kCakeAt.y + kCutLine;
    constexpr float kSawFrom = 330, kSawBy = 390;
    std::vector<Key<Vec2>> saw{{0, kKnifeRest}, {0.4f, {kSawFrom, y}, Ease::InOutSine}};
    constexpr int kStrokes = 8;
    for (int i = 1; i <= kStrokes; ++i) {
        const float across = kSawFrom - kSawBy * float(i) / kStrokes + (i % 2 ? 40.0f : -40.0f);
        saw.push_back({0.4f + 0.25f * float(i), {across, y}, Ease::InOutSine});
    }
    saw.push_back({2.75f, {760, y + 40}, Ease::InQuad});
    Clip cutting{2.8f};
    cutting.move(saw)
        .rotate({{0, kKnifeRestAngle}, {0.4f, 0}})
        .stretch({{0, {1, 1}}, {0.4f, Vec2(kSawingScale)}, {2.75f, Vec2(kSawingScale)}, {2.8f, {1, 1}}})
        .event(0.4f, step, &CakeCuttingslvl4::PlayCuttingCakeSound)
        .event(2.4f, step, &CakeCuttingslvl4::StopCakeCuttingSound)
        .event(2.7f, step, &CakeCuttingslvl4::MoveUperPart)
        .event(2.8f, step, &CakeCuttingslvl4::EndOfCutting);
    step.KnifeAnim = knife.animate(cutting).off<Animator>();
    step.ToolFinishClip = knife.sound("common/success");
    return picture;
}

/// The spoon of cream and the bar of the coat. The spoon rests over cream still missing, with the hand on it.
void addSpoon(Node ui, CakeCuttingslvl4& step, CoatingMask& coat) {
    const Node tools = ui.child("coating tools").inactive();
    step.coatingChamach = tools;
    const Vec2 firstRest = kCakeAt + Vec2{kPatches[0].x, kPatches[0].y};
    const Node spoon =
        tools.sprite("spoon", "cake/doll/spoon").pivotAt(kSpoonGrip.x, kSpoonGrip.y).at(firstRest).order(kSpoonOrder);
    spoon.box2D({240, 240}, {40, 40});
    step.ChamachDragable = spoon;
    step.DragCollider = spoon.get<BoxCollider2D>();
    step.chamachRubbingClip = "cake/cream_rubbing";

    auto& clamp = spoon.add<DragClamp>();
    clamp.lvlNo = kDollDesign;
    clamp.Collider2d = step.DragCollider;
    clamp.RectPos = spoon;
    clamp.InitialPoition = firstRest;
    const Node cream = spoon.child("cream").box2D({150, 120}).inactive();
    cream.get<BoxCollider2D>().takesPress = false;
    cream.particles("drops", coatingDrips({rgb(0xFF8FB5), rgb(0xFFC9DB)}, {90, 40})).order(kSpoonOrder - 1);
    clamp.DownParticle = {cream};
    coat.spreader = cream.get<BoxCollider2D>();
    clamp.Indicator = rubHand(spoon, "cake/say_rub_cream");

    clamp.pressed.connect(call(step, &CakeCuttingslvl4::ChamachRubin));
    clamp.released.connect(call(step, &CakeCuttingslvl4::StopRubingSound));
    // Let go before the coat is done, the spoon goes back to the cream still missing, and the hand with it.
    // The hand shows once the spoon is there, so that it is never seen on its way, unless it is held again by then.
    clamp.released.connect([clamp = Ref<DragClamp>(clamp), coat = Ref<CoatingMask>(coat), step = Ref(step)] {
        if (coat->complete() || !clamp->Collider2d->enabled()) return;
        if (const auto bare = coat->stillBare()) clamp->InitialPoition = clamp->RectPos->worldToParent(*bare);
        step->after(SpringBackDrag::kSpringBack + 0.05f, [clamp, coat] {
            if (!coat->complete() && !clamp->held()) clamp->Indicator->setActive(true);
        });
    });

    const Node bar =
        ui.sprite("coating bar", "cake/doll/coat_bar").at(kRowAt).scale(kBarScale).order(kBarOrder).inactive();
    step.FillBarHolds = bar;
    coat.bar = bar.sprite("fill", "cake/doll/coat_bar_fill").at(45, 0).filled(Fill::FromLeft, 0);
}

}  // namespace

void buildCakeCuttingLvl4(Stage& stage) {
    const CakeFrame frame = cakeFrame(stage, kCakeKitchen, kDollDesign);
    const Node ui = frame.ui.child("work");
    dressKitchen(frame.ui, {{"cake/dressing/plant", kBackLeft},
                            {"cake/dressing/crock", kBackRight},
                            {"cake/dressing/cookie_jar", kFarLeft},
                            {"cake/dressing/flowers", kFarRight}});

    const Node stepObject = ui.child("cutting step");
    auto& step = stepObject.add<CakeCuttingslvl4>();
    auto& coat = ui.child("coating mask").add<CoatingMask>();
    auto& controller = ui.child("level controller").add<Lvl4Controller>();
    controller.ScaneName = "DecoreLvl4";
    controller.cakeCuttingslvl4 = step;
    coat.completed.connect(call(controller, &Lvl4Controller::MaskComplete));

    addPlate(ui, step, coat);
    addBowl(ui, step);
    const Node blade = addKnife(ui, step);
    addKnifeChoice(ui, step, *step.Indicator);
    addSpoon(ui, step, coat);
    // Once the knife is at work, the choice is over.
    blade.onClick([row = step.knifeBtns] {
        tween(*row).scale(0, 0.25f).ease(Ease::InBack).then(call(*row, &Object::setActive, false));
    });
    dollOrderCard(frame.ui);
}

}  // namespace pipkin

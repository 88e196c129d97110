// The layer cakes' coating: the baked cake (filled, on the fountain design) drops onto its plate on the bakery's
// worktop; the child picks a coating from a bar of little pots, the coating bowl pops up beside the cake with its
// spatula, and one sweep of the spatula onto the cake spreads the coating over all of it.

#include "modes/cake/levels/layer/coating_scene.h"
#include "modes/cake/levels/fountain/fountain_flavour.h"

#include <fmt/format.h>

#include "core/props/choice_grid.h"
#include "core/props/hands.h"
#include "core/props/pop_in.h"
#include "core/props/scene_frame.h"
#include "core/props/sparkles.h"
#include "modes/cake/effects/reward_button.h"
#include "modes/cake/frame/cake_frame.h"
#include "modes/cake/frame/kitchen_dressing.h"
#include "modes/cake/levels/batter/design_order_card.h"
#include "modes/cake/levels/layer/coating_colours.h"
#include "modes/cake/levels/layer/coating_on_cake.h"
#include "modes/cake/steps/drag_clamp.h"
#include "modes/cake/steps/mix_controller.h"
#include "platform/animator.h"
#include "platform/clip.h"

namespace pipkin {
namespace {

/// The design a scene opened alone makes: the plain layer cake.
constexpr int kLayerDesign = 1;
/// The fountain's cake is filled: two sponges with cream between.
constexpr int kFilledDesign = 2;
constexpr std::string_view kGameName = "_coating";
/// The coat's mask keeps to a group of its own.
constexpr int kCoatMask = 5;

// In the work's pixels, from the middle of the frame.
constexpr Vec2 kPlateAt{0, -440};
/// In the plate's pixels, the cake's drawings stand this far above its middle, so that the cake's foot sits on it;
/// it falls in from above the screen.
constexpr Vec2 kCakeOnPlate{0, 180};
constexpr float kCakeFrom = 1600;
/// The fountain cake's layers, in the cake's pixels: the filling spreads from its middle over the lower layer's
/// top, and the top layer sits a little higher on it.
constexpr Vec2 kFillingMiddle{300, 76}, kFillingAt{0, -10}, kTopLayerAt{0, 8};
/// The bowl stands on the front of the worktop, right of the cake's plate, where the colour bar was; the spatula
/// in it leans out to the right, clear of the cake that it is to touch.
constexpr Vec2 kBowlAt{365, -690};
constexpr float kBowlScale = 0.9f;
/// The spatula stands in the bowl, its blade down in the coating and its handle up over the rim.
constexpr Vec2 kSpatulaRest{20, 90};
constexpr float kSpatulaAngle = 55;
/// Its touch area covers the handle and the top of the blade, which show over the rim, in the spatula's pixels.
constexpr Vec2 kSpatulaGrip{300, 130}, kSpatulaGripAt{90, 0};
/// The colour bar pops up on the bottom edge and goes down off it.
constexpr float kBarUp = 170, kBarDown = -260;
constexpr float kTile = 200;

/// The spatula stands between the bowl's back and front while it rests there, and over everything once taken up.
constexpr int kPlateOrder = 10, kCakeOrder = 12, kCoatOrder = 16, kBowlOrder = 20, kSpatulaInBowl = kBowlOrder + 1,
              kSpatulaOrder = 30, kBarOrder = 40;

Art layerArt(std::string_view name) {
    return fmt::format("cake/layer/{}", name);
}

/// The filling is drawn in chocolate; vanilla is the same drawing in cream. By flavour, chocolate first.
std::vector<Art> fillings() {
    return {flavoured("cake/layer/filling", 0), flavoured("cake/layer/filling", 1)};
}

std::vector<Art> coatings(std::string_view drawing) {
    std::vector<Art> arts;
    for (int colour = 0; colour < kCoatingColours; ++colour) arts.push_back(coatingArt(drawing, colour));
    return arts;
}

/// The cake in the design's look: one whole sponge, or the fountain's two layers with the filling in the level's
/// flavour between them.
void addSponge(Node cake, CoatingOnCake& step, int design) {
    if (design != kFilledDesign) {
        cake.sprite("sponge", layerArt("cake_whole")).order(kCakeOrder);
        return;
    }
    cake.sprite("bottom layer", layerArt("cake_bottom")).order(kCakeOrder);
    const Node filling = cake.sprite("filling", layerArt("filling"))
                             .pivotAt(kFillingMiddle.x, kFillingMiddle.y)
                             .at(kFillingAt)
                             .order(kCakeOrder + 1);
    step.cholateOrVanellaImage = filling;
    step.CholateOrVanellaSp = fillings();
    cake.sprite("top layer", layerArt("cake_top")).at(kTopLayerAt).order(kCakeOrder + 2);
}

/// The cake, its coat, which shows only through its mask, and the mask, which the spatula's first touch switches
/// on. Returns the mask.
Node addCake(Node drop, CoatingOnCake& step, int design) {
    const Node cake = drop.child("cake");
    addSponge(cake, step, design);
    const Node coat =
        cake.sprite("coat", coatingArt("cake_coated", 0)).order(kCoatOrder).masked(Masking::Inside, kCoatMask);
    step.bottomplateCoatinglayerRendere = coat;
    step.bottomPlateCoatingSp = coatings("cake_coated");
    const Node mask = cake.spriteMask("Eyemask", "cake/coating/mask", kCoatMask)
                          .tag(TriggerMaskCount::kMaskTag)
                          .box2D({560, 360}, {0, 10})
                          .off<SpriteMask>();
    mask.get<BoxCollider2D>().takesPress = false;
    mask.audio("cake/coating_splat");
    return mask;
}

/// The plate, with the cake on it; the cake falls in from above, squashes a little and settles. Returns the
/// cake's mask.
Node addPlate(Node ui, CoatingOnCake& step, MixLvl1Controller& controller, int design) {
    const Node plate = ui.child("plate").at(kPlateAt);
    controller.BottomPlate = plate;
    groundShadow(plate, 640).at(0, -100);
    plate.sprite("plate", layerArt("plate")).order(kPlateOrder);
    const Node drop = plate.child("cake drop").at(kCakeOnPlate);
    const Node mask = addCake(drop, step, design);
    Clip falling{1.0f};
    falling.move({{0, {0, kCakeFrom}}, {0.55f, kCakeOnPlate, Ease::InQuad}})
        .stretch({{0.55f, {1, 1}}, {0.65f, {1.08f, 0.9f}}, {0.95f, {1, 1}, Ease::OutBack}})
        .sound(0, "common/whoosh", 0.6f)
        .event(0.55f, step, &CoatingOnCake::playCakeDropSound);
    drop.animate(falling);
    step.cakeDropToPlate = "cake/coating_cake_lands";
    controller.FinishParticle = sparkles(plate, 2.2f).at(kCakeOnPlate + Vec2{0, 80});
    return mask;
}

/// The bar of coatings, which pops up on the bottom edge once the cake has landed. The first two are free; the others
/// wait behind a video, and once it is earned their tap runs as a free one's.
void addColourBar(Node ui, CoatingOnCake& step) {
    std::vector<Choice> choices;
    for (int colour = 0; colour < kCoatingColours; ++colour) {
        choices.push_back({fmt::format("coating_{}", colour), coatingArt("swatch", colour)});
    }
    const ChoiceGrid bar =
        choiceGrid(ui, "coating colours", choices, {.prompt = "cake/say_pick_coating", .tile = kTile});
    bar.panel.anchor(Anchor::Bottom).at(0, kBarUp).order(kBarOrder).inactive();
    bar.panel.animate(Clip{0.4f}.scale({{0, 0.2f}, {0.4f, 1, Ease::OutBack}}).sound(0, "common/pop"));
    bar.hand->setActive(true);
    step.CoatingSelection = bar.panel;
    for (int colour = 0; colour < kCoatingColours; ++colour) {
        const Node button = bar.buttons[std::size_t(colour)];
        button.onClick(step, &CoatingOnCake::SelectCoatingLayer, colour);
        button.onClick([panel = Ref<Object>(bar.panel), hand = Ref<Object>(bar.hand)] {
            slideGridOut(*panel, *hand, kBarDown, 0.3f);
        });
        if (colour >= kFreeCoatingColours) {
            lockWithVideo(button, choices[std::size_t(colour)].name + std::string(kGameName), Vec2(kTile / 2 - 30));
        }
    }
}

/// The spatula in the bowl: it reports the coating's start as it comes, shows drips of its coating while held,
/// and springs back to the bowl, with the hand, when let go anywhere but on the cake.
Node addSpatula(Node bowl, CoatingOnCake& step, MixLvl1Controller& controller) {
    const Node spatula = bowl.sprite("spatula", "cake/coating/spatula")
                             .at(kSpatulaRest)
                             .angle(kSpatulaAngle)
                             .order(kSpatulaInBowl)
                             .box2D(kSpatulaGrip, kSpatulaGripAt);
    const Node coat = spatula.sprite("coat", coatingArt("spatula_coat", 0)).tag(HintLoop::kLoadTag);
    step.ChamachImage = coat;
    step.ChamachSp = coatings("spatula_coat");
    controller.ChamachDragable = spatula;
    controller.DragCollider = spatula.get<BoxCollider2D>();
    spatula.add<TriggerMaskCount>();

    auto& clamp = spatula.add<DragClamp>();
    clamp.Collider2d = controller.DragCollider;
    clamp.RectPos = spatula;
    clamp.InitialPoition = kSpatulaRest;
    for (int colour = 0; colour < kCoatingColours; ++colour) {
        const Node drips = spatula
                               .particles(fmt::format("drips_{}", colour),
                                          coatingDrips({rgb(coatingFill(colour)), rgb(0xFFFFFF)}, {120, 30}))
                               .at(-130, -20)
                               .inactive();
        clamp.DownParticle.push_back(drips);
    }
    step.chamachRubbingClip = "cake/coating_spreading";
    clamp.pressed.connect(call(step, &CoatingOnCake::ChamachRubin));
    clamp.released.connect(call(step, &CoatingOnCake::StopRubingSound));
    return spatula;
}

/// The coating bowl, popping up beside the cake with the spatula in it, and the hand that carries the spatula to
/// the cake.
void addBowl(Node ui, CoatingOnCake& step, MixLvl1Controller& controller, Node mask) {
    const Node bowl = ui.child("coating bowl").at(kBowlAt).scale(kBowlScale).inactive();
    step.CoatingBowl = bowl;
    groundShadow(bowl, 380).at(0, -130).order(kBowlOrder - 1);
    bowl.sprite("back", "cake/coating/bowl_back").order(kBowlOrder);
    const Node inBowl = bowl.sprite("coating", coatingArt("bowl_coating", 0)).order(kBowlOrder);
    step.bowlImage = inBowl;
    step.bowlsprite = coatings("bowl_coating");
    bowl.sprite("front", "cake/coating/bowl_front").order(kSpatulaInBowl + 1);
    bowl.animate(
        Clip{0.4f}.scale({{0, 0.2f}, {0.4f, kBowlScale, Ease::OutBack}}).event(0, step, &CoatingOnCake::playMoveObect));

    const Node spatula = addSpatula(bowl, step, controller);
    auto& clamp = spatula.get<DragClamp>();
    clamp.Indicator = dragHand(bowl, spatula, mask, "cake/say_spread_coating");
    clamp.pressed.connect([spatula = Ref<Object>(spatula)] { spatula->order = kSpatulaOrder; });
    // Let go short of the cake, the spatula goes back into the bowl, and the hand shows again once it is there.
    clamp.released.connect([clamp = Ref<DragClamp>(clamp), step = Ref(step)] {
        if (!clamp->Collider2d->enabled()) return;
        step->after(SpringBackDrag::kSpringBack + 0.05f, [clamp] {
            if (!clamp->Collider2d->enabled() || clamp->held()) return;
            clamp->RectPos->order = kSpatulaInBowl;
            clamp->Indicator->setActive(true);
        });
    });
}

}  // namespace

void buildCoating(Stage& stage) {
    const CakeFrame frame = cakeFrame(stage, kCakeKitchen, kLayerDesign);
    dressKitchen(frame.ui, {{"cake/dressing/cookie_jar", kFarLeft}, {"cake/dressing/plant", kFarRight}});
    const Node ui = frame.ui.child("work");

    auto& step = ui.child("coating step").add<CoatingOnCake>();
    auto& controller = ui.child("level controller").add<MixLvl1Controller>();
    const Node mask = addPlate(ui, step, controller, frame.design);
    addColourBar(frame.ui, step);
    addBowl(ui, step, controller, mask);
    if (const auto card = designOrderCard(frame.ui, frame.design)) step.Board = *card;
}

}  // namespace pipkin

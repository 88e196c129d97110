// The fountain cake's first scene. A pan comes onto the stove (picked by the child from the second play on), the
// knob lights the flames, and a flavour is picked; the plate tips its pieces into the pan, the bottle pours water
// on them and they melt; then the pan pours the mixture into a jug, which leaves for the fountain.

#include <fmt/format.h>

#include "core/props/choice_grid.h"
#include "core/props/hands.h"
#include "core/props/scene_frame.h"
#include "modes/cake/frame/cake_frame.h"
#include "modes/cake/frame/kitchen_dressing.h"
#include "modes/cake/levels/fountain/fountain_flavour.h"
#include "modes/cake/levels/fountain/fountain_order_card.h"
#include "modes/cake/levels/fountain/lvl2_controller.h"
#include "modes/cake/levels/fountain/melting_parts.h"
#include "modes/cake/levels/fountain/melting_scene.h"
#include "modes/cake/levels/fountain/melting_steps.h"
#include "platform/animator.h"

namespace pipkin {
namespace {

constexpr int kFountainDesign = 2;

/// The stove stands on the worktop; the pan's rim lies over the middle of its burner.
constexpr Vec2 kStoveAt{0, -560}, kPanAt{-40, -330};
/// The pan comes in from past the left edge of the widest screen.
constexpr float kPanFrom = -1300;
/// The burner, and the knob on the stove's front, in the stove's pixels.
constexpr Vec2 kBurner{0, 90}, kKnob{240, -50};
constexpr float kKnobScale = 1.15f, kKnobTurned = -80;
/// The pan's rim, in its pixels: what falls in lands there, and the water rises there.
constexpr Vec2 kRim{40, 40};

/// The two choice bars take turns right of the order card, under the banner.
constexpr Vec2 kBarAt{120, 590};
constexpr float kTile = 280, kPitch = 310;

constexpr std::uint32_t kRed[] = {0xFF5468, 0xE03A52, 0xB8253C, 0xFF9AA6};
constexpr std::uint32_t kBlue[] = {0x5BB8FF, 0x3FA0EC, 0x2F7FC1, 0xA8DCFF};

std::vector<ColorSwap> swapsOf(const std::uint32_t (&drawn)[4], const std::uint32_t (&wanted)[4]) {
    std::vector<ColorSwap> swaps;
    for (std::size_t i = 0; i < 4; ++i) swaps.push_back({drawn[i], wanted[i]});
    return swaps;
}

Art panArt(std::string_view name, int pan) {
    return pan == 1 ? Art(name, swapsOf(kRed, kBlue)) : Art(name);
}

/// What the knob turns on: the flames, and the knob itself turned over to show it is on.
void addFireOn(Node stove, CholateMeltingProcess& process) {
    const Node fireOn = stove.child("fire on").inactive();
    process.FireOnObjects = fireOn;
    const Node flames = fireOn.sprite("flames", "cake/melting/flames").at(kBurner + Vec2{0, 30}).order(kFlameOrder);
    flames.animate(
        Clip{0.6f}.stretch({{0, {1, 1}}, {0.15f, {1.04f, 1.12f}}, {0.3f, {0.98f, 0.94f}}, {0.6f, {1, 1}}}).loop());
    fireOn.sprite("knob turned", "cake/oven/knob")
        .at(kKnob)
        .scale(kKnobScale)
        .angle(kKnobTurned)
        .order(kStoveOrder + 2);
}

Node addStove(Node work, CholateMeltingProcess& process) {
    const Node stove = work.child("stove").at(kStoveAt);
    groundShadow(stove, 760).at(0, -190);
    stove.sprite("body", "cake/melting/stove").order(kStoveOrder);
    addFireOn(stove, process);
    const Node knob = stove.image("knob", "cake/oven/knob").at(kKnob).scale(kKnobScale).order(kStoveOrder + 1);
    knob.with<Button>().onClick(process, &CholateMeltingProcess::FireOnFun);
    process.FireBtnOn = knob.off<Button>().get<Button>();
    process.IndiOfFire = tapHand(stove, "cake/say_turn_the_knob").at(kKnob + Vec2{5, -5}).inactive();
    return stove;
}

}  // namespace

Art flavourArt(std::string_view name, int flavour) {
    return flavoured(name, flavour);
}

Art panBack(int pan) {
    return panArt("cake/melting/pan_back", pan);
}
Art panFront(int pan) {
    return panArt("cake/melting/pan_front", pan);
}
Art panIcon(int pan) {
    return panArt("cake/melting/pan", pan);
}
Art piecesArt(int flavour) {
    return flavourArt("cake/melting/pieces", flavour);
}
Art meltArt(int flavour) {
    return flavourArt("cake/melting/melt", flavour);
}

StovePan addStoveAndPan(Node work, CholateMeltingProcess& process) {
    const Node stove = addStove(work, process);
    const Node stand = work.child("pan on the stove").at(kPanAt);
    const Node pan = stand.child("pan").at(kPanFrom - kPanAt.x, 0);
    process.PaineToolMove =
        pan.animate(Clip{0.8f}.moveX({{0, kPanFrom - kPanAt.x}, {0.8f, 0, Ease::OutBack}}).sound(0.7f, "cake/put_back"))
            .off<Animator>();
    process.paineBackImages.push_back(pan.sprite("back", panBack(0)).order(kPanBackOrder));
    // The pieces take the contents' order when they land, behind the melt.
    const Node contents = pan.child("contents").at(kRim).order(kInPanOrder);
    const Node water = contents.child("water").scale(0);
    for (int flavour = 0; flavour < 2; ++flavour) {
        const Node melt = water.sprite(fmt::format("melt {}", flavour), meltArt(flavour)).order(kInPanOrder + 2);
        melt->setActive(false);
        (flavour == 0 ? process.PaneCholateLayer1 : process.PaneCholateLayer2).push_back(melt);
    }
    process.PaineFrontImages.push_back(pan.sprite("front", panFront(0)).order(kPanFrontOrder));
    process.PaineBackSP_1 = panBack(0);
    process.PaineBackSP_2 = panBack(1);
    process.PaineFrontSP_1 = panFront(0);
    process.PaineFrontSP_2 = panFront(1);
    return {stove, stand, contents, water};
}

void addChoiceBars(Node work, CholateMeltingProcess& process) {
    const auto bar = [&](std::string_view name, Sound prompt, auto art, auto pick) {
        const Node row = work.child(name).at(kBarAt).order(kBarOrder).inactive();
        for (int i = 0; i < 2; ++i) {
            const Node button = choiceButton(row, {fmt::format("{}_{}", name, i), art(i)}, kTile);
            button.at((float(i) - 0.5f) * kPitch, 0);
            button.onClick(process, pick, i);
        }
        tapHand(row, prompt).at(-kPitch / 2 + 20, -30);
        row.animate(Clip{0.4f}.scale({{0, 0.2f}, {0.4f, 1, Ease::OutBack}}).sound(0, "common/pop"));
        return row;
    };
    process.PainSelectBtns = bar("pan", "cake/say_pick_a_pan", panIcon, &CholateMeltingProcess::SelectPaineToolsFun);
    process.CholateSelectBtns =
        bar("flavour", "cake/say_pick_a_flavour", piecesArt, &CholateMeltingProcess::SelectCholateFun);
}

void buildCholateMelting(Stage& stage) {
    const CakeFrame frame = cakeFrame(stage, kCakeKitchen, kFountainDesign);
    dressKitchen(frame.ui, {{"cake/dressing/cookie_jar", kFarLeft}, {"cake/dressing/flowers", kFarRight}});
    const Node work = frame.ui.child("work");
    work.child("level controller").add<Lvl2Controller>().ScaneName = PureToJugPast::kNextScene;

    auto& process = work.child("melting").add<CholateMeltingProcess>();
    const StovePan pan = addStoveAndPan(work, process);
    addChoiceBars(work, process);

    const Node jugStep = work.child("jug step").inactive();
    auto& jug = jugStep.add<PureToJugPast>();
    addJug(work, jug, process, pan);
    const Node bottle = work.child("water bottle").order(kToolOrder).inactive();
    auto& water = bottle.add<WaterDrop>();
    addBottle(work, water, pan);
    water.NextItems = jugStep;
    const Node plate = work.child("plate of pieces").order(kToolOrder).inactive();
    auto& pieces = plate.add<cakePiceDrop>();
    addPlate(work, pieces, process, pan);
    pieces.Nextpart = bottle;
    process.cholatePicePlate = plate;

    fountainOrderCard(frame.ui, true);
}

}  // namespace pipkin

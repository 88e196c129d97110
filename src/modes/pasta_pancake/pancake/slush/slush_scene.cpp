/*
 * Builds the slush scene and hands the machine what it drives: head, fills, splashes, wall and
 * buttons. Flavours are matched by index throughout, so kSlushLevers, kSlushFlavours, the fruit
 * list and the machine's lists must keep the same order. A pull goes from the lever's
 * FriesAndSlush to PanCakeUseSlush::instance, which moves the head that addHead made. On the way
 * back to the meal, the callback from wireButtons stores the flavour and then tells
 * PanCakemakingScene that the scene is complete.
 */
#include "modes/pasta_pancake/pancake/slush/slush_scene.h"

#include <fmt/format.h>

#include <array>

#include "core/props/onlooker.h"
#include "core/props/pouring.h"
#include "core/props/props.h"
#include "modes/pasta_pancake/pancake/pancake_scene.h"
#include "modes/pasta_pancake/pancake/pancake_state.h"
#include "modes/pasta_pancake/pancake/side_scene.h"
#include "modes/pasta_pancake/pancake/slush/flavours.h"
#include "modes/pasta_pancake/pancake/slush/lever.h"
#include "modes/pasta_pancake/pancake/slush/slush_machine.h"
#include "modes/pasta_pancake/pancake/steps.h"

namespace pipkin {
namespace {

constexpr float kLeverY = 0.35f;
constexpr float kTankY = 2.35f;
constexpr float kHeadY = -0.9f;
// Measured from the head, which stands at -0.9, so the cup hangs at -2.5 in the world node's
// space.
constexpr float kCupBelowHead = -1.6f;
constexpr std::string_view kPlayedKey = "PancakeSlushScene";
// Over the machine, and the levers under it, the wall takes every press while the machine works.
constexpr int kMachineOrder = 1, kTankOrder = 2, kLeverOrder = 3, kCupBackOrder = 4, kFillOrder = 5, kCupFrontOrder = 6,
              kStreamOrder = 7, kHeadOrder = 8, kWallOrder = 30;

/// The fruit on each flavour's lever.
std::vector<Art> fruits() {
    // The lime's green tones are swapped for yellow ones, so one drawing also serves as the lemon.
    const std::vector<ColorSwap> lemon{
        {0x7ED957, 0xFFD24A}, {0x3E8F3A, 0xC98A12}, {0xB5EC7A, 0xFFE98A}, {0xF4FFE0, 0xFFFBE0}};
    // addLevers reads this list by lever index, so it needs an entry for each value in
    // kSlushLevers.
    return {"burger/drink/strawberry", "burger/drink/orange", Art("burger/drink/lime", lemon), "pancake/slush/apple",
            "burger/drink/blueberry"};
}

/// The head, with the cup that rides under it, the flavours that fill the cup, the splashes and, last, the stream.
void addHead(PanCakeUseSlush& machine, Node world) {
    const Node head = world.sprite("Head", "pancake/slush/head").at(0, kHeadY).order(kHeadOrder);
    // The machine picks this source up in onStarted as RampSource and plays it while the head
    // slides.
    head.audio("pancake/slush_slide");
    machine.Slush = head;
    const Node cup = head.child("Cup").at(0, kCupBelowHead);
    cup.sprite("back", "pancake/slush/cup_back").order(kCupBackOrder);
    for (int flavour = 0; flavour < int(kSlushFlavours.size()); ++flavour) {
        const Node fill = cup.sprite(std::string(kSlushFlavours[std::size_t(flavour)]),
                                     inSlushFlavour("pancake/slush/cup_fill", flavour))
                              .order(kFillOrder)
                              .filled(Fill::FromBottom, 0)
                              .inactive();
        // The three lists grow together, so one flavour number finds the fill, its colour and its
        // name.
        machine.InsideJuice.push_back(fill);
        machine.Color.push_back(slushColour(flavour));
        machine.slushes_colors.emplace_back(kSlushFlavours[std::size_t(flavour)]);
    }
    cup.sprite("front", "pancake/slush/cup_front").order(kCupFrontOrder);
    // White is only a start: CreateSlushFlavor sets the flavour's colour before the splashes are
    // shown.
    const Node splash = head.particles("Splashes", splashes(rgb(0xFFFFFF))).at(0, kCupBelowHead + 1.2f);
    // The machine only shows and hides this object, so autoPlay is what starts the drops and,
    // below, their sound.
    splash.order(kStreamOrder).get<ParticleSystem>().style.autoPlay = true;
    splash.loopingSound("pancake/slush_pour").get<AudioSource>().autoPlay = true;
    machine.Particle = splash.inactive();
    // This must stay the last child added to the head, because stream() takes the last one; a
    // sprite added after it would be switched on and off in its place.
    head.sprite("Stream", "common/pour/stream")
        .size({46, 90})
        .pivot(Anchor::Top)
        .at(0, -0.62f)
        .order(kStreamOrder)
        .inactive();
}

/// The five tanks and their levers; a press on any lever takes the lever hand away.
void addLevers(Node world) {
    const Node hand = tapHand(world, "pancake/say_slush_pick");
    const std::vector<Art> fruit = fruits();
    for (std::size_t i = 0; i < kSlushLevers.size(); ++i) {
        // The same division by 100 as in CreateSlushFlavor, so the head stops in line with this
        // tank: -380 gives x -3.8 for both.
        const float x = float(kSlushLevers[i]) / 100;
        world.sprite(fmt::format("Tank_{}", kSlushFlavours[i]), inSlushFlavour("pancake/slush/tank", int(i)))
            .at(x, kTankY)
            .order(kTankOrder);
        const Node lever = world.sprite(fmt::format("Lever_{}", kSlushFlavours[i]), "pancake/slush/lever")
                               .at(x, kLeverY)
                               .order(kLeverOrder)
                               .box2D({150, 180});
        lever.sprite("fruit", fruit[i]).at(0, -0.38f).scale(0.6f).order(kLeverOrder);
        // FriesAndSlush plays no click when slush is set, so the lever carries its own sound.
        lever.audio("common/click").with<SlushLever>();
        auto& pull = lever.add<FriesAndSlush>();
        pull.slush = true;
        pull.hand = true;
        pull.handObject = hand;
        // This value steers the head, while slush_index only picks the name for the report.
        pull.number = kSlushLevers[i];
        pull.slush_index = int(i);
    }
    // The hand points at the middle lever, whose value is 0, at y 0.35 - 0.3 = 0.05.
    Node(hand).at(0, kLeverY - 0.3f);
}

/// A stack of empty cups beside the machine, and the little cook watching from the other side.
void addSurroundings(Node world) {
    const Node stack = world.child("Cups").at(-7.3f, -2.2f);
    groundShadow(stack, 200).at(0, -1.4f);
    for (int i = 0; i < 3; ++i) {
        const Node cup = stack.child(fmt::format("cup_{}", i)).at(0, 0.32f * float(i));
        cup.sprite("back", "pancake/slush/cup_back").order(kCupBackOrder);
        // The fronts get orders 6, 7 and 8, so each higher cup is drawn over the one below it.
        cup.sprite("front", "pancake/slush/cup_front").order(kCupFrontOrder + i);
    }
    addOnlooker(world, {7.4f, -0.45f});
}

void wireButtons(PanCakeUseSlush& machine, const SceneFrame& frame) {
    // Both instances are looked up and tested when the callback runs, as it captures neither
    // object.
    leadBackToTheMeal(frame, kPlayedKey, [] {
        if (PanCakeUseSlush::instance) PanCakeUseSlush::instance->OnCreatedSlush();
        if (PanCakemakingScene::instance) PanCakemakingScene::instance->slush_scene_completed_event();
    });
    // Near the corner the glove leans in, so that it stays on the screen.
    tapHand(frame.next, "pancake/say_slush_done").at(0, -30).angle(-45);
    machine.Next = frame.next;
    machine.Back = frame.back;
}

}  // namespace

void buildPancakeSlushScene(Stage& stage) {
    stage.root("PanCakeGameManager").add<PanCakeGameManager>();
    const SceneFrame frame = sceneFrame(stage, "pancake/common/kitchen");
    stage.marginColour(rgb(0xFFF1CF));
    auto& scene = frame.world.child("SlushScene").add<PanCakemakingScene>();
    scene.is_panCake_slush = true;
    scene.useFrame(frame);

    const Node machineObject = frame.world.child("SlushMachine");
    auto& machine = machineObject.add<PanCakeUseSlush>();
    groundShadow(frame.world, 1000).at(0, -4.05f);
    frame.world.sprite("Cabinet", "pancake/slush/machine").at(0, 0).order(kMachineOrder);
    addHead(machine, frame.world);
    addLevers(frame.world);
    // It starts inactive; CreateSlushFlavor raises it and pour() takes it away.
    machine.Wall = frame.world.child("Wall").order(kWallOrder).box2D({1100, 900}).inactive();
    wireButtons(machine, frame);
    addSurroundings(frame.world);
}

}  // namespace pipkin

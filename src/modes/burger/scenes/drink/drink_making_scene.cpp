/*
 * Builds the scene where a drink is poured and given a straw, and wires it to its controller.
 * Machines, glass, filling and straws are added in that order, because the filling collects the
 * machines' jets and both it and the straws work on the glass. In play, two flags on the glass's
 * animator start the pour and drain clips, whose events move the drink's level and call back into
 * EventFun.
 */
#include "core/props/props.h"
#include "core/scene_kit.h"
#include "modes/burger/burger_mode.h"
#include "modes/burger/drink/drink.h"
#include "modes/burger/kit/event_fun.h"
#include "modes/burger/scenes/diner.h"
#include "modes/burger/scenes/drink/glass.h"

namespace pipkin {
namespace {

using namespace drink;
using Grelvane::EventFun;
using Grelvane::Scene3;

constexpr int kFreeStraws = 3;
constexpr std::string_view kGameName = "_drink_burger";
constexpr float kPourSeconds = 1.7f;
constexpr float kMachinePitch = 345, kMachineY = 30;

// The jet lasts as long as kPourSeconds. A drop at speed 560 that lives 0.36 seconds travels about
// 200 before it goes out.
ParticleStyle jet(Color color) {
    return {.art = {"common/particles/dot"},
            .colors = {color},
            .rate = 120,
            .duration = kPourSeconds,
            .area = {5, 12},
            .life = {0.36f},
            .speed = {560},
            .direction = {270},
            .scale = {0.7f, 0.85f},
            .fadeOut = 0.01f};
}

void addMachines(Scene3& scene, Node counter) {
    // The row is shifted by -kCentreX and the machines by +kCentreX, so the centre slot lands on
    // the counter's x of 0 and its neighbours at -345 and 345.
    const Node row = counter.child("machines").at(-Scene3::kCentreX, kMachineY);
    for (int slot = 0; const Flavour& flavour : kFlavours) {
        const Node machine = row.button(fmt::format("btn_{}", slot), inFlavour("burger/drink/machine", flavour));
        machine.at(Scene3::kCentreX + float(slot++ - Scene3::kCentre) * kMachinePitch, 0).audio("common/whoosh");
        // The slot goes up here, after it has named the button, so the first machine is btn_0 and
        // is also placed as slot 0.
        groundShadow(machine, 350).at(0, -306).depth(0.01f);
        machine.sprite("fruit", fruitOf(flavour)).at(0, 158).scale(0.9f);
        machine.onClick(scene, &Scene3::btn_fun, machine);
        if (flavour.locked) lockBehindVideo(machine, kGameName, {0, -150}).with<isRewardedDrink>();
        const Node pour = machine.particles("pour", jet(rgb(flavour.juice))).at(0, -40).order(kGlassOrder + 1);
        // The entries stand in slot order, and each keeps the jet and the juice art that belong to
        // its button.
        scene.machine_objects.push_back({machine, pour, juiceOf(flavour)});
    }
    // The sparkle stays at zero scale for the first 1.1 seconds of each 1.6 second loop, peaks at
    // 1.35 and is gone again by the end.
    scene.listofthings.twinkle = counter.sprite("twinkle", "common/particles/sparkle")
                                     .at(112, 280)
                                     .scale(0)
                                     .animate(Clip{1.6f}.scale({{1.1f, 0}, {1.35f, 1.4f}, {1.6f, 0}}).loop());
    scene.firstIndicator = tapHand(counter, "burger/say_choose_drink").at(20, 150).inactive();
    scene.machineHand = tapHand(counter, "burger/say_choose_drink").at(20, 150).inactive();
}

/// The level is tweened, not keyed, so that a pour or a drain that is cut short goes on from where it was.
Action changeLevel(Ref<Object> juice, float level, float seconds) {
    // The values are captured by copy because the action runs later, from a clip. The old tween is
    // killed first, or a pour and a drain would both pull at the level.
    return [=] {
        tween(juice).kill();
        tween(juice).localMoveY(level, seconds).ease(Ease::Linear);
    };
}

void addFilling(Scene3& scene, const Glass& glass) {
    auto& events = glass.root.add<EventFun>();
    // This reads the list that addMachines() fills, so the machines must exist by now.
    for (const auto& machine : scene.machine_objects) events.listofparticle_false.push_back(machine.pour);
    // The clip lasts 2.2 seconds. The level starts to rise at 0.3 and takes 1.6, so the glass is
    // full at 1.9, before the machines are enabled again at 2.2.
    Clip pour{kPourSeconds + 0.5f};
    pour.sound(0.1f, "burger/fill_glass").event(0.3f, changeLevel(glass.juice, kFull, kPourSeconds - 0.1f));
    pour.event(pour.seconds(), events, &EventFun::enableAllDrinkMachines);
    Clip drain{0.5f};
    // The level needs 0.45 of the clip's 0.5 seconds to fall, so the glass is empty before the
    // clip ends.
    drain.event(0, changeLevel(glass.juice, kEmpty, 0.45f)).event(0, events, &EventFun::particlestop_fun);
    drain.sound(0, "burger/drain_glass");

    // The empty clip gives the animator a state that moves nothing, where it can rest until one of
    // the two flags is set.
    glass.root.animate("empty", Clip{}).animate("pour", pour).animate("drain", drain);
    scene.listofthings.drinkAnimator = glass.root;
    scene.listofthings.drinkAnimator->when("startJuice", true, "pour").when("reverseTheJuice", true, "drain");
    scene.listofthings.drink = glass.juice;
    scene.linesInDrink = glass.lines;
}

void addStraws(Scene3& scene, Node ui, const Glass& glass) {
    std::vector<Choice> choices;
    for (int i = 0; i < std::ssize(kStraws); ++i) {
        // Choice i stands for straw i of the glass, so the two lists must keep one order. Indices
        // from kFreeStraws up are marked as locked.
        choices.push_back(
            {fmt::format("straw_{}", i), fmt::format("burger/drink/straw_{}_icon", kStraws[i]), i >= kFreeStraws});
        // It leans on the rim, clear of the machine's face.
        Node(glass.straws[i])
            .at(10, -150)
            .angle(-10)
            .scale(0.92f)
            .animate(Clip{0.45f}.moveY({{0, 150}, {0.45f, -150, Ease::OutBounce}}).sound(0.15f, "common/plop"));
    }
    const ChoiceGrid grid = choiceGrid(
        ui, "straws", choices, {.gameName = std::string(kGameName), .prompt = "burger/say_choose_straw", .tile = 150});
    grid.panel.anchor(Anchor::Bottom).at(0, 122);
    // The button passes itself to the handler, which has no other sign of which straw was picked.
    for (const Node button : grid.buttons) button.onClick(scene, &Scene3::straw_fun, button);
    scene.straws = glass.straws;
    scene.strawHand = grid.hand.angle(50);
    scene.strawParticles = sparkles(glass.root).at(0, 120);
    scene.particlesSound = cheers(ui);
}

}  // namespace

void buildDrinkMakingScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage, "burger/places/juice_bar");
    stage.marginColour(rgb(0xCDEFF2));
    auto& scene = stage.root("Scene3").add<Scene3>();
    scene.wire(frame);

    const Node counter = stage.canvas("counter").child("bar").at(0, -28).scale(0.92f);
    addMachines(scene, counter);
    // The glass starts empty, and the pour clip brings the level up to kFull.
    const Glass glass = addGlass(counter, kEmpty);
    glass.root.at(0, -155).scale(0.64f);
    addFilling(scene, glass);
    addStraws(scene, frame.ui, glass);

    // It ends the scene, so it keeps away from the bottom edge, where wrists rest.
    const Node done = popUpButton(frame.ui, "doneBtn", "common/tick").at(858, 0).onClick(scene, &Scene3::nextBtnFun);
    scene.listofthings.doneBtn = done;
    scene.doneHand = tapHand(done, "common/say_tap_tick").angle(-30).inactive();
}
}  // namespace pipkin

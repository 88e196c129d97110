/*
 * Builds the factory's machines and the panels on which a choice is made for them. addMachine puts
 * the body, the button, its hint hand and the nozzle's stream under one station and returns the
 * button and the hand hidden. addChoicePanel needs a finished machine, because it gives its panel
 * to the machine's script and hands the machine's body and stream to the choice controller. The
 * plans passed in carry what differs between machines: drawings, sounds, handlers and choices.
 */
#include "modes/icecream_donut/scenes/factory/factory_machines.h"

#include "core/props/ticklish.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/scenes/factory/factory_hall.h"

namespace pipkin {
namespace {

// Counted from the station's origin, which lies on the floor under the nozzle.
constexpr Vec2 kButtonAt{-285, 300};
/// How far the nozzle lies from the left of a machine's drawing.
constexpr float kNozzleX = 405;
constexpr float kUpperNozzleHeight = 450, kLowerNozzleHeight = 575;
/// Large enough for a small finger even in the widest view that has a button.
constexpr float kButtonReach = 250;
constexpr float kShadeAlpha = 0.3f;

/// Drops so close together that they read as one jet. It falls behind the ice cream and ends there.
ParticleStyle jet() {
    // The life of a drop sets the length of the jet: 0.42 s at 560 to 620 is a fall of about 235
    // to 260 pixels. A change to either moves the point where it ends.
    return {.art = {"common/particles/dot"},
            .rate = 120,
            .loop = true,
            .area = {10, 16},
            .life = {0.42f},
            .speed = {560, 620},
            .direction = {270},
            .scale = {0.9f, 1.1f},
            .fadeOut = 0.05f};
}

Clip nod() {
    return Clip{0.6f}.stretch({{0, {1, 1}}, {0.15f, {1.05f, 0.96f}}, {0.35f, {0.98f, 1.02f}}, {0.6f, {1, 1}}});
}

Node addButton(Node controls, const MachinePlan& plan, Node hand) {
    const Node button = controls.sprite(fmt::format("{} button", plan.kind), "icecream/factory/button_down");
    button.box2D(Vec2(kButtonReach)).audio("common/beep");
    // The button's own sprite is the pressed look, and this picture covers it until it is switched
    // off.
    const Node idle = button.sprite("idle", fmt::format("icecream/factory/button_{}", plan.kind));
    // The hand carries the pulse, so the button rests once it has been pressed.
    hand.child("pulse").animate(Clip{0.9f}.on(idle).scale({{0, 1}, {0.45f, 1.1f}, {0.9f, 1}}).loop());
    button.add<FactorySceneClicWork>().off = idle;

    auto& script = button.add<btnScript>();
    script.onbtn = script.barbtn = button;
    script.indicator = hand;

    auto& tap = button.add<ButtonClicked>();
    // The tap's message is aimed at the button itself, the object that carries btnScript;
    // `handler` and `value` come from the plan.
    tap.TragetObject = button;
    tap.SendMessageToTraget = plan.handler;
    tap.IntParameter = plan.value;
    tap.IndicatorOff = hand;
    tap.snd = button;
    tap.partcle = sparkles(button, 0.6f);
    tap.scale = Vec3(0.88f);
    tap.deActiveBtn = true;
    return button;
}

}  // namespace

Machine addMachine(Node floor, const MachinePlan& plan) {
    const Node station = floor.child(fmt::format("{} machine", plan.kind)).at(plan.at).order(hall::kMachineOrder);
    const Node body = station.sprite("body", fmt::format("icecream/factory/{}_machine", plan.kind));
    // Puts the pivot at the foot of the drawing in line with the nozzle, so that x = 0 in the
    // station is where the cream falls. Button, hand and stream are all placed from there.
    body.pivotAt(kNozzleX, body.get<SpriteRenderer>().sprite.size().y).at(0, -4);
    // The nod is ready but still: it plays only once the animator is switched on.
    body.audio("common/chime").animate("specialvlBackAnim", nod()).off<Animator>();
    ticklish(body, {400, 720}, {25, 360});
    ticklish(station.sprite("button box", "icecream/factory/button_box").at(kButtonAt), {200, 200});

    const Node controls = station.child("controls").at(kButtonAt);
    const Node hand = tapHand(controls, fmt::format("icecream/say_factory_{}", plan.kind)).at(15, -25);
    const Node button = addButton(controls, plan, hand);
    // Compares exactly, so an upper machine has to take its y from the hall's plan. kNutMachine
    // gets 450; any other height counts as the lower belt and gets 575.
    const float nozzleHeight = plan.at.y == hall::kUpperBelt ? kUpperNozzleHeight : kLowerNozzleHeight;
    const Node stream = station.particles("stream", jet()).at(0, nozzleHeight).order(hall::kStreamOrder);
    return {station, body, button.inactive(), hand.inactive(), controls, stream};
}

s5barbtn& addChoicePanel(Node ui, const Machine& machine, Node part, const PanelPlan& plan) {
    // The last third are locked.
    std::vector<Choice> choices;
    for (const Art picture : plan.pictures) {
        // Before the push, the size is the index of this choice. Of 6 pictures, 4 and 5 are
        // locked; of 7, the limit is 14 / 3 = 4, so 4, 5 and 6 are.
        const bool locked = choices.size() >= plan.pictures.size() * 2 / 3;
        choices.push_back({fmt::format("{}_{}", plan.word, choices.size()), picture, locked});
    }

    // The holder stays active and carries the controller, and only the panel under it is hidden.
    const Node holder = ui.child(fmt::format("{} choice", plan.word));
    const Node panel = holder.child(fmt::format("{} panel", plan.word)).with<CanvasGroup>().inactive();
    const Node shade = panel.colorRect("blackLayer", kScreenCover, rgb(0x7554CF, 0))
                           .animate(Clip{0.3f}.fade({{0, 0}, {0.3f, kShadeAlpha}}))
                           .animate("blackLayerFade_out", Clip{0.4f}.fade({{0, kShadeAlpha}, {0.4f, 0}}));
    const ChoiceGrid grid = choiceGrid(panel, "choices", choices, {"factory", "common/say_pick_one", 3, 190});
    grid.panel.at(plan.x, -50).scale(0);
    // The hand appears only when the grid has finished growing. Closing takes the panel out of
    // touch at its very start, so nothing can be picked while it shrinks.
    panel
        .animate(Clip{0.35f}
                     .sound(0, "common/swipe")
                     .on(grid.panel)
                     .scale({{0, 0}, {0.35f, 1, Ease::OutBack}})
                     .on(grid.hand)
                     .active({{0.35f, true}}))
        .animate("closePanelAnim", Clip{0.4f}
                                       .event(0, [panel] { panel.get<CanvasGroup>().blocksRaycasts = false; })
                                       .on(grid.hand)
                                       .active({{0, false}})
                                       .on(grid.panel)
                                       .scale({{0, 1}, {0.4f, 0, Ease::InBack}}));
    machine.script().panel_true = machine.script().Selection_Panel = panel;

    auto& choice = holder.add<s5barbtn>();
    // `plan.panel` points to a member, so each plan says which of the controller's fields receives
    // its panel.
    choice.*plan.panel = panel;
    choice.listofbtnSp = plan.pictures;
    choice.listofcolor = plan.colors;
    choice.changesp = {part};
    choice.blackLayer = shade;
    choice.obj_false = machine.body;
    choice.partcle = machine.stream;
    for (int i = 0; i < std::ssize(grid.buttons); ++i) {
        const Node button = grid.buttons[i];
        // The grid's buttons are in the order of `plan.pictures`, so `i` serves for both. The
        // handler is given the button that was pressed.
        button.onClick(choice, plan.handler, button);
        // The button's own picture is made transparent first, so that only what `illustrate` draws
        // is seen.
        if (plan.illustrate) plan.illustrate(button.alpha(0), i);
    }
    return choice;
}

}  // namespace pipkin

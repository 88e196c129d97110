// The ice-cream parlour: the machine on its counter, the bowl of mixture, the grid of machines and the side buttons.

#include "core/props/onlooker.h"
#include "core/props/pouring.h"
#include "core/props/props.h"
#include "core/props/ticklish.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/icecream_donut_mode.h"
#include "modes/icecream_donut/kit/pourable.h"
#include "modes/icecream_donut/scenes/cone/cone_machine.h"
#include "modes/icecream_donut/scenes/ice_cream.h"
#include "modes/icecream_donut/scenes/mixture/vessels.h"

namespace pipkin {
namespace {

// In units from the middle of the screen, once the machine is centred.
constexpr Vec2 kMachine{0, -1.29f}, kMachineCloseUp{-0.55f, -0.62f};
constexpr float kMachineScale = 0.88f, kCloseUpScale = 1.22f;
// The lip is a spot on the counter, not on the bowl, so the stream and the sparkles placed there
// neither tilt nor shrink with the bowl.
constexpr Vec2 kBowlSpot{-4.7f, -2.9f}, kBowlOverTank{-1.05f, 3.3f}, kBowlLip{-0.5f, 2.55f};
constexpr Vec2 kCookSpot{-7.7f, -2.1f};
constexpr Color kMixtureColor = rgb(0xFFC6D9);

// The position in kMachines ties everything here together: picture i, choice i and the handler of
// button i belong to the same machine. Reordering the names means reordering the choices and the
// handlers too.
void addMachineGrid(Scene3& scene, Stage& stage, Node ui) {
    constexpr Vec2 kOpen{-470, -340}, kClosed{-1500, -340};
    // The pictures are named first because the choices below, and the button at the dock, read
    // them from the scene.
    for (int i = 0; i < 3; ++i) scene.machines_png[i] = fmt::format("icecream/machine/{}_icon", kMachines[i]);

    // On a canvas of its own, since the main one is switched off while it is open.
    const ChoiceGrid grid =
        choiceGrid(stage.canvas("machines").order(kUiOrder + 50), "machineGrid",
                   {{"blueMachine", scene.machines_png[0]},
                    {"rabbitMachine", scene.machines_png[1], true},
                    {"dogMachine", scene.machines_png[2], true}},
                   {.gameName = "icecream", .prompt = "icecream/say_choose_machine", .tile = 260, .closeButton = true});
    // The panel rests where the opening clip starts and stays inactive until the scene opens it.
    grid.panel.at(kClosed).with<CanvasGroup>().inactive();
    grid.panel.animate("machineGridANIM",
                       Clip{0.5f}.sound(0, "common/swipe").move({{0, kClosed}, {0.5f, kOpen, Ease::OutCubic}}));
    // It leaves from kOpen, where the opening clip ends, so the two clips join. The first key at
    // 0.1 s leaves 0.6 s for the journey.
    grid.panel.animate("machineGridANIM_Close", Clip{0.7f}.move({{0.1f, kOpen}, {0.7f, kClosed, Ease::InBack}}));
    scene.icecreamMachineGrid = grid.panel;
    scene.machineGrid = grid.panel;
    scene.firstIndicator = grid.hand;
    // There is a close button to take hold of only because closeButton was asked for in the
    // options above.
    scene.gridCloseBtn = grid.close->inactive().onClick(scene, &Scene3::closeGridBtn);
    // The first handler needs no argument. The other two are given their own button, as those are
    // the choices marked with true.
    grid.buttons[0].onClick(scene, &Scene3::select_defaultMachine);
    grid.buttons[1].onClick(scene, &Scene3::select_rabbitMachine, grid.buttons[1]);
    grid.buttons[2].onClick(scene, &Scene3::select_dogMachine, grid.buttons[2]);

    // It waits above the screen, and drops in beside Back.
    const Node dock = ui.child("dock").anchor(Anchor::TopLeft).at(330, 140);
    const Node button = choiceButton(dock, {"machineBtn", scene.machines_png[0]}, 180).audio("common/whoosh");
    // The click is wired while the Button is still off, so a tap does nothing until something
    // switches the component on. The bowl's events have it on their list for that.
    scene.selectedMachineBtn = button.off<Button>().onClick(scene, &Scene3::openMachinesGrid);
    scene.selectedMachine = button;
}

/// A round button at the right edge, which is ticked once its choice is made.
struct SideButton {
    // The tick is a child of the button, and the button of the panel, so hiding the panel takes
    // all three away.
    Node panel, button, tick;
};

SideButton addSideButton(Scene3& scene, Node ui, std::string_view message, float y) {
    const Node panel = ui.child("side panel").at(1665, y);
    const Node button = panel.sprite(message, "icecream/machine/plaque").at(300, 0);
    // The collider that takes the tap starts off, so the button is deaf until it is switched on.
    // For the cone button that is wired in addBowl, through listof2Dbc_true.
    sendsOnTap(ticklish(button, {240, 240}), scene, message, {240, 240});
    return {panel, button, button.sprite("tick", "common/tick").fit({90, 90}).at(85, -80).depth(-0.01f).inactive()};
}

// Needs scene.handIndicators, which the hint for the cone button hangs on. The buttons are on the
// canvas and placed in pixels, while that hint is in the world and placed in units.
void addSideButtons(Scene3& scene, Node ui) {
    const SideButton cones = addSideButton(scene, ui, "cone_btn", 110);
    cones.button.sprite("picture", coneArt(0)).fit({150, 160}).at(0, -6);
    scene.conesPanel = cones.panel;
    scene.coneIndicator = cones.tick;
    scene.listofthings[Scene3::ConeButton] = cones.button;
    scene.listofthings[Scene3::ConeButtonHint] =
        tapHand(Node(scene.handIndicators), "icecream/say_tap_cone").at(7.22f, 1.1f).inactive();

    const SideButton creams = addSideButton(scene, ui, "cream_btn", -180);
    flavourIcon(creams.button, 1, 165).depth(0);
    scene.creamspanel = creams.panel;
    scene.creamSelectIndicator = creams.tick;
    scene.listofthings[Scene3::CreamButton] = creams.button;
}

/// Tips the bowl over the tank, and then hands the turn to the cone button.
Clip tipIntoTank(Node counter, const ConeMachine& machine, EventFun& events) {
    // The bowl leans to -55 degrees by 0.4 s, creeps on to -72 while it pours until 2.1 s, is
    // upright again at 2.45 s and has shrunk to nothing at 2.9 s.
    constexpr float kStart = 0.4f, kEnd = 2.1f, kSeconds = 2.9f;
    const Node stream = pourStream(counter.child("lip").at(kBowlLip).order(1), kMixtureColor, {80, 150});
    const Node sparkle = sparkles(counter, 1.2f).at(kBowlLip);

    Clip clip{kSeconds};
    // What follows on(machine.mixture) moves the tank's mixture instead of the bowl. It rises from
    // 0.55 s to 2.2 s, a little behind the stream, as if the first drops had to fall.
    clip.rotate({{0, 0}, {kStart, -55}, {kEnd, -72}, {kEnd + 0.35f, 0}})
        .scaleBy({{kEnd + 0.35f, 1}, {kSeconds, 0, Ease::InBack}})
        .sound(kStart, "icecream/long_pour")
        .on(machine.mixture)
        .stretch({{kStart + 0.15f, {0.85f, 0}}, {kEnd + 0.1f, {1, 1}, Ease::Linear}});
    flow(clip, stream, kStart, kEnd);
    // The hand-over waits for the last moment of the clip, when the bowl is gone. The events are
    // bound to the EventFun itself, so entries that addBowl puts on its lists after this call
    // still count.
    return clip.event(kEnd, [sparkle] { burst(sparkle); })
        .event(kSeconds, events, &EventFun::btnsptrue_fun)
        .event(kSeconds, events, &EventFun::TD_BCtrue_fun)
        .event(kSeconds, events, &EventFun::showIndicator)
        .event(kSeconds, events, &EventFun::obj_false)
        .event(kSeconds, events, &EventFun::animator_falsefun);
}

// Puts all the churns into one bowl, each inactive, so that the scene only has to switch on the
// one it wants. The bowl's clip empties every one of them alike, whichever is showing.
void addBowl(Scene3& scene, Node counter, const ConeMachine& machine) {
    // The churn that was chosen while mixing.
    scene.defaultBowlIndi = kFullChurns[0];
    // The order in kFullChurns has to agree with that in kChurns: default, watermelon, rabbit. The
    // gameplay bowls below are picked by the same positions.
    scene.waterMelonBowlIndi = kFullChurns[1];
    scene.rabbitBowlIndi = kFullChurns[2];
    // Its own picture is only ever seen as the hint's ghost.
    const Node bowl = counter.sprite("mixtureBowl", scene.defaultBowlIndi).hidden().at(kBowlSpot).inactive();
    scene.bowl_obj = bowl;
    scene.indicatorSprite = bowl;
    scene.bowl_obj_indicator = dragHand(counter, bowl, machine.tank, "icecream/say_pour_mixture").inactive();
    scene.hints = Node(scene.bowl_obj_indicator);

    // All three parts belong to the one bowl: the first follows the finger, the second deals with
    // the landing on the tank, and the third is called from the end of the pouring clip.
    const auto [drag, drop, events] = makePourable(bowl, {420, 320}, machine.tank, kBowlOverTank);
    drag.gridObject = scene.icecreamMachineGrid;
    drag.indicator = scene.bowl_obj_indicator;
    drag.listofSortingOrder = {bowl};
    drop.placeScale = Vec2(0.55f);
    drop.listofbc_destroy = {bowl};
    // The machine button is on the drop's list of buttons to switch off and on the list for the
    // end of the clip, which switches it on.
    drop.listofbtn_false = events.listofbtn_true = {Node(scene.selectedMachineBtn)};
    events.listof2Dbc_true = {Node(scene.listofthings[Scene3::ConeButton])};
    events.MY_INDICATOR = scene.listofthings[Scene3::ConeButtonHint];

    // The clip is made before the vessels exist, and the loop adds a track to it for each mixture.
    // It may be handed over only after the loop.
    Clip clip = tipIntoTank(counter, machine, events);
    for (const std::string_view churn : kChurns) {
        // The vessel is named after the last part of its path: "icecream/mixture/whipped" would
        // give "whipped". Without a slash, rfind returns npos, adding 1 wraps to 0, and the whole
        // name is used.
        const Node filled = vessel(bowl, churn.substr(churn.rfind('/') + 1), churn).scale(0.6f).inactive();
        const Node mixture = filled.sprite("mixture", "icecream/mixture/whipped").at(0, 1.14f).order(kInBowlOrder);
        // The mixture slides towards the side that dips and dwindles as it goes. It is used up at
        // 2.1 s, which has to stay equal to kEnd in tipIntoTank, or the stream would outlast it or
        // stop too soon.
        clip.on(mixture)
            .move({{0.2f, {0, 1.14f}}, {0.9f, {0.9f, 0.9f}}, {2.1f, {2.7f, 0.4f}}})
            .scale({{0.3f, 1}, {2.1f, 0, Ease::Linear}});
        drag.listofhand_false.push_back(groundShadow(filled, 560).at(0, -2.8f));
        events.listofobj_false.push_back(filled);
    }
    // The loop pushed one vessel for each churn, in the order of kChurns, so these positions hold
    // only while nothing else is put on the list before them.
    scene.gameplay_defBowl = events.listofobj_false[0];
    scene.gameplay_waterMelonBowl = events.listofobj_false[1];
    scene.gameplay_rabbitBowl = events.listofobj_false[2];
    setPourClip(bowl, std::move(clip));
}

/// Brings the machine close and switches it on. The buttons around it have done their work by then.
Clip closeUp(Scene3& scene) {
    // Reads the two side panels and the machine button from the scene while the clip is being
    // built, so addMachineGrid and addSideButtons must have run before.
    Clip clip{0.5f};
    clip.sound(0, "common/whoosh")
        .move({{0, kMachine}, {0.5f, kMachineCloseUp}})
        .scale({{0, kMachineScale}, {0.5f, kCloseUpScale}})
        .event(0.5f, scene, &Scene3::on_btn);
    for (const Ref<Object>& done : {scene.conesPanel, scene.creamspanel, scene.selectedMachineBtn}) {
        clip.on(done).active({{0, false}});
    }
    return clip;
}

}  // namespace

// The steps pass their nodes on through the fields of the scene, which fixes their order: the bowl
// needs the grid, the machine button and the cone button, the close-up needs the side panels, and
// the menus need both buttons and the machine's handle.
void buildConeMakingScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage, "icecream/machine/parlour");
    stage.marginColour(rgb(0xFFEFF4));
    const Node controller = stage.root("Scene3");
    auto& scene = controller.add<Scene3>();
    scene.useFrame(frame);
    scene.mainCanvas = frame.ui;
    scene.handIndicators = frame.world.child("hands");
    scene.dragTheMixtureToScreen = controller.sound("icecream/say_welcome");
    frame.next.onClick(scene, &Scene3::nextBtnFun);
    frame.back.onClick(scene, &Scene3::goToBackScene);

    // Softens the parlour behind the close-up.
    const Node veil = frame.world.colorRect("veil", kScreenCover, rgb(0xFFFFFF, 0)).order(-20);
    // The veil covers the whole screen, so it must let touches through or nothing beneath it could
    // be tapped. Its animator stays off until the tick of the cream menu starts it.
    veil.animate(Clip{0.5f}.fade({{0, 0}, {0.5f, 0.4f}})).off<Animator>().get<Image>().catchesTouches = false;

    // The offsets of -0.4 and 0.4 cancel out, so heights on the top count from the middle of the
    // screen. Sideways it stands 2.671 units to the right until the counter is moved.
    scene.Bg_main_Obj = frame.world.child("counter").at(2.671f, -0.4f);
    const Node counter = Node(scene.Bg_main_Obj).child("top").at(0, 0.4f);
    const ConeMachine machine = addConeMachine(scene, counter, addOnlooker(frame.world, kCookSpot));
    addMachineGrid(scene, stage, frame.ui);
    addSideButtons(scene, frame.ui);
    addBowl(scene, counter, machine);
    // The machine is placed at the first keys of its clip, and the animator is off, so it stays
    // there until the cream is confirmed.
    machine.body.at(kMachine).scale(kMachineScale).animate(closeUp(scene)).off<Animator>();
    addConeMenus(scene, frame.ui, machine.body, veil);
}

}  // namespace pipkin

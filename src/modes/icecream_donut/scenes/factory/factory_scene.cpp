// The ride through the factory: what each machine does to the ice cream, and how it is sent on to the next.

#include "core/hub/scene_order.h"
#include "core/kit/celebrations.h"
#include "core/kit/scene_switch.h"
#include "core/props/girl.h"
#include "core/props/ticklish.h"
#include "modes/icecream_donut/factory/factory.h"
#include "modes/icecream_donut/icecream_donut_mode.h"
#include "modes/icecream_donut/kit/event_fun.h"
#include "modes/icecream_donut/scenes/factory/factory_hall.h"
#include "modes/icecream_donut/scenes/factory/factory_ice_cream.h"
#include "modes/icecream_donut/scenes/factory/factory_machines.h"
#include "modes/icecream_donut/scenes/ice_cream.h"
#include "modes/icecream_donut/scenes/sauces.h"

namespace pipkin {
namespace {

using namespace hall;

// Also scales how far `layLine` raises the seat, so the tip of the cone stays on the holder's
// floor if the size changes.
constexpr float kIceCreamSize = 0.74f;
constexpr float kIconHeight = 165;
constexpr Vec2 kCookFromPlate{-335, -190};
constexpr float kHolderFloor = 24;
constexpr float kPanelOnRight = 590, kPanelOnLeft = -560;
/// A machine that was given a choice waits this long for its panel to close.
constexpr float kPanelCloses = 1;
constexpr float kPourSeconds = 1.5f;
/// Keeps the machines' faces clear of the banner.
constexpr Vec2 kLensLowered{0, -36};
/// The nut machine's view takes in both floors, so the lens brings its ice cream close.
constexpr Vec2 kLensOnNuts{-130, -420};
constexpr float kLensZoom = 1.6f;
constexpr SauceMenu kTopCreams{kWhipped, kStrawberry, kHoney, kChocolate, kGrape, kMint};

/// What the stations share.
struct Line {
    // The scene and its drums are components on the root, so these references outlive `layLine`. A
    // Line itself lasts only while `buildFactoryScene` runs, so a lambda that a clip calls later
    // has to copy out the nodes it needs.
    Scene5& scene;
    icecreamFactoryScene& drums;
    Node ui;
    /// Magnifies whatever the controller has in view.
    Node lens;
    Node floor;
    FactoryHall hall;
    Node cart;
    FactoryIceCream iceCream;
};

/// Sends the cart to `to` (in the space of whatever carries it then), `start` seconds into the clip.
EventFun& ride(const Line& line, Clip& clip, float start, float seconds, Vec2 to) {
    // Each ride adds an EventFun of its own, because target and duration are read from it when the
    // clip plays; a shared one would send the cart to the last target set. Callers may go on
    // filling it after this returns, as the departure hooks and `arriveAt` do.
    auto& events = line.floor.child("ride").add<EventFun>();
    events.listofmove_obj = line.cart;
    events.move_distance = to;
    events.move_time = seconds;
    // The belts are in both lists, so the ones started at the departure are the ones stopped at
    // the arrival.
    events.listofanime_true = events.listofanime_false = {line.hall.belts};
    clip.sound(start, "icecream/factory_ride")
        .event(start, events, &EventFun::move_fun)
        .event(start, events, &EventFun::animetrue_fun)
        .event(start + seconds, events, &EventFun::animator_falsefun);
    return events;
}

void zoomLens(const Line& line, Clip& clip, float start, Vec2 position, float zoom) {
    clip.event(start, [lens = line.lens, position, zoom] {
        tween(lens).localMove(position, 1);
        tween(lens).scale(zoom, 1);
    });
}

/// The machine shakes and its stream runs while `part` appears on the ice cream; then the children cheer.
void pour(Clip& clip, const Machine& machine, Node part, Fill from, float start, Sound sound) {
    // With a start of 1 the pour ends at 2.5. The part fills from 1.15, just after the stream
    // begins, and the stream stops at 2.3, so its last drops land as the part is completed.
    const float end = start + kPourSeconds;
    auto& events = machine.station.add<EventFun>();
    events.listofparticle_true = events.listofparticle_false = {machine.stream};
    clip.sound(start, sound)
        .event(start, [body = machine.body] { tween(body).shakeRotation(0.8f, kPourSeconds); })
        .event(start, events, &EventFun::particleplay_fun)
        .event(end - 0.2f, events, &EventFun::particlestop_fun)
        .event(end, events, &EventFun::playParticles)
        .on(part.filled(from, 0))
        .fill({{start + 0.15f, 0}, {end, 1, Ease::Linear}});
}

/// Lights the next machine's button when the ride ends.
void arriveAt(const Machine& next, Clip& clip, float time, EventFun& ride) {
    // The ride's own EventFun switches the button and hand on, so `time` has to be the end of that
    // ride: 5.1 + 0.7 = 5.8 for the nuts, 5.6 + 1 = 6.6 for the flavour. Any earlier, and the
    // button would light with the cart still on its way.
    ride.listofobj_true = {next.button, next.hand};
    clip.event(time, ride, &EventFun::objtrue_fun);
}

// Puts the clip on the station with its Animator off, so that building the scene does not play it;
// the caller hands the returned node to the script that is to switch it on. The clip is taken by
// value, so tracks that the caller adds afterwards do not reach it.
Node install(const Machine& machine, Clip work) {
    return machine.station.animate(std::move(work)).off<Animator>();
}

// Recolours one drawing from the menu's first sauce to each sauce in turn, so the drawing must be
// in the colours of that first sauce. Handler and panel stay null, and the caller must set both
// before the plan reaches `addChoicePanel`.
PanelPlan saucePanel(std::string_view word, std::string_view drawing, const SauceMenu& menu) {
    PanelPlan plan{.word = word, .x = kPanelOnRight};
    for (const Sauce& sauce : menu) {
        plan.pictures.push_back(recoloured(drawing, menu.front(), sauce));
        plan.colors.push_back(rgb(sauce.paint.fill));
    }
    return plan;
}

void dropCone(const Line& line, const Machine& machine) {
    PanelPlan plan{"icecreamCone", {}, {}, &s5barbtn::btn_click, &s5barbtn::icecreams_panel, kPanelOnRight};
    for (int i = 0; i < std::ssize(kCones); ++i) plan.pictures.push_back(coneArt(i));
    const Node cone = line.iceCream.cone.hidden().scale(0);
    addChoicePanel(line.ui, machine, cone, plan);

    // Read before the drop is written, so the cone falls from 0.6 above its place on the seat and
    // comes to rest exactly there.
    const float rest = cone->localPosition().y;
    // The length is the end of the ride, 1.6 + 1, which is also when the belts stop. If a ride is
    // moved or lengthened, the length of its clip has to follow.
    Clip work{2.6f};
    work.sound(0, "icecream/factory_cone_drop")
        .on(cone)
        .scale({{0, 0.3f}, {0.25f, 1}})
        .moveY({{0, rest + 0.6f}, {0.9f, rest, Ease::OutBounce}});
    EventFun& events = ride(line, work, 1.6f, 1, kCreamMachine);
    events.onDeparting = call(line.scene, &Scene5::creamFilling);
    // At 0.9 the bounce is over, so the particles mark the cone at rest. The ride's EventFun
    // serves for this because nothing is poured here that would bring another.
    work.event(0.9f, events, &EventFun::playParticles);

    // Every panel presses this machine's switch again, which finds the cone there and the clip over.
    machine.script().listofsp_true = {cone};
    machine.script().listofanimator_true = {install(machine, work)};
}

void fillCone(const Line& line, const Machine& machine) {
    // There is no panel here whose choice could colour the stream, so the colour is set once.
    machine.stream.get<ParticleSystem>().startColor = rgb(0xFFF3D6);
    Clip work{3.4f};
    pour(work, machine, line.iceCream.filling, Fill::FromBottom, 0.2f, "icecream/factory_squirt");
    ride(line, work, 2.4f, 1, kNutMachine).onDeparting = call(line.scene, &Scene5::nutsFilling);
    // The zoom starts with the ride and lasts as long, from 2.4 to 3.4, so the lens settles as the
    // cart pulls in.
    zoomLens(line, work, 2.4f, kLensOnNuts, kLensZoom);
    machine.script().listofanimator_true = {install(machine, work)};
}

void scatterNuts(const Line& line, const Machine& machine, const Machine& next) {
    // Replaces the stream's whole style. The nuts leave within 35 degrees on either side of 270,
    // which is straight down.
    machine.stream.get<ParticleSystem>().style = {.art = {"icecream/factory/nut"},
                                                  .rate = 40,
                                                  .loop = true,
                                                  .life = {0.38f},
                                                  .speed = {120, 260},
                                                  .direction = {235, 305},
                                                  .gravity = 1000,
                                                  .scale = {0.5f, 0.7f},
                                                  .spin = {-300, 300}};
    // The cart reaches the lift at 3.3, is handed to it at 3.5, goes down with it until 4.9 and
    // rides off at 5.1. The handover must come after the first ride and no later than the lift's
    // own start, or the lift would leave without the cart.
    Clip work{5.8f};
    pour(work, machine, line.iceCream.nuts, Fill::FromTop, 0.2f, "icecream/factory_nuts");
    ride(line, work, 2.3f, 1, kLiftTop);
    work.event(3.5f, line.drums, &icecreamFactoryScene::changeMainObjToBottomDrun)
        .sound(3.5f, "icecream/factory_lift")
        .event(4, line.scene, &Scene5::creamSelectionFun)
        .on(line.hall.lift)
        .moveY({{3.5f, kLiftTop.y}, {4.9f, kLiftBottom.y}});
    zoomLens(line, work, 3.1f, {0, 0}, 1);
    // The lift carries the cart by now and stands at its lower end. Subtracting that position
    // turns a place on the floor into one in the lift's space.
    arriveAt(next, work, 5.8f, ride(line, work, 5.1f, 0.7f, kFlavourMachine - kLiftBottom));
    machine.script().listofanimator_true = {install(machine, work)};
}

/// The ice cream shivers in a flurry of snow.
void freeze(const Line& line, Clip& clip, float start) {
    const ParticleStyle flurry{.art = {"icecream/factory/snowflake"},
                               .rate = 30,
                               .area = {220, 420},
                               .speed = {40, 160},
                               .gravity = 120,
                               .scale = {0.5f, 1},
                               .spin = {-120, 120}};
    const Node snow = line.hall.cooler.particles("snow", flurry).at(0, 330).order(kGlassOrder);
    // The cooler takes the cart over first, so that its shaking carries the ice cream along. No
    // later step hands the cart on, which is why the targets from here to the plate subtract
    // `kCooler`.
    clip.event(start, line.drums, &icecreamFactoryScene::changeMainObjToCoolingDrum)
        .sound(start, "icecream/factory_frost")
        .event(start, snow.get<ParticleSystem>(), &ParticleSystem::play)
        .event(start, [drum = line.hall.cooler] { tween(drum).shakeRotation(1.5f, 1.2f); });
}

void addFlavour(const Line& line, const Machine& machine, const Machine& next) {
    PanelPlan plan{"factoryCream", {}, {}, &s5barbtn::btn_click_cream, &s5barbtn::icecream_creams_panel, kPanelOnLeft};
    for (int i = 0; i < std::ssize(kFlavours); ++i) {
        plan.pictures.push_back(creamArt(i));
        plan.colors.push_back(kFlavours[i].color);
    }
    plan.illustrate = [](Node button, int i) { flavourIcon(button, i, kIconHeight); };

    // The choice in the panel starts this clip, so the pour waits a second and runs from 1 to 2.5.
    // The cart is in the cooler at 4, the frost begins at 4.1, its shaking ends at 5.3, and the
    // cart leaves at 5.6.
    Clip work{6.6f};
    // Next leads to a stand-in ice cream, which would lose what she chooses from here on.
    work.on(line.scene.nextBtn).active({{0, false}});
    pour(work, machine, line.iceCream.cream, Fill::FromBottom, kPanelCloses, "icecream/factory_squirt");
    // Still measured from the lift, since the cooler takes the cart over only at 4.1; the ride
    // after that is measured from the cooler.
    ride(line, work, 3.1f, 0.9f, kCooler - kLiftBottom);
    freeze(line, work, 4.1f);
    EventFun& onward = ride(line, work, 5.6f, 1, kLinesMachine - kCooler);
    work.event(5.6f, line.scene, &Scene5::decoration_1_Fun);
    zoomLens(line, work, 5.6f, kLensLowered, 1);
    arriveAt(next, work, 6.6f, onward);
    addChoicePanel(line.ui, machine, line.iceCream.cream, plan).anime_true = install(machine, work);
}

/// For the two machines whose part is revealed as their panel closes.
void addSauceChoice(const Line& line, const Machine& machine, Node part, const PanelPlan& plan, Clip work) {
    // A reference, so the changes reach the stream itself and the rest of its style is kept.
    ParticleStyle& jet = machine.stream.get<ParticleSystem>().style;
    jet.scale = {0.5f};
    jet.life = {0.25f};
    s5barbtn& choice = addChoicePanel(line.ui, machine, part, plan);
    // The choice gets the part inactive, to reveal it. `pour` has already set its fill to 0, so it
    // appears empty and grows with the stream.
    choice.linesDeco = part.inactive();
    choice.anime_true = install(machine, std::move(work));
}

void drawLines(const Line& line, const Machine& machine) {
    PanelPlan plan = saucePanel("creamLines", "icecream/factory/lines", kSyrups);
    plan.handler = &s5barbtn::btn_click_lines;
    plan.panel = &s5barbtn::icecream_lines_panel;
    // Draws the lines over the first cream, on a cone. The lambda refers to the local plan, so it
    // has to be called before this function returns and must not be kept for later.
    plan.illustrate = [&plan](Node button, int i) { coneIcon(button, {creamArt(0), plan.pictures[i]}, kIconHeight); };

    Clip work{5.1f};
    pour(work, machine, line.iceCream.lines, Fill::FromTop, kPanelCloses, "icecream/factory_squirt");
    // A key follows each 0.25 seconds: 14 at 1.25, -22 at 1.5, 32 at 1.75, -40 at 2, 48 at 2.25,
    // and 0 at 2.5, when the pour ends. The swings widen while the fill comes down from the top.
    // The divisor 6 is the number of values, so the two must change together.
    std::vector<Key<float>> zigzag{{kPanelCloses, 0}};
    for (const float x : {14, -22, 32, -40, 48, 0}) zigzag.push_back({zigzag.back().time + kPourSeconds / 6, x});
    const Node nozzle = machine.station.sprite("nozzle", "icecream/factory/lines_nozzle").at(0, 580);
    // Nozzle and stream are separate nodes, and sharing the keys keeps the jet under the nozzle.
    work.on(nozzle).moveX(zigzag).on(machine.stream).moveX(zigzag);
    ride(line, work, 3.1f, 2, kTopMachine - kCooler);
    work.event(3.1f, line.scene, &Scene5::decoration_2_Fun);
    addSauceChoice(line, machine, line.iceCream.lines, plan, work);
}

void addTopCream(const Line& line, const Machine& machine) {
    PanelPlan plan = saucePanel("creamCone", "icecream/factory/top_cream", kTopCreams);
    plan.handler = &s5barbtn::btn_click_creamCone;
    plan.panel = &s5barbtn::icecream_top_cream_panel;

    Clip work{4.7f};
    pour(work, machine, line.iceCream.topCream, Fill::FromBottom, kPanelCloses, "icecream/factory_squirt");
    // Brings the cart to the end of the belt at 4.7, from where the hop in `serve` takes it to the
    // plate.
    ride(line, work, 3.1f, 1.6f, kBeltEnd - kCooler);
    work.event(3.1f, line.scene, &Scene5::coneInPlateFun);
    addSauceChoice(line, machine, line.iceCream.topCream, plan, work);
}

/// The hop from the end of the belt onto the plate, where the cook waits, and the end of the scene.
void serve(const Line& line) {
    auto& ending = line.hall.plate.add<EventFun>();
    ending.factoryIceCream = line.iceCream.whole;
    ending.closeEffect = line.scene.closeEffect;
    // The next scene is looked up while this one is being built, but the switch waits until the
    // scene has closed.
    ending.onClosed = [next = sceneAfter("Scene5")] { switchScene(next); };
    ending.onFinished = call(line.scene, &Scene5::reportFinished);

    const Node party = confetti(line.hall.plate);
    party.get<AudioSource>().clip = "common/fanfare";
    const Girl girl = addGirl(line.floor.child("cook").at(kPlate + kCookFromPlate).scale(0.8f));
    ticklish(girl.root, {300, 700}, {0, 350});
    // The hop starts at 1.8 and takes 0.8 seconds, so the confetti at 2.6 bursts as the cart
    // lands, with the cook's cheer begun 0.2 before. The clip is stored with its Animator off and
    // does nothing until `plateAnim` is switched on.
    Clip landing{3.6f};
    landing.sound(1.8f, "common/boing")
        .event(1.8f, [cart = line.cart] { tween(cart).localJump(kPlate - kCooler, 170, 1, 0.8f); })
        .event(2.6f, [party] { burst(party); })
        .event(2.4f, girl.arms.get<Animator>(), &Animator::play, "cheer")
        .event(3.6f, ending, &EventFun::nxt_fun);
    line.scene.plateAnim = line.hall.plate.animate(landing).off<Animator>();
}

Line layLine(Stage& stage, const SceneFrame& frame) {
    const Node root = stage.root("Factory").animate(Clip{}.sound(0, "icecream/say_factory_welcome"));
    // The lens is a node above the view that the scene gets as its `mainObject`. Zooms made here
    // therefore combine with what the scene does to the view instead of overwriting it.
    const Node lens = stage.canvas("factory view").child("lens").at(kLensLowered);
    const Node view = lens.child("mainObject");
    const Node floor = view.at(Scene5::kOverview.position).scale(Scene5::kOverview.scale).child("floor");
    // Cancels the scale of the close-up: with the view at `kCloseUp` and the lens at 1, the floor
    // appears at its own size.
    const FactoryHall hall = furnishHall(floor.scale(1 / Scene5::kCloseUp));

    const Node cart = floor.child("cart").at(kConeMachine).order(kCartOrder);
    // Raises the seat by the depth of the tip at this size, so that the tip, not the origin of the
    // ice cream, rests on the holder's floor.
    const Node seat = cart.unitSpace("seat").at(0, kHolderFloor + FactoryIceCream::kTipDepth * kIceCreamSize);
    const FactoryIceCream iceCream = addFactoryIceCream(seat, "coneObj", kIceCreamSize);
    cart.sprite("holder", "icecream/factory/holder").pivot(Anchor::Bottom).at(0, -4);

    auto& praise = root.add<MultiRez>();
    praise.completionParticles = sparkles(seat);
    praise.completionSound = cheers(root);

    auto& drums = root.add<icecreamFactoryScene>();
    // The drums get the cart rather than the ice cream alone, so the holder goes along when they
    // take it over.
    drums.mainIcecreamOBJ = cart;
    drums.bottomCreamDrumOBJ = hall.lift;
    drums.coolingDrumOBJ = hall.cooler;

    auto& scene = root.add<Scene5>();
    scene.useFrame(frame);
    scene.mainObject = view;
    frame.back.onClick(scene, &Scene5::goToBackScene);
    frame.next.onClick(scene, &Scene5::nextBtnFun);
    return {scene, drums, frame.ui, lens, floor, hall, cart, iceCream};
}

}  // namespace

// Lays the line, adds the six machines and then gives them their work, in the order in which the
// ice cream meets them. The machines come first because the nuts and the flavour need the button
// of the machine after their own. From then on the clips carry the scene forward: a machine's work
// ends in a ride, and the scene or the ride makes the next machine ready.
void buildFactoryScene(Stage& stage) {
    const Line line = layLine(stage, sceneFrame(stage, "icecream/factory/wall"));
    stage.marginColour(rgb(0xFFF1D6));
    const Machine cone = addMachine(line.floor, {"cone", kConeMachine, "bar_btn", 1});
    const Machine cream = addMachine(line.floor, {"cream", kCreamMachine, "on_btn", 1});
    const Machine nuts = addMachine(line.floor, {"nuts", kNutMachine, "on_btn", 2});
    const Machine flavour = addMachine(line.floor, {"flavour", kFlavourMachine, "bar_btn", 3});
    const Machine lines = addMachine(line.floor, {"lines", kLinesMachine, "open_selection_panel", 5});
    const Machine top = addMachine(line.floor, {"top", kTopMachine, "open_selection_panel", 6});

    Scene5& scene = line.scene;
    // Despite its name, this is the button of the cone machine. The button of the flavour machine
    // is lit by `arriveAt` in `scatterNuts`, as that of the lines machine is in `addFlavour`.
    scene.flavourBtn = cone.button;
    scene.flavourBtn_hand = cone.hand;
    scene.creamBtn = cream.button;
    scene.creamBtn_hand = cream.hand;
    scene.nutsFillingBtn = nuts.button;
    scene.nutsFillingBtn_hand = nuts.hand;
    // Here the controls are hidden as a whole while the button and hand inside them are set
    // active, so switching on this one node shows both.
    scene.topCreamIndicator = top.controls.inactive();
    each::setActive<Object>({top.button, top.hand}, true);

    dropCone(line, cone);
    fillCone(line, cream);
    scatterNuts(line, nuts, flavour);
    addFlavour(line, flavour, lines);
    drawLines(line, lines);
    addTopCream(line, top);
    serve(line);
}

}  // namespace pipkin

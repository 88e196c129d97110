/*
 * Builds the scene in which a grinder is chosen, three dishes are tipped into its hopper and a
 * button sets it going. Each dish is a step that unlocks the next, and the last one starts a wait
 * that enables the button. The button switches on the animators of the machine and the jug, and
 * the jug's clip runs the rest, up to the effect that closes the scene. Most of this is wired
 * through lists on EventFun components, filled in here and acted on when a clip event or a click
 * calls the matching method.
 */
#include "core/props/paint.h"
#include "core/props/props.h"
#include "core/props/ticklish.h"
#include "modes/burger/burger_mode.h"
#include "modes/burger/kit/steps.h"
#include "modes/burger/patty/grinding.h"
#include "modes/burger/scenes/kitchen.h"

namespace pipkin {
namespace {

using namespace Grelvane;
using Grinding = burgerMixtureGrindingScript;

/// The middle of the grinder's foot, and of its hopper's mouth.
constexpr Vec2 kGrinderAt{1.05f, -4.3f};
constexpr Vec2 kHopperAt = kGrinderAt + Vec2{0, 6.1f};
constexpr Vec2 kJugAt = kGrinderAt + Vec2{4.95f, 0.7f};
constexpr float kTipSeconds = 2;

enum Order { kGrinderOrder = 1, kFoodOrder, kGlassOrder, kDishOrder };

constexpr Paint kPink{0xFF8FB5, 0xF272A0, 0xD14A7E}, kGreen{0x9CE8B4, 0x7DD69B, 0x34A366};
constexpr Paint kBlue{0x5BB8FF, 0x43A3EE, 0x2F7FC1}, kYellow{0xFFD24A, 0xF2B62B, 0xC98A12};
constexpr Paint kOrange{0xFF9B4D, 0xF0843A, 0xC4581C};

// The first paint must be the one the picture is drawn in: pink for the grinder's parts, blue for
// the empty dish. Where both paints are the same, as for the pink grinder and the meat's dish, the
// colours stay as they are.
Art repainted(const std::string& name, const Paint& from, const Paint& to) {
    return {"burger/grinding/" + name, repaint(from, to)};
}

// The name also picks the pictures: "meat" gives "burger/grinding/meat_dish" and
// "burger/grinding/hopper_meat". The paint colours only the empty dish, so it has to match the
// full dish's own drawing.
struct Ingredient {
    std::string name;
    Vec2 at;
    Paint dishPaint;
    /// One falling piece, its sound, and how high in the hopper the heap lies.
    const char* piece;
    const char* sound;
    float level;
};

Choice addGrinder(Grinding& scene, Node machine, const std::string& name, const Paint& paint, bool locked) {
    const Node grinder = machine.sprite(name, repainted("grinder", kPink, paint)).pivotAt(235, 650).inactive();
    grinder.sprite("glass", repainted("hopper_glass", kPink, paint)).at(0, 5.35f).order(kGlassOrder);
    groundShadow(grinder, 500).at(0, 0.05f).order(0);
    const Art icon = repainted("grinder_icon", kPink, paint);
    scene.grinders.vessels.push_back({grinder, icon});
    return {name + "Btn", icon, locked};
}

void addGrinderGrid(Grinding& scene, Node ui, const std::vector<Choice>& choices) {
    constexpr float kShown = -372, kAway = -730;
    const ChoiceGrid grid =
        choiceGrid(ui, "JugsGrid", choices, {.gameName = "burger", .prompt = "burger/say_pick_grinder"});
    grid.panel.at(0, kAway).inactive().add<CanvasGroup>().blocksRaycasts = false;
    // Arriving ends at kShown, where the leaving clip starts, so the panel does not jump between
    // the two.
    grid.panel.animate(Clip{0.5f}.sound(0, "common/swipe").moveY({{0, kAway}, {0.5f, kShown, Ease::OutBack}}));
    grid.panel.animate(Grinding::kGridLeaves, Clip{0.4f}.moveY({{0, kShown}, {0.4f, kAway, Ease::InBack}}));
    scene.JugsGrid = grid.panel;
    scene.gridHand = grid.hand;
    scene.grinders.wire(grid, scene, &Grinding::selectJug);

    const GridButton reopen = gridButton(ui, "jugsGridBtn", choices[0].art);
    scene.jugsGridBtn = reopen.button.onClick(scene, &Grinding::openJugsGrid);
    scene.grinders.icon = reopen.icon;
}

/// A dish that tips its food into the hopper and leaves.
Step addDish(Node world, Node hopper, Node heaps, const Ingredient& food) {
    const Node heap = heaps.sprite(food.name + " heap", "burger/grinding/hopper_" + food.name).at(0, food.level);
    // At 11 a second for 0.8 seconds, about 9 pieces fall. They start at 0.3 in the dish's clip
    // and so stop at 1.1, just as the dish tips furthest and before it swings upright.
    const Node pieces = world.particles("pieces", {.art = {food.piece},
                                                   .rate = 11,
                                                   .duration = 0.8f,
                                                   .area = {50, 20},
                                                   .life = {0.34f},
                                                   .speed = {160, 300},
                                                   .direction = {-30, 5},
                                                   .gravity = 2000,
                                                   .scale = {0.7f, 0.9f},
                                                   .spin = {-260, 260},
                                                   .fadeOut = 0.15f});
    pieces.at(kHopperAt + Vec2{-0.9f, 1}).order(kFoodOrder);

    const Node dish = world.sprite(food.name, "burger/grinding/" + food.name + "_dish").at(food.at).order(kDishOrder);
    const Step step = dragStep(ticklish(dish.inactive(), {280, 230}), hopper)
                          .settlesAt(kHopperAt + Vec2{-2.1f, 1.05f})
                          .shadowed(270, -1.1f);
    step.events.listofparticle_true = {pieces};
    step.events.listofobj_true = {heap.inactive()};
    // The picture changes to the empty dish at 0.8, while food is still falling. The heap is
    // switched on at 0.5, the moment its own scale track starts at 0.3, so it never shows at full
    // size first. The dish has shrunk to nothing by 1.9, and only at 2 does BCtrue_fun let the
    // next step begin.
    return step.plays(Clip{kTipSeconds}
                          .rotate({{0, 0}, {0.35f, -62}, {0.6f, -74}, {0.85f, -64}, {1.1f, -80}, {1.5f, 0}})
                          .scale({{1.5f, 1}, {1.9f, 0, Ease::InBack}})
                          .art({{0.8f, repainted("empty_dish", kBlue, food.dishPaint)}})
                          .event(0.3f, step.events, &EventFun::particleplay_fun)
                          .sound(0.45f, food.sound)
                          .event(0.5f, step.events, &EventFun::objtrue_fun)
                          .on(heap)
                          .scale({{0.5f, 0.3f}, {1.35f, 1, Ease::OutBack}})
                          .event(kTipSeconds, step.events, &EventFun::BCtrue_fun)
                          .event(kTipSeconds, step.events, &EventFun::animator_falsefun));
}

/// The hopper empties while mince curls out of the nozzle into the jug; then the scene closes.
void addGrinding(const SceneFrame& frame, Node machine, Node heaps, EventFun& events, const Action& cheer) {
    constexpr float kStop = 5;
    const Node jug = frame.world.child("jug").at(kJugAt);
    groundShadow(ticklish(jug, {340, 300}), 330).at(-0.15f, -1.42f);
    jug.sprite("back", "burger/food/jug_back");
    const Node mince = jug.sprite("mince", "burger/food/jug_mince").filled(Fill::FromBottom, 0).order(kGlassOrder);
    jug.sprite("front", "burger/food/jug_front").order(kGlassOrder);

    const Node strands = machine.sprite("strands", "burger/grinding/strands").pivotAt(20, 66).at(3.61f, 3.15f);
    strands.filled(Fill::FromTop, 0).order(kFoodOrder);
    // Started at 1.2 and lasting kStop - 1.2 = 3.8 seconds, the curls run out exactly at kStop.
    const Node curls = jug.particles("curls", {.art = {"burger/food/curl"},
                                               .rate = 18,
                                               .duration = kStop - 1.2f,
                                               .area = {110, 20},
                                               .life = {0.3f},
                                               .speed = {100, 200},
                                               .direction = {250, 310},
                                               .gravity = 1100,
                                               .scale = {0.45f, 0.65f},
                                               .spin = {-300, 300}});
    const Node done = confetti(frame.world).at(kJugAt);

    events.listofparticle_true = {curls.at(-0.3f, 0.1f).order(kFoodOrder)};
    events.listofaudio = events.listofaudio_false = {machine.loopingSound("burger/grinding")};
    events.listofobj_true = {frame.closeEffect};
    events.listofanime_false = {machine};

    // The clip sits on the jug but moves the other parts too, so one clock keeps them in step. The
    // heaps are gone by 4.2, the strands fade from 4.6 to 5, and the mince reaches 0.8 of its
    // height at 5. Then the sound and the rattle stop and the cheering starts. Two seconds are
    // left for that before the closing effect at 7, which is the clip's whole length.
    Clip grind{kStop + 2};
    grind.event(0, events, &EventFun::sound_fun).event(1.2f, events, &EventFun::particleplay_fun);
    grind.scaleBy({{kStop, 1}, {kStop + 0.25f, 1.1f}, {kStop + 0.6f, 1, Ease::OutBack}});
    grind.on(heaps).scale({{0.2f, 1}, {kStop - 0.8f, 0, Ease::InSine}});
    grind.on(strands).fill({{0.4f, 0}, {1.4f, 1, Ease::Linear}}).fade({{kStop - 0.4f, 1}, {kStop, 0}});
    grind.on(mince).fill({{1.3f, 0}, {kStop, 0.8f, Ease::Linear}});
    grind.event(kStop, events, &EventFun::Audiofalse_fun).event(kStop, events, &EventFun::animator_falsefun);
    grind.event(kStop, [done] { burst(done); }).event(kStop, cheer).sound(kStop + 0.4f, "common/say_cheer_2");
    // The animator is off from the start, so nothing runs until the button's click turns it on.
    jug.animate(grind.event(kStop + 2, events, &EventFun::objtrue_fun)).off<Animator>();
    events.listofanime_true = {machine, jug};
}

Clip rattle() {
    return Clip{0.16f}
        .rotate({{0, 0}, {0.04f, 0.7f}, {0.12f, -0.7f}, {0.16f, 0}})
        .stretch({{0, {1, 1}}, {0.08f, {1.012f, 0.985f}}, {0.16f, {1, 1}}})
        .loop();
}

/// The button waits, disabled, for the last dish.
void addPowerButton(Grinding& scene, Node machine, Node hands, EventFun& grinding, const Step& lastDish) {
    const Node power =
        machine.button("OnOffObject", "burger/fries/start").size(Vec2(150)).at(-0.03f, 1.34f).order(kFoodOrder);
    const Node hand = tapHand(hands, "burger/say_green_button").atWorld(power->position()).inactive();
    scene.OnOffObject = power.inactive().off<Button>();

    // Needs an EventFun of its own: objtrue_fun acts on one list per component, and in the
    // machine's that list holds the closing effect, not the hand.
    auto& offer = power.add<EventFun>();
    offer.listofbtn_true = {power};
    offer.listofobj_true = {hand};
    // Dropping the last dish turns this animator on. Its clip lasts as long as the dish's tipping,
    // 2 seconds, so the button and the hand come in just as the dish has gone.
    const Node wait = machine.child("wait for the last dish");
    wait.animate(Clip{kTipSeconds}
                     .event(kTipSeconds, offer, &EventFun::btnsptrue_fun)
                     .event(kTipSeconds, offer, &EventFun::objtrue_fun));
    lastDish.drop.listofanimator_true.push_back(wait.off<Animator>());

    grinding.listofbtn_false = {power};
    grinding.listofobj_false = {hand};
    // The same click disables the button, so that a second press cannot start the grinding again.
    power.onClick(scene, &Grinding::grinder_On_Btn_Event).onClick(grinding, &EventFun::btnfalse_fun);
    power.onClick(grinding, &EventFun::obj_false).onClick(grinding, &EventFun::animetrue_fun);
}

}  // namespace

void buildBurgerGrindingScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage);
    stage.marginColour(rgb(0xDDF1EA));
    const Node world = frame.world;
    const Action cheer = addBurgerKitchen(world, "burger/places/pantry", -5.3f);
    auto& scene = stage.root("Grinding").add<Grinding>();
    scene.wire(frame);

    const Node machine = world.child("grinder").at(kGrinderAt).order(kGrinderOrder).animate(rattle()).off<Animator>();
    // A braced list is evaluated from left to right, so the vessels that addGrinder appends stand
    // in the same order as the choices: pink 0, green 1, blue 2.
    addGrinderGrid(scene, frame.ui,
                   {addGrinder(scene, machine, "pinkGrinder", kPink, false),
                    addGrinder(scene, machine, "greenGrinder", kGreen, true),
                    addGrinder(scene, machine, "blueGrinder", kBlue, true)});
    scene.selectionParticles = sparkles(world, 2).at(kGrinderAt + Vec2{0, 3});
    scene.selectionSounds = cheers(world);

    const Node heaps = machine.child("heaps").at(0, 4.4f).order(kFoodOrder);
    const Node hopper = dropSpot(world, "hopper").at(kHopperAt);
    const Step meat =
        addDish(world, hopper, heaps, {"meat", {-3.5f, -3.5f}, kBlue, "burger/food/meat_cube", "burger/tumble", 0.65f});
    const Step onion = addDish(world, hopper, heaps,
                               {"onion", {-5.45f, -1.5f}, kYellow, "burger/food/onion_slice", "burger/tumble", 1.25f});
    const Step herbs =
        addDish(world, hopper, heaps, {"herbs", {-7.4f, -3.5f}, kOrange, "burger/food/herb", "burger/rustle", 1.8f});
    meat.ready().unlocks(onion.item);
    onion.unlocks(herbs.item);
    scene.workingItems = {meat.item, onion.item, herbs.item};
    // This is the meat's heap, which addDish puts first in the list.
    scene.grinders.food = meat.events.listofobj_true.front();
    // The loop goes over copies of the steps, yet the setting sticks, because a step's drag refers
    // to the component on the dish. JugsGrid has to be set by then, so addGrinderGrid comes
    // earlier.
    for (const Step& dish : {meat, onion, herbs}) dish.drag.gridObject = scene.JugsGrid->object();

    const Node hands = world.child("hands");
    scene.handsObject = hands;
    scene.hints = addHintLoop(hands, scene.workingItems, hopper, "burger/say_grind_meat");
    // Each dish sets the prompt for the one after it. The herbs set none, since the button's hand
    // brings its own.
    meat.prompts(scene.hints->voice, "burger/say_grind_onion");
    onion.prompts(scene.hints->voice, "burger/say_grind_herbs");

    auto& grinding = machine.add<EventFun>();
    addGrinding(frame, machine, heaps, grinding, cheer);
    addPowerButton(scene, machine, hands, grinding, herbs);
}

}  // namespace pipkin

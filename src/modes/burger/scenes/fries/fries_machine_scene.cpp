/*
 * Lays out the step in which a potato is dragged into a machine, pushed through its blades in
 * three strokes and served as a dish of fries. The whole run is one clip on the machine's body,
 * added with its Animator off so that building the scene does not start it. Plunger, potato and
 * fries take their times from pushTime and so stay in step. The start button must be made before
 * the potato, whose landing events list the button and its glow. The potato is placed in the world
 * and the machine's parts in the body, so shared places need kMachineAt added or taken away.
 */
#include "core/props/props.h"
#include "core/props/ticklish.h"
#include "core/scene_kit.h"
#include "modes/burger/burger_mode.h"
#include "modes/burger/fries/fries_machine.h"
#include "modes/burger/kit/steps.h"
#include "modes/burger/scenes/fries/fries_heap.h"
#include "modes/burger/scenes/kitchen.h"

namespace pipkin {
namespace {

using namespace Grelvane;

constexpr Vec2 kMachineAt{1.6f, -0.45f};
constexpr Vec2 kBoardAt{-6.1f, -3.1f};

// From the middle of the machine.
constexpr float kChamberX = -0.8f;
// The potato in the chamber spans 2.4 units around y 0.7, from -0.5 to 1.9, so its lower end is
// already 0.17 below this line when the first push begins.
constexpr float kBladesY = -0.33f;
constexpr Vec2 kPotatoInside{kChamberX, 0.7f};
constexpr Vec2 kDishAt{kChamberX, -2.5f};
constexpr Vec2 kButtonAt{2.62f, 0.1f};
constexpr float kPlungerRestY = 2.2f;

constexpr float kPotatoScale = 0.8f;
// The potato is 3 units tall at scale 1, so 2.4 here. pushThrough needs the height to turn a depth
// into a share of the picture.
constexpr float kPotatoHeight = 3 * kPotatoScale;
constexpr float kDishScale = 0.82f;

constexpr int kPushes = 3;
constexpr int kFriesPerPush = 6;
constexpr float kPushPeriod = 1.3f;
constexpr float kPushSeconds = 0.6f;
// A lead-in of 0.5 s and three periods of 1.3 s make 4.4 s. The last push ends at 3.7 s and its
// last fry lands at 4.15 s, so the dish leaves only after the fries have settled.
constexpr float kCutSeconds = 0.5f + kPushes * kPushPeriod;

// Higher values are drawn in front. The 20 layers from kFries on give each heap place its own
// layer between the back and the front of the dish; a place of 20 or more would reach the dish's
// front.
enum Order { kBody = 1, kDish, kFries, kDishFront = kFries + 20, kBlades, kPotato, kPlunger, kCasing };

/// The parts of the machine that move.
struct Machine {
    Node body;
    Node head;
    Node plunger;
    Node dish;
};

// Gives 0.5, 1.8 and 3.1 s.
constexpr float pushTime(int push) {
    return 0.5f + float(push) * kPushPeriod;
}

// All but the shadow hangs on the body, so positions count from the machine's middle. The blades
// are drawn behind the potato and the guard in front of it, which makes it look enclosed.
Machine cuttingMachine(Node world) {
    groundShadow(world, 900).at(kMachineAt + Vec2{0, -4.4f});
    const Node body = world.sprite("machine", "burger/fries/machine").at(kMachineAt).order(kBody);
    body.sprite("blades", "burger/fries/cutter").at(kChamberX, -0.52f).order(kBlades);
    body.sprite("guard", "burger/fries/cutter_front").at(kChamberX, -0.52f).order(kCasing);

    const Node dish = body.child("dish").at(kDishAt).scale(kDishScale).order(kDish);
    dish.sprite("back", "burger/fries/dish");
    dish.sprite("front", "burger/fries/dish_front").order(kDishFront);

    const Node head = body.sprite("head", "burger/fries/machine_head").at(0, 3.55f).order(kCasing);
    // The rod draws back into the head.
    const Node shaft = body.child("shaft").size({820, 720}).clipped();
    const Node plunger = shaft.sprite("plunger", "burger/fries/plunger").pivotAt(190, 322).order(kPlunger);
    return {body, ticklish(head, {760, 180}), plunger.at(kChamberX, kPlungerRestY), dish};
}

/// The plunger shoves the potato through the blades, a third at a time.
void pushThrough(Clip& clip, const Machine& machine, Node potato) {
    // The top starts at 1.9, which is 2.23 above the blades, and each push sinks it by a third of
    // that, about 0.74. The share still drawn falls from 2.23 / 2.4 = 0.93 to 0.
    const float top = kPotatoInside.y + kPotatoHeight / 2;
    std::vector<Key<float>> plunger{{0, kPlungerRestY}}, sinking, left;
    std::vector<Key<Vec2>> strain;
    // Adds one moment to all three tracks, for the depth after that many pushes. The potato is a
    // child of the world, so its heights include kMachineAt.y. Its first one, 0.25, is the height
    // at which the drop settled it, so it does not jump.
    const auto addDepth = [&](float time, int pushes) {
        const float sunk = (top - kBladesY) * float(pushes) / kPushes;
        plunger.push_back({time, top - sunk - 0.15f});
        sinking.push_back({time, kMachineAt.y + kPotatoInside.y - sunk});
        left.push_back({time, (top - sunk - kBladesY) / kPotatoHeight});
    };
    for (int push = 0; push < kPushes; ++push) {
        const float start = pushTime(push);
        addDepth(start, push);
        addDepth(start + kPushSeconds, push + 1);
        // The plunger lifts 0.6 off the potato and is back on it when the next push starts, 0.35 s
        // later.
        plunger.push_back({start + 0.95f, plunger.back().value + 0.6f});
        strain.insert(strain.end(),
                      {{start, {1, 1}}, {start + 0.4f, {1.04f, 0.9f}}, {start + 0.9f, {1, 1}, Ease::OutBack}});
        clip.sound(start, "burger/fries_press").sound(start + kPushSeconds + 0.15f, "burger/fries_patter");
    }
    plunger.push_back({kCutSeconds + 0.4f, kPlungerRestY});
    clip.on(machine.plunger).moveY(plunger).on(machine.head).stretch(strain).on(potato).moveY(sinking).fill(left);
}

/// A row of fries grows out of the blades at each push, and tumbles into the dish.
void dropFries(Clip& clip, Node dish) {
    // Heights and spacing are in the dish's own scale, as the fries are its children.
    constexpr float kInBladesY = 2.9f, kHangingY = 1.0f, kSpacing = 0.52f;
    for (int i = 0; i < kPushes * kFriesPerPush; ++i) {
        const int push = i / kFriesPerPush, column = i % kFriesPerPush;
        // The last row makes the top of the heap, and the first sinks out of sight under the second.
        const int place = push == kPushes - 1 ? column : kFriesPerPush + column;
        // Places 0 to 11 are used, so kHeapOfFries needs at least twelve poses. Pushes 0 and 1
        // share places 6 to 11 and lie 0.3 apart in height.
        const FryPose pose = kHeapOfFries[place];
        const Vec2 rest = pose.position * 0.94f + Vec2{0, push == 0 ? -0.05f : 0.25f};
        const float x = (float(column) - 2.5f) * kSpacing;
        // The columns land one after another, from 0.25 s after the push for column 0 to 0.45 s
        // for column 5.
        const float start = pushTime(push), out = start + kPushSeconds, landed = out + 0.25f + 0.04f * float(column);

        // The empty fill hides the fry until its push. It then grows from its lower end while
        // moving down, so it seems to come out of the blades.
        const Node fry = dish.sprite("fry", "burger/fries/stick").order(kFries + place).filled(Fill::FromBottom, 0);
        clip.on(fry)
            .move({{start, {x, kInBladesY}}, {out, {x, kHangingY}}, {landed, rest, Ease::InQuad}})
            .fill({{start, 0}, {out, 1}})
            .rotate({{out, 0}, {landed, pose.angle}});
    }
}

Clip cuttingClip(const Machine& machine, Node potato, Node world, const Action& cheer) {
    constexpr float kServed = kCutSeconds + 0.8f;
    // The dish is a child of the body, so the machine's position is taken off the board's, which
    // gives (-7.7, -1.55).
    constexpr Vec2 kOnBoard = kBoardAt + Vec2{0, 1.1f} - kMachineAt;
    const Node party = confetti(world).at(kBoardAt);

    Clip clip{kServed + 1.8f};
    pushThrough(clip, machine, potato);
    dropFries(clip, machine.dish);
    return clip.on(machine.dish)
        .move({{kCutSeconds, kDishAt},
               {kCutSeconds + 0.45f, {-5, -1.6f}, Ease::InQuad},
               {kServed, kOnBoard, Ease::OutQuad}})
        .scale({{kCutSeconds + 0.3f, kDishScale}, {kServed + 0.2f, 1.2f, Ease::OutBack}})
        .sound(kCutSeconds, "common/whoosh")
        .event(kServed, [party] { burst(party); })
        .event(kServed, cheer)
        .sound(kServed + 0.3f, "common/say_cheer_2")
        .event(clip.seconds(), machine.body.add<EventFun>(), &EventFun::switctTheScene);
}

// The button cannot be pressed yet and the glow is hidden. Both are stored in the scene for
// addPotato to pick up.
void addStartButton(Scene11& scene, Node body) {
    const Node glow = body.sprite("glow", "burger/fries/glow").at(kButtonAt).hidden();
    glow.animate(Clip{0.9f}.scale({{0, 0.85f}, {0.45f, 1.1f}, {0.9f, 0.85f}}).loop());
    const Node button = body.button("machineBtn", "burger/fries/start").at(kButtonAt).off<Button>();
    scene.machinebtn = button.onClick(scene, &Scene11::machine_fun);
    scene.tapIndicator = tapHand(button, "burger/say_green_button").inactive();
    scene.listofthings.buttonGlow = glow;
}

Node addPotato(Scene11& scene, Node world) {
    groundShadow(world, 620).at(kBoardAt + Vec2{0, -1.35f});
    world.sprite("board", "burger/fries/board").at(kBoardAt).scale(0.62f);
    const Node potato = world.sprite("potato", "burger/fries/trimmed").at(kBoardAt + Vec2{0, 0.75f}).order(kPotato);
    const Node chamber = dropSpot(world, "chamber").at(kMachineAt + kPotatoInside);

    // The fill starts at 1 and is anchored at the top, so that pushThrough can later eat the
    // potato away from below.
    const Step step = dragStep(potato.filled(Fill::FromTop, 1), chamber).settlesAt(chamber->position(), kPotatoScale);
    step.drop.listofpart = {sparkles(chamber)};
    step.events.listofbtn_true = {scene.machinebtn};
    step.events.listofsp_true = {scene.listofthings.buttonGlow};
    // The handlers fire at 0.5 s, the time given to landing, so they wait until the potato has
    // settled.
    step.plays(landing(0.5f, "common/drop")
                   .event(0.5f, step.events, &EventFun::sptrue_fun)
                   .event(0.5f, step.events, &EventFun::btnsptrue_fun)
                   .event(0.5f, step.events, &EventFun::showTheHintNowFun));

    scene.potatoCollider = potato;
    scene.hints = addHintLoop(world, {potato}, chamber, "burger/say_potato_in_machine");
    return potato;
}

}  // namespace

void buildFriesMachineScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage);
    stage.marginColour(rgb(0xE3F0F8));
    const Action cheer = addBurgerKitchen(frame.world, "burger/places/workshop", -5.2f);
    auto& scene = stage.root("Scene11").add<Scene11>();
    scene.wireNext(frame);
    frame.back.onClick(scene, &Scene11::goToBackScene_new);

    const Machine machine = cuttingMachine(frame.world);
    addStartButton(scene, machine.body);
    const Node potato = addPotato(scene, frame.world);
    scene.listofthings.machine = machine.body.animate(cuttingClip(machine, potato, frame.world, cheer)).off<Animator>();
}

}  // namespace pipkin

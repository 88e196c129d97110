/*
 * Holds the drawing helpers for drinks and builds two scenes with them, one where the drink is
 * made and one where a girl drinks it. Both share the flavour table, the recolouring and
 * addGlass(), and differ in the level that the glass starts at. Making moves the level with tweens
 * that clip events start. Drinking keys the level in a single clip on the glass, whose final
 * events stop the sipping and switch on the thanks, and the end of the thanks leaves the scene.
 */
#include "core/props/paint.h"
#include "core/props/props.h"
#include "core/props/ticklish.h"
#include "core/scene_kit.h"
#include "modes/burger/burger_mode.h"
#include "modes/burger/drink/drink.h"
#include "modes/burger/kit/event_fun.h"
#include "modes/burger/scenes/diner.h"

namespace pipkin {
namespace {

using Grelvane::EventFun;
using Grelvane::Scene3;
using Grelvane::Scene31;

// What sets one drink apart. The machine takes a paint of three tones and the juice a single
// colour, and a flavour is free unless it says otherwise.
struct Flavour {
    std::string_view fruit;
    std::uint32_t juice;
    Paint machine;
    bool locked = false;
};

/// In slot order.
constexpr Flavour kFlavours[] = {{"grape", 0xB98BFF, {0xB79BFF, 0x9F7FF2, 0x7554CF}, true},
                                 {"strawberry", 0xFF7096, {0xFF8FB5, 0xF573A1, 0xD14A7E}},
                                 {"orange", 0xFFB02E, {0xFF9A4D, 0xF07F2A, 0xC25E14}},
                                 {"lime", 0x9BE352, {0x7ED957, 0x66C645, 0x3E8F3A}},
                                 {"blueberry", 0x55B4FF, {0x5BB8FF, 0x3FA0EE, 0x2F7FC1}, true}};
// A straw is known by its index here, which the choices and the glass's own list share.
constexpr std::string_view kStraws[] = {"stripes", "star", "heart", "flower", "umbrella"};
constexpr int kFreeStraws = 3;
constexpr std::string_view kGameName = "_drink_burger";

/// The y of the drink in its glass. It is cut to the glass's shape, so it fills by rising.
constexpr float kFull = -29, kEmpty = -335;
constexpr int kGlassOrder = 20;

// The pictures are drawn in the centre slot's flavour, so its colours are the ones looked for. The
// juice colour joins the machine's tones, which lets one call serve both kinds of drawing.
Art inFlavour(std::string_view drawing, const Flavour& to) {
    const Flavour& drawn = kFlavours[Scene3::kCentre];
    auto swaps = repaint(drawn.machine, to.machine);
    swaps.push_back({drawn.juice, to.juice});
    return {drawing, swaps};
}

Art juiceOf(const Flavour& flavour) {
    return inFlavour("burger/drink/juice", flavour);
}

Art fruitOf(const Flavour& flavour) {
    return fmt::format("burger/drink/{}", flavour.fruit);
}

// Handles to the parts that the scenes move or show. The straws stand in the order of kStraws.
struct Glass {
    Node root, juice, lines;
    Refs<Object> straws;
};

Glass addGlass(Node parent, float level) {
    const Node root = parent.child("glass").order(kGlassOrder + 2);
    groundShadow(root, 300).at(0, -182).order(kGlassOrder);
    // The back and the shadow get a lower order than the glass, so a machine's jet at kGlassOrder
    // + 1 falls in front of them.
    root.sprite("back", "burger/drink/glass_back").order(kGlassOrder);
    root.spriteMask("inside", "burger/drink/glass_inside");
    // The mask hides whatever part of the juice lies outside the glass, which is why changing y
    // alone looks like filling.
    const Node juice =
        root.sprite("juiceObj", juiceOf(kFlavours[Scene3::kCentre])).at(0, level).masked(Masking::Inside);
    // The lines are a child of the juice, so they rise and sink with it.
    Glass glass{root, juice, juice.sprite("lines", "burger/drink/lines").inactive(), {}};
    for (const std::string_view kind : kStraws) {
        const Node straw =
            root.sprite("straw", fmt::format("burger/drink/straw_{}", kind)).pivotAt(70, 496).at(-20, -150);
        // All the straws are built but hidden, so showing a chosen one is only a matter of
        // switching it on.
        glass.straws.push_back(straw.inactive());
    }
    // The front is added last, after the juice and the straws that stand behind it.
    root.sprite("front", "burger/drink/glass_front");
    return glass;
}

// Making.

constexpr float kPourSeconds = 1.7f;
constexpr float kMachinePitch = 345, kMachineY = 30;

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
    const Node row = counter.child("machines").at(-Scene3::kCentreX, kMachineY);
    for (int slot = 0; const Flavour& flavour : kFlavours) {
        const Node machine = row.button(fmt::format("btn_{}", slot), inFlavour("burger/drink/machine", flavour));
        // The centre slot's offset cancels the row's, which puts that machine at 0 on the counter.
        // The slot before it stands at -345 and the one after at 345.
        machine.at(Scene3::kCentreX + float(slot++ - Scene3::kCentre) * kMachinePitch, 0).audio("common/whoosh");
        groundShadow(machine, 350).at(0, -306).depth(0.01f);
        machine.sprite("fruit", fruitOf(flavour)).at(0, 158).scale(0.9f);
        machine.onClick(scene, &Scene3::btn_fun, machine);
        if (flavour.locked) lockBehindVideo(machine, kGameName, {0, -150}).with<isRewardedDrink>();
        // The jet takes the plain juice colour, while the art stored below is the recoloured
        // picture for the glass.
        const Node pour = machine.particles("pour", jet(rgb(flavour.juice))).at(0, -40).order(kGlassOrder + 1);
        scene.machine_objects.push_back({machine, pour, juiceOf(flavour)});
    }
    scene.listofthings.twinkle = counter.sprite("twinkle", "common/particles/sparkle")
                                     .at(112, 280)
                                     .scale(0)
                                     .animate(Clip{1.6f}.scale({{1.1f, 0}, {1.35f, 1.4f}, {1.6f, 0}}).loop());
    scene.firstIndicator = tapHand(counter, "burger/say_choose_drink").at(20, 150).inactive();
    scene.machineHand = tapHand(counter, "burger/say_choose_drink").at(20, 150).inactive();
}

/// The level is tweened, not keyed, so that a pour or a drain that is cut short goes on from where it was.
Action changeLevel(Ref<Object> juice, float level, float seconds) {
    return [=] {
        // Without the kill, a drain begun during a pour would share the juice with the older
        // tween.
        tween(juice).kill();
        tween(juice).localMoveY(level, seconds).ease(Ease::Linear);
    };
}

void addFilling(Scene3& scene, const Glass& glass) {
    auto& events = glass.root.add<EventFun>();
    for (const auto& machine : scene.machine_objects) events.listofparticle_false.push_back(machine.pour);
    // Half a second is added to the pour, and the machines come back only at its very end, at 2.2
    // seconds.
    Clip pour{kPourSeconds + 0.5f};
    pour.sound(0.1f, "burger/fill_glass").event(0.3f, changeLevel(glass.juice, kFull, kPourSeconds - 0.1f));
    pour.event(pour.seconds(), events, &EventFun::enableAllDrinkMachines);
    Clip drain{0.5f};
    // A drain also stops the jets at its start, so none keeps running over a glass that is being
    // emptied.
    drain.event(0, changeLevel(glass.juice, kEmpty, 0.45f)).event(0, events, &EventFun::particlestop_fun);
    drain.sound(0, "burger/drain_glass");

    glass.root.animate("empty", Clip{}).animate("pour", pour).animate("drain", drain);
    scene.listofthings.drinkAnimator = glass.root;
    scene.listofthings.drinkAnimator->when("startJuice", true, "pour").when("reverseTheJuice", true, "drain");
    scene.listofthings.drink = glass.juice;
    scene.linesInDrink = glass.lines;
}

void addStraws(Scene3& scene, Node ui, const Glass& glass) {
    std::vector<Choice> choices;
    for (int i = 0; i < std::ssize(kStraws); ++i) {
        // With three free straws, the stripes, star and heart are open, and the flower and
        // umbrella are locked.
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
    for (const Node button : grid.buttons) button.onClick(scene, &Scene3::straw_fun, button);
    scene.straws = glass.straws;
    scene.strawHand = grid.hand.angle(50);
    scene.strawParticles = sparkles(glass.root).at(0, 120);
    scene.particlesSound = cheers(ui);
}

// Drinking.

constexpr float kSipSeconds = 4;
// The girl, the saucer and the glass are all placed from this point, so moving it moves them
// together.
constexpr Vec2 kServedAt{-100, -262};
constexpr float kServedScale = 0.88f;
/// The end of every straw, in the glass's pixels.
constexpr Vec2 kStrawTip{124, 320};

/// The girl's two faces: one for waiting, one for sipping.
struct Sipper {
    // The smile and eyes come with the girl, while the lips and happy eyes are laid over the same
    // spots.
    Girl girl;
    Node head, smile, eyes, lips, happyEyes;

    // The two pairs of parts are switched at the same moment and in opposite ways, so she never
    // shows both faces or neither.
    void setSipping(Clip& clip, float time, bool on) const {
        for (const Node part : {lips, happyEyes}) clip.on(part).active({{time, on}});
        for (const Node part : {smile, eyes}) clip.on(part).active({{time, !on}});
    }
};

Sipper addSipper(Node canvas) {
    constexpr float kScale = 1.14f, kMouthHeight = 382;
    // The straw's end lies at -262 + 320 * 0.88 = 19.6 on the canvas. The mouth is 382 * 1.14,
    // about 435.5, above the feet, so the feet go to about -415.9 and the mouth meets the straw.
    const Girl girl =
        girlAtTable(canvas, kServedAt + kStrawTip * kServedScale + Vec2{6, -kMouthHeight * kScale}, kScale);
    // She keeps still, with her mouth at the straw.
    girl.body.off<Animator>();
    // The parts are found by their names in the girl's tree, so renaming them there breaks this.
    const Node head{girl.root->findChild("head joint")};
    const Node smile{head->findChild("mouth")}, eyes{head->findChild("eyes")};
    // The new parts copy the positions of those they replace, so her face does not jump. The lips
    // are ordered above the glass, whose order is kGlassOrder + 2.
    return {girl,
            head,
            smile,
            eyes,
            head.sprite("lips", "burger/drink/lips").at(smile->localPosition()).order(kGlassOrder + 3).inactive(),
            head.sprite("happy eyes", "burger/drink/happy_eyes").at(eyes->localPosition()).inactive()};
}

/// Inactive. She cheers, and the scene ends.
Node addThanks(Node canvas, const Sipper& sipper) {
    const Node thanks = canvas.child("thanks").inactive();
    // The hearts are placed from where the mouth is at this moment, so the girl must already be in
    // position.
    const Node hearts =
        thanks.particles("hearts", heartPuff()).atWorld(sipper.smile->position() + Vec2{-1, 1}).layer(Layer::Layer2);
    Clip clip{1.8f};
    // The clip opens by putting the waiting face back, since the sipping loop may have stopped
    // with the other one on.
    sipper.setSipping(clip, 0, false);
    clip.sound(0, "common/slurp")
        .sound(0.5f, "common/say_yummy")
        .event(0.3f, hearts.get<ParticleSystem>(), &ParticleSystem::play);
    clip.event(0, [arms = Ref<Animator>(sipper.girl.arms)] { arms->play("cheer"); });
    // She moves 3.1 units to the right during the first half second. Her root is in seat space, so
    // this is not in canvas pixels.
    clip.on(sipper.girl.root).moveBy({{0, {0, 0}}, {0.5f, {3.1f, 0}}});
    return thanks.animate(clip.event(1.8f, thanks.add<EventFun>(), &EventFun::switctTheScene));
}

void addSipping(Scene31& scene, Node canvas, const Glass& glass, const Sipper& sipper) {
    // The glass itself is held, through a clear area a little larger than it, which goes when it is empty.
    const Node area = glass.root.colorRect("grip", {480, 600}, Color{}.withAlpha(0)).at(0, 70);
    const Node grip = glass.root.with<Button>();
    grip.get<Button>().quiet = true;
    const Node hand = holdHand(area, "burger/say_hold_glass").at(50, 10).angle(40);
    scene.drinkingSound = canvas.loopingSound("burger/sipping");
    // The sound must wait for the first press, which plays it.
    scene.drinkingSound->autoPlay = false;
    grip.onPress(scene, &Scene31::animetrue_fun).onPress(scene.drinkingSound, &AudioSource::play);
    grip.onRelease(scene, &Scene31::animefalse_fun);
    // The hand gives way while the glass is held and returns on release, to ask for another hold.
    grip.onPress(Ref<Object>(hand), &Object::setActive, false).onRelease(Ref<Object>(hand), &Object::setActive, true);

    Clip suck{0.6f};
    sipper.setSipping(suck, 0, true);
    suck.on(sipper.lips).scale({{0, 1}, {0.3f, 0.75f}, {0.6f, 1}});
    suck.on(sipper.head).stretch({{0, {1, 1}}, {0.3f, {1.05f, 0.98f}}, {0.6f, {1, 1}}});
    // The animator starts switched off, so she does not sip until the scene turns it on.
    scene.lipAnimation = sipper.head.animate(suck.loop()).off<Animator>();

    auto& events = glass.juice.add<EventFun>();
    events.listofaudio_false = {scene.drinkingSound};
    events.listofobj_true = {addThanks(canvas, sipper)};
    events.listofobj_false = {glass.juice, area};
    // The level falls 306 in 4 seconds at an even rate, so one second into the clip it is at
    // -105.5.
    Clip drain{kSipSeconds};
    drain.on(glass.juice).moveY({{0, kFull}, {kSipSeconds, kEmpty, Ease::Linear}});
    // The order matters. The lip loop stops before the thanks appear, or it would keep setting the
    // sipping face. The switching off comes last, because it takes away the juice, which carries
    // these very events.
    for (const auto step :
         {&EventFun::disableLipAnimation, &EventFun::Audiofalse_fun, &EventFun::objtrue_fun, &EventFun::obj_false}) {
        drain.event(kSipSeconds, events, step);
    }
    scene.listofthings.drinking = glass.root.animate(drain).off<Animator>();
}

void addFruit(Node canvas) {
    // One place per flavour, read by the same index, so a sixth flavour would need a sixth place.
    constexpr Vec2 kPlaces[] = {{-760, -330}, {-590, -400}, {470, -390}, {630, -310}, {780, -410}};
    for (int i = 0; i < std::ssize(kFlavours); ++i) {
        // The shadow is added before its fruit and 74 lower, so it lies underneath.
        groundShadow(canvas, 150).at(kPlaces[i] + Vec2{0, -74});
        ticklish(canvas.sprite("fruit", fruitOf(kFlavours[i])).at(kPlaces[i]).scale(1.6f), {120, 120});
    }
}

}  // namespace

void buildDrinkMakingScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage, "burger/places/juice_bar");
    stage.marginColour(rgb(0xCDEFF2));
    auto& scene = stage.root("Scene3").add<Scene3>();
    scene.wire(frame);

    // The glass is a child of this bar, so its 0.64 is multiplied by 0.92 and it shows at about
    // 0.59.
    const Node counter = stage.canvas("counter").child("bar").at(0, -28).scale(0.92f);
    addMachines(scene, counter);
    const Glass glass = addGlass(counter, kEmpty);
    glass.root.at(0, -155).scale(0.64f);
    // The filling gathers the jets from the scene's machines, so it has to follow addMachines().
    addFilling(scene, glass);
    addStraws(scene, frame.ui, glass);

    // It ends the scene, so it keeps away from the bottom edge, where wrists rest.
    const Node done = popUpButton(frame.ui, "doneBtn", "common/tick").at(858, 0).onClick(scene, &Scene3::nextBtnFun);
    scene.listofthings.doneBtn = done;
    scene.doneHand = tapHand(done, "common/say_tap_tick").angle(-30).inactive();
}

void buildDrinkingScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage, "burger/places/seaside");
    stage.marginColour(rgb(0xCFEEFF));
    auto& scene = stage.root("Scene31").add<Scene31>();
    scene.wire(frame);

    const Node table = stage.canvas("table");
    const Sipper sipper = addSipper(table);
    // The saucer is added before the glass, which then stands on it.
    table.sprite("saucer", plateArt("hearts")).at(kServedAt + Vec2{0, -140}).size({460, 180});
    addFruit(table);
    // This glass starts full, at the same level where the drain clip begins, so the first sip
    // causes no jump.
    const Glass glass = addGlass(table, kFull);
    glass.root.at(kServedAt).scale(kServedScale);
    addSipping(scene, table, glass, sipper);
    // Any of the drinks may be served, so all are made ready.
    for (const Flavour& flavour : kFlavours) juiceOf(flavour);

    // The glass is built with the centre flavour's juice and hidden straws. The scene gets these
    // handles so that it can show the drink that was made.
    scene.listofthings.drink = glass.juice;
    scene.listofthings.secondNext = frame.next;
    scene.liningInLiquid = glass.lines;
    scene.straws = glass.straws;
}

}  // namespace pipkin

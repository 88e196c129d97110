/*
 * Builds the cone machine and hands its parts to the scene, which later switches them on. Most
 * parts start hidden, or with their animator or collider off, so building them sets nothing going
 * by itself. The visible machine is one of three drawings on a shaking casing, and everything that
 * works sits in `fittings`, which appears once a machine is chosen. One filling clip, timed around
 * `kServed`, drives the casing, tank, stream and ice cream together. `addFilling` uses what the
 * other helpers made, so it has to come last.
 */
#include "modes/icecream_donut/scenes/cone/cone_machine.h"

#include "core/props/pouring.h"
#include "core/props/props.h"
#include "core/props/ticklish.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/scenes/ice_cream.h"

namespace pipkin {
namespace {

// In units from the middle of the machine's drawing.
constexpr Vec2 kTank{0, 3.35f}, kNozzle{0, -0.16f}, kConeStand{0, -2.27f}, kLamp{1.65f, -3.43f};
// The knob is 1.36 units to the right of the hinge at the same height. The lever turns about the
// hinge, while the glow and the tap area sit on the knob.
constexpr Vec2 kHandleHinge{2.42f, 1}, kHandleKnob{3.78f, 1};
constexpr float kIceCreamScale = 0.44f;
/// The cream has grown to its full size a little before the machine stops, which leaves time to admire it.
constexpr float kServed = 5.6f;
/// By then the mix in the tank has turned into the chosen cream, well before the tank runs dry.
constexpr float kChurned = 1.8f;

/// Sharp enough for the close-up.
Art partArt(std::string_view name) {
    return Art("icecream/machine/" + std::string(name)).sharpAt(1.25f);
}

void addHandle(Scene3& scene, Node fittings) {
    const Node glow = fittings.sprite("glow", "common/touch_ring").at(kHandleKnob).tint(rgb(0xFFD24A)).inactive();
    glow.animate(Clip{0.9f}.scale({{0, 0.7f}, {0.9f, 1.5f}}).fade({{0.3f, 1}, {0.9f, 0}}).loop());
    scene.listofthings[Scene3::HandleHint] = glow;

    // The pivot is the hinge's pixel in the drawing, so the rotation swings the knob down instead
    // of spinning the lever about its middle.
    const Node lever = fittings.sprite("handle", partArt("handle")).pivotAt(34, 65).at(kHandleHinge);
    lever.animate(
        Clip{kServed + 1.5f}
            .sound(0, "icecream/handle")
            .rotate({{0, 0}, {0.4f, -60, Ease::OutBack}, {kServed + 1, -60}, {kServed + 1.5f, 0, Ease::OutBounce}}));
    // Left off so that the lever moves only once the scene starts it.
    scene.listofthings[Scene3::HandleLever] = lever.off<Animator>();

    const Node grip = sendsOnTap(fittings.child("handleBtn").at(kHandleKnob), scene, "machine_btn", {200, 180});
    // One node under two names: hiding either hides the other, along with the hand attached to it.
    scene.machineHandleBtn = scene.listofthings[Scene3::Handle] = grip.inactive();
    scene.handleIndicator = tapHand(grip, "icecream/say_pull_handle").inactive();
    // The child is found by the name of the voice line, so this text must stay equal to the one
    // passed to `tapHand`.
    scene.tapToStart = Node(scene.handleIndicator->findChild("icecream/say_pull_handle"));
}

void addLamp(Scene3& scene, Node fittings) {
    const Node unlit = fittings.sprite("switch", partArt("lamp_off")).at(kLamp);
    // `sendsOnTap` leaves the collider off, so the lamp ignores taps until the scene enables it.
    scene.listofthings[Scene3::OnSwitch] = sendsOnTap(unlit, scene, "on_btn", {140, 140});
    scene.listofthings[Scene3::RunningState] =
        fittings.sprite("running", partArt("lamp_on"))
            .at(kLamp)
            .inactive()
            .animate(Clip{0.8f}.scale({{0, 1}, {0.4f, 1.15f}, {0.8f, 1}}).loop());
}

/// A cloth hides the machine's place, and is whisked away when the `fittings` of a chosen one appear.
void addCover(Node casing, Node fittings) {
    // The cover's origin is the cloth's lower edge, so the breathing stretches it upwards and the
    // hem stays on the ground.
    constexpr float kHem = -3.95f;
    const Node cover = casing.child("cover").at(0, kHem).order(4);
    cover.sprite("cloth", "icecream/machine/cover")
        .pivot(Anchor::Bottom)
        .animate(
            Clip{1.6f}.stretch({{0, {1, 1}}, {0.15f, {1.03f, 0.97f}}, {0.35f, {0.98f, 1.03f}}, {0.6f, {1, 1}}}).loop());
    // Belongs to `fittings`, so that activating them plays it, yet its tracks move the cover. At
    // 0.5 seconds the cloth has flown off and goes inactive.
    fittings.animate(Clip{0.5f}
                         .sound(0, "common/whoosh")
                         .on(cover)
                         .move({{0, {0, kHem}}, {0.5f, {2, 8.5f}, Ease::InQuad}})
                         .rotate({{0, 0}, {0.5f, -20}})
                         .active({{0.5f, false}}));
}

/// One stream for each flavour, all under a group that unrolls them from the nozzle.
Node addStreams(Scene3& scene, Node fittings) {
    // Zero height keeps even an active stream invisible until the filling clip's pulse unrolls the
    // group.
    const Node streams = fittings.child("streams").at(kNozzle).scale(1, 0);
    for (const Flavour& flavour : kFlavours) {
        const Node drips = streams.particles(flavour.name, {.art = {"common/particles/sparkle", "common/particles/dot"},
                                                            .colors = {flavour.color, rgb(0xFFFFFF)},
                                                            .rate = 12,
                                                            .loop = true,
                                                            .area = {120, 20},
                                                            .speed = {120, 260},
                                                            .direction = {200, 340},
                                                            .scale = {0.3f, 0.6f},
                                                            .autoPlay = true});
        pourStream(drips, flavour.color, {62, 150}).scale(1);
        // Particles and colours are pushed in the same pass, so one flavour index serves both
        // lists.
        scene.creamConeParticles.push_back(drips.inactive());
        scene.creamColours.push_back(flavour.color);
    }
    return streams;
}

/// The cone drops into its holder when it is chosen; later the cream winds up on top of it.
Node addServing(Scene3& scene, Node fittings) {
    const IceCream ice = addIceCream(fittings, "ice cream", 0, 0);
    ice.group.at(kConeStand).scale(kIceCreamScale);
    scene.listofthings[Scene3::Cream] = ice.cream.alpha(0);
    // The cone fades in over 0.2 seconds while it falls one unit in 0.4. With its animator off it
    // stays transparent until it is chosen.
    scene.listofthings[Scene3::Cone] =
        ice.cone.alpha(0).animate(Clip{0.4f}.fade({{0, 0}, {0.2f, 1}}).moveY({{0, 1}, {0.4f, 0}})).off<Animator>();

    // The lower edge of the finished cream, in units. With a drawing 400 pixels high centred 300
    // above the cone, the foot is at 100 pixels. Growing from there, the swirl ends where the
    // still cream sits.
    const float creamFoot = (kCreamAboveCone - creamArt(0).size().y / 2) / kPixelsPerUnit;
    const Node swirl = ice.group.sprite("filling", creamArt(0)).pivot(Anchor::Bottom).at(0, creamFoot).scale(0);
    std::vector<Key<float>> sway;
    // 14 swings over 5.6 seconds give a key every 0.4, alternating between -4 and 4 degrees; the
    // last is at 5.2. The key added after the loop brings the swirl upright at the end.
    for (int turn = 0; turn < 14; ++turn) sway.push_back({kServed * float(turn) / 14, turn % 2 ? 4.0f : -4.0f});
    sway.push_back({kServed, 0});
    // Nothing shows for the first 0.2 seconds, while the stream comes down. The foot starts 0.25
    // units too high and sinks as the cream piles up.
    swirl.animate(Clip{kServed}
                      .stretch({{0.2f, {0, 0}},
                                {0.5f, {0.5f, 0.2f}},
                                {2.2f, {0.9f, 0.45f}, Ease::Linear},
                                {kServed, {1, 1}, Ease::Linear}})
                      .moveY({{0, creamFoot + 0.25f}, {2.2f, creamFoot + 0.1f}, {kServed, creamFoot}})
                      .rotate(sway));
    scene.creamFilling = swirl.off<Animator>();
    fittings.sprite("holder", partArt("holder")).at(kConeStand.x, -2.78f).scale(0.55f);
    return ice.group;
}

/// The machine shakes, its tank empties and the stream runs, until the ice cream is served.
void addFilling(Scene3& scene, Node shaking, Node mixture, Node streams, Node serving, Onlooker& cook) {
    // Read from the scene, so `addConeMachine` must have stored the churned layer before this
    // runs.
    const Node churned = scene.churnedMixture->object();
    std::vector<Key<Vec2>> rumble, pulse{{0, {1, 0}}};
    for (int beat = 0; beat < 28; ++beat) {
        // Dividing by 29 keeps all 28 beats inside the run, from about 0.19 to 5.41 seconds, which
        // leaves room for the closing key at 5.6.
        const float time = kServed * float(beat + 1) / 29;
        rumble.push_back({time, beat % 2 ? Vec2{1} : Vec2{1.012f, 0.992f}});
        // Even beats narrow the stream to 0.8. Its height falls with time, from about 0.98 at the
        // first beat to 0.47 at the last, so it weakens before it stops.
        pulse.push_back({time, {beat % 2 ? 1 : 0.8f, blend(1.0f, 0.45f, time / kServed)}});
    }
    // Returns the stream to zero height, so it ends with the serving.
    pulse.push_back({kServed, {0.3f, 0}});

    const Node party = confetti(shaking).at(kConeStand);
    // The mix sinks to nothing by 5.6 seconds, taking its child, the churned layer, along. Then
    // the ice cream swells briefly from 0.44 to 0.48 and back; confetti and cheer come at 5.7, the
    // voice at 6.1.
    shaking.animate("filling",
                    Clip{Scene3::kFillingSeconds}
                        .stretch(rumble)
                        .on(streams)
                        .stretch(pulse)
                        .on(mixture)
                        .stretch({{0, {1, 1}}, {kServed, {0.85f, 0}, Ease::Linear}})
                        .on(churned)
                        .fade({{0, 0}, {kChurned, 1}})
                        .on(serving)
                        .scale({{kServed, kIceCreamScale}, {kServed + 0.3f, 0.48f}, {kServed + 0.6f, kIceCreamScale}})
                        .event(kServed + 0.1f, [party] { burst(party); })
                        .event(kServed + 0.1f, cook, &Onlooker::cheer)
                        .sound(kServed + 0.5f, "common/say_yummy"));
    shaking.animate("done", Clip{0.6f}.on(serving).rotate({{0, 0}, {0.15f, 6}, {0.4f, -6}, {0.6f, 0}}));
    // The wiggle waits for the scene to set this flag, whose name must match exactly.
    shaking.get<Animator>().when("coneMakingDone", true, "done");
    // Switched off only after both clips are in place; the scene turns it on to begin filling.
    scene.icecreamAnimator = shaking.off<Animator>();
    scene.iceCreamMachineSound = shaking.loopingSound("icecream/churn");
}

}  // namespace

Node sendsOnTap(Node thing, Scene3& scene, std::string_view message, Vec2 pixels) {
    // The collider starts off, so each button is dead until the scene enables it. `message` has to
    // be one that the scene answers.
    auto& tap = thing.box2D(pixels).off<BoxCollider2D>().add<ButtonClicked>();
    tap.TragetObject = scene.object();
    tap.SendMessageToTraget = message;
    tap.scale = Vec3(0.9f);
    tap.snd = Node(scene).sound("common/tap");
    return thing;
}

ConeMachine addConeMachine(Scene3& scene, Node parent, Onlooker& cook) {
    const Node body = parent.child("machine");
    const Node shaking = ticklish(body.child("casing"), {480, 640});
    groundShadow(shaking, 620).at(0, -3.8f);
    // All three drawings are hidden under the cloth; the scene shows the chosen one.
    scene.defaultMachine = shaking.sprite("blue machine", partArt(kMachines[0])).inactive();
    scene.rabbitMachine = shaking.sprite("rabbit machine", partArt(kMachines[1])).inactive();
    scene.dogMachine = shaking.sprite("dog machine", partArt(kMachines[2])).inactive();
    scene.smallParticles = sparkles(body, 2);

    const Node fittings = shaking.child("fittings").inactive();
    scene.upSprite = fittings;
    addCover(shaking, fittings);
    const Node mixture = fittings.sprite("mixture", partArt("tank_mixture")).pivot(Anchor::Bottom).order(2);
    // Starts flat, 0.7 units below the tank's middle. With its pivot at the bottom, any growth in
    // height rises from the tank's floor.
    mixture.at(kTank - Vec2{0, 0.7f}).scale(0.85f, 0);
    // Over the poured mix, in the chosen cream's colour: the churning turns one into the other.
    const Node churned = mixture.sprite("churned", partArt("tank_churned")).pivot(Anchor::Bottom).order(2).alpha(0);
    scene.churnedMixture = churned;
    // Its order of 3 puts the tank over the mix and under the cloth. It is also the target for
    // whatever is poured in.
    const Node tank = fittings.sprite("tank", partArt("tank")).at(kTank).order(3).dropZone({420, 320});

    addHandle(scene, fittings);
    addLamp(scene, fittings);
    const Node streams = addStreams(scene, fittings);
    // `addServing` runs as an argument, so the serving exists before the filling clip is built
    // around it.
    addFilling(scene, shaking, mixture, streams, addServing(scene, fittings), cook);
    return {body, tank, mixture};
}

}  // namespace pipkin

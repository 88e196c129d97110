/*
 * Builds the scene in which the girl drinks from a glass that the player holds. The girl and the
 * glass are made first, then addSipping ties them to Scene31: pressing and releasing the glass
 * call the scene, which is handed two clips, one for the sucking lips and one for the falling
 * drink, both with their Animators off. The end of the draining clip stops the lips and the sound,
 * shows the thanks group and hides the drink. That group's own clip then switches the scene.
 */
#include "core/props/props.h"
#include "core/props/ticklish.h"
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
using Grelvane::Scene31;

// Time for a full glass to empty: the drink falls from kFull to kEmpty, 306 pixels, at 76.5 a
// second.
constexpr float kSipSeconds = 4;
constexpr Vec2 kServedAt{-100, -262};
constexpr float kServedScale = 0.88f;
/// The end of every straw, in the glass's pixels.
constexpr Vec2 kStrawTip{124, 320};

/// The girl's two faces: one for waiting, one for sipping.
struct Sipper {
    Girl girl;
    Node head, smile, eyes, lips, happyEyes;

    // Keys both faces at the same moment with opposite values, so that one replaces the other with
    // no gap or overlap.
    void setSipping(Clip& clip, float time, bool on) const {
        for (const Node part : {lips, happyEyes}) clip.on(part).active({{time, on}});
        for (const Node part : {smile, eyes}) clip.on(part).active({{time, !on}});
    }
};

// Places the girl by her mouth, not her feet. The straw's tip is at -262 + 320 * 0.88 = 19.6 on
// the canvas, and her root goes 382 * 1.14 = 435.48 below that, at about -415.9. A change to the
// glass's place or scale therefore carries her along.
Sipper addSipper(Node canvas) {
    constexpr float kScale = 1.14f, kMouthHeight = 382;
    const Girl girl =
        girlAtTable(canvas, kServedAt + kStrawTip * kServedScale + Vec2{6, -kMouthHeight * kScale}, kScale);
    // She keeps still, with her mouth at the straw.
    girl.body.off<Animator>();
    const Node head{girl.root->findChild("head joint")};
    const Node smile{head->findChild("mouth")}, eyes{head->findChild("eyes")};
    // The sipping parts copy the local positions of the parts they replace. The lips' order is one
    // above the glass's own, so they close over the straw.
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
    const Node hearts =
        thanks.particles("hearts", heartPuff()).atWorld(sipper.smile->position() + Vec2{-1, 1}).layer(Layer::Layer2);
    Clip clip{1.8f};
    sipper.setSipping(clip, 0, false);
    clip.sound(0, "common/slurp")
        .sound(0.5f, "common/say_yummy")
        .event(0.3f, hearts.get<ParticleSystem>(), &ParticleSystem::play);
    // The event fires long after the function that owns `sipper` has returned, so it captures its
    // own Ref to the arms.
    clip.event(0, [arms = Ref<Animator>(sipper.girl.arms)] { arms->play("cheer"); });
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
    scene.drinkingSound->autoPlay = false;
    grip.onPress(scene, &Scene31::animetrue_fun).onPress(scene.drinkingSound, &AudioSource::play);
    grip.onRelease(scene, &Scene31::animefalse_fun);
    // The hand hangs from `area`, so a release after the glass is empty can't bring it back into
    // view.
    grip.onPress(Ref<Object>(hand), &Object::setActive, false).onRelease(Ref<Object>(hand), &Object::setActive, true);

    // First and last keys are equal, so the loop repeats every 0.6 seconds without a jump.
    Clip suck{0.6f};
    sipper.setSipping(suck, 0, true);
    suck.on(sipper.lips).scale({{0, 1}, {0.3f, 0.75f}, {0.6f, 1}});
    suck.on(sipper.head).stretch({{0, {1, 1}}, {0.3f, {1.05f, 0.98f}}, {0.6f, {1, 1}}});
    scene.lipAnimation = sipper.head.animate(suck.loop()).off<Animator>();

    auto& events = glass.juice.add<EventFun>();
    events.listofaudio_false = {scene.drinkingSound};
    events.listofobj_true = {addThanks(canvas, sipper)};
    events.listofobj_false = {glass.juice, area};
    Clip drain{kSipSeconds};
    // Linear, so the level shows the share of sipping done: after 2 of the 4 seconds it stands at
    // -182.
    drain.on(glass.juice).moveY({{0, kFull}, {kSipSeconds, kEmpty, Ease::Linear}});
    // The steps share one moment and are added in this order. obj_false is last, since it switches
    // off the juice, which carries `events` itself.
    for (const auto step :
         {&EventFun::disableLipAnimation, &EventFun::Audiofalse_fun, &EventFun::objtrue_fun, &EventFun::obj_false}) {
        drain.event(kSipSeconds, events, step);
    }
    scene.listofthings.drinking = glass.root.animate(drain).off<Animator>();
}

void addFruit(Node canvas) {
    // One place for each flavour, in the same order. The loop counts kFlavours, so a flavour added
    // there needs a place here, or the index runs past the end.
    constexpr Vec2 kPlaces[] = {{-760, -330}, {-590, -400}, {470, -390}, {630, -310}, {780, -410}};
    for (int i = 0; i < std::ssize(kFlavours); ++i) {
        groundShadow(canvas, 150).at(kPlaces[i] + Vec2{0, -74});
        ticklish(canvas.sprite("fruit", fruitOf(kFlavours[i])).at(kPlaces[i]).scale(1.6f), {120, 120});
    }
}

}  // namespace

void buildDrinkingScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage, "burger/places/seaside");
    stage.marginColour(rgb(0xCFEEFF));
    auto& scene = stage.root("Scene31").add<Scene31>();
    scene.wire(frame);

    const Node table = stage.canvas("table");
    const Sipper sipper = addSipper(table);
    table.sprite("saucer", plateArt("hearts")).at(kServedAt + Vec2{0, -140}).size({460, 180});
    addFruit(table);
    // Starts at the level of the draining clip's first key, so the drink doesn't jump when the
    // clip begins.
    const Glass glass = addGlass(table, kFull);
    glass.root.at(kServedAt).scale(kServedScale);
    addSipping(scene, table, glass, sipper);
    // Any of the drinks may be served, so all are made ready.
    for (const Flavour& flavour : kFlavours) juiceOf(flavour);

    scene.listofthings.drink = glass.juice;
    scene.listofthings.secondNext = frame.next;
    scene.liningInLiquid = glass.lines;
    scene.straws = glass.straws;
}

}  // namespace pipkin

/*
 * Lays out a frying scene for either of two dishes: each public builder fills in a Dish, and
 * buildFrying does the rest. The nodes are gathered around one Scene21, whose fields are filled in
 * as they are made. In play, control passes along steps: the pan settling on the burner unlocks
 * the oil bottle, and the bottle's clip ends by calling showClockTimerForOil. addPieces comes
 * last, because its Kitchen is put together from what the earlier helpers built.
 */
#include "core/props/onlooker.h"
#include "core/props/pouring.h"
#include "core/props/props.h"
#include "core/props/ticklish.h"
#include "modes/burger/burger_mode.h"
#include "modes/burger/kit/steps.h"
#include "modes/burger/patty/frying.h"
#include "modes/burger/scenes/kitchen.h"
#include "modes/burger/scenes/patty/frying_pieces.h"
#include "modes/burger/scenes/stove.h"

namespace pipkin {
namespace {

using namespace Grelvane;
using namespace frying;

// The pool is a node of its own in the world, not a child of the pan, so the pan's resting place
// is derived from the oil's: changing kOilAt moves both together.
constexpr Vec2 kPanAt = kOilAt + Vec2{0, 0.22f};
/// Puts the controller's hint positions over the pan.
constexpr Vec2 kHintOrigin{-0.28f, -1.7f};

void addStove(Scene21& scene, Node world, const Dish& dish) {
    const auto [stove, flames] = gasStove(world, Art{dish.cooker.name(), dish.stove});
    // The socket shrinks by the factor that the knob grows by, so the knob appears at its natural
    // size while its own scale reads kKnobScale. With a factor of 2, the socket would have 0.5 and
    // the knob 0.5 × 2 = 1.
    const Node socket = stove.child("socket").at(kStoveButtonAt).scale(1 / Scene21::kKnobScale);
    const Node knob = socket.sprite("onOffBtn", "burger/fries/start").scale(Scene21::kKnobScale).tint(rgb(0xC8C8C8));
    scene.onOffBtn = knob;
    scene.stove_OnBtn = knob.button("stove_OnBtn", "burger/fries/start")
                            .inactive()
                            .onClick(scene, &Scene21::showTheItmsFun)
                            .onClick(call(Ref<Object>(flames), &Object::setActive, true));
    const Node hint = stove.child("stove hint").at(kStoveButtonAt).inactive();
    scene.tapToOnStoveIndicator = hint;
    scene.fireTheStoveHand = tapHand(hint, "burger/say_light_fries_stove").angle(50);
}

/// The pan goes on the stove, and then the oil can be poured.
Node addPan(Scene21& scene, Node world, const Dish& dish, Node bottle) {
    const Node pan = world.sprite("pan", Art{dish.fryer.name(), dish.pan}.sharpAt(1)).pivotAt(312, 186);
    pan.at(-6.7f, -1).scale(0.86f).order(kPan).inactive().box3D({740, 380}, {60, -20});
    scene.draggingHand = bobbingArrow(world, {0, 0.2f}).order(kStream);

    const Step step = dragStep(ticklish(pan, {600, 320}), dropSpot(world, "burner spot").at(0, 0.7f));
    // Writing through a const Step works because its drop and events refer to components on the
    // nodes, which outlive this local step.
    step.drop.IS_SHOW_NEXT_INDI_SUDDEN = true;
    step.drop.obj_false = {scene.draggingHand};
    step.settlesAt(kPanAt)
        .shadowed(560, -2.05f)
        .unlocks(bottle)
        .plays(Clip{0.4f}
                   .stretch({{0, {1, 1}}, {0.1f, {1.05f, 0.92f}}, {0.4f, {1, 1}, Ease::OutBack}})
                   .sound(0, "burger/pan_clank")
                   .event(0, step.events, &EventFun::BCtrue_fun));
    return pan;
}

/// The bottle tips over the pan, a pool spreads, and the bottle flies off as the clock comes in.
void pourOil(Node bottle, Node world) {
    constexpr Vec2 kTippedAt{1.7f, 2.9f}, kSpoutAt{0, 2.3f};
    constexpr float kFrom = 0.4f, kUntil = 2;
    // Starts at scale 0 and so unseen. Its order is 11, between the pan at 10 and the pieces at
    // 12, so that the pieces lie on the oil.
    const Node pool = world.sprite("pool", Art{"burger/frying/oil"}.sharpAt(1)).at(kOilAt).scale(0).order(kPan + 1);
    const Node drops = world.particles("drops", splashes(kOilColor)).at(kOilAt).order(kStream);

    const Step step = dragStep(bottle, dropSpot(world, "bottle spot").at(kTippedAt + Vec2{0, -0.8f}));
    step.settlesAt(kTippedAt, bottle->scale().x).shadowed(190, -1.55f);
    step.events.listofparticle_true = step.events.listofparticle_false = {drops};
    step.events.listofobj_false = {bottle};
    // All tracks share one clock of three seconds. The stream runs from 0.4 to 2, the drops start
    // at 0.6, and the pool spreads from 0.55 to 2.2, a little past the last of the oil. The flight
    // starts at 2.4 from kTippedAt, where the bottle settled, so it does not jump. obj_false comes
    // at 3, when the bottle has reached x = 11.
    Clip clip{3};
    clip.rotate({{0, 0}, {kFrom, 106}, {kUntil, 114}, {2.5f, 0}})
        .move({{2.4f, kTippedAt}, {3, {11, 1}, Ease::InBack}})
        .sound(kFrom, "common/pour")
        .event(kFrom + 0.2f, step.events, &EventFun::particleplay_fun)
        .event(kUntil, step.events, &EventFun::particlestop_fun)
        .event(3, step.events, &EventFun::showClockTimerForOil)
        .event(3, step.events, &EventFun::obj_false);
    flow(clip, pourStream(world, kOilColor, {34, 270}).at(kSpoutAt).order(kStream), kFrom, kUntil);
    step.plays(clip.on(pool).scale({{kFrom + 0.15f, 0}, {kUntil + 0.2f, 1, Ease::OutQuad}}));
}

/// A picture of the spoon, which lies in its place whenever the spoon itself is put away.
class RestingSpoon : public Behaviour {
public:
    Ref<Object> spoon;

private:
    // Looks every frame, so whatever turns the spoon on or off need not report it. Only the
    // renderer is switched: an object that made itself inactive would get no more updates and
    // could not show itself again.
    void onLateUpdate() override { object().get<SpriteRenderer>()->setEnabled(!spoon->isActive()); }
};

/// It lies on a cloth behind the plate, so that a piece on it is served wherever it is let go.
Node addSpoon(Scene21& scene, Node world, const Dish& dish) {
    // The kit fixes the spoon's box, which at this scale takes in its handle too.
    constexpr float kScale = 1.8f, kSize = 0.86f;
    // The spoon's local position is Drag::kFryingSpoonRest, so its parent is shifted back by as
    // much and the spoon lands on kSpoonAt. Were that constant (1, 2), the parent would be at
    // (5.8, -2.45) and the spoon at (6.8, -0.45).
    const Node rest = world.child("spoon rest").at(kSpoonAt - Drag::kFryingSpoonRest);
    const Node spoon = rest.sprite("spoon", "burger/frying/spoon").at(Drag::kFryingSpoonRest).order(kCarried);
    // The node's scale of 1.8 enlarges the touch box, while an artScale of 0.86 / 1.8, about 0.48,
    // brings the drawing back to 0.86. The resting picture below has the same kSize, so the two
    // can change places without a jump in size.
    spoon.scale(kScale).artScale(kSize / kScale).inactive().box3D({249, 168});
    scene.spoon_meat = spoon.sprite("spoon_meat", dish.fried).at(-0.53f, 0).scale(0.8f / kScale).hidden();
    const Vec2 clothAt = kSpoonAt + Vec2{-0.05f, -0.25f};
    const Node cloth = world.sprite("cloth", "burger/frying/spoon_rest").at(clothAt).inactive();
    const Node resting = cloth.sprite("resting spoon", "burger/frying/spoon").at(kSpoonAt - clothAt).scale(kSize);
    resting.add<RestingSpoon>().spoon = spoon;
    // Goes behind the tray and the plate, which keep places 0 and 1. buildFrying must assign
    // other_items before it calls this, or the assignment would throw the cloth out.
    scene.other_items.push_back(cloth);
    scene.spoon = draggable(spoon);
    scene.spoon->isMeat_pick_spoon = true;
    return spoon;
}

void addPrompts(Scene21& scene, Node world, const Dish& dish) {
    const Node target = world.child("hint targets").at(kHintOrigin).child("target").atWorld({0, -1.5f});
    scene.hints = addHintLoop(world, scene.items, target);
    scene.dragPanToStove = world.sound("burger/say_pan_to_stove");
    scene.putOilIntoPan = world.sound("burger/say_oil_into_pan");
    scene.putThePattyIntoOil = world.sound(dish.intoOil);
    scene.letsPutThePattyIntoPlate = world.sound(dish.ontoPlate);
    scene.plateIndicator = bobbingArrow(world, kPlateAt + Vec2{0, 2.4f}).order(kStream);
}

// The dish is a temporary of the caller and is gone once the build is over, so a handler that runs
// during play must hold copies of what it needs from it.
void buildFrying(Stage& stage, const Dish& dish) {
    const SceneFrame frame = sceneFrame(stage, dish.backdrop);
    stage.marginColour(dish.margin);
    const Node world = frame.world;
    auto& scene = stage.root("Scene21").add<Scene21>(dish.isDonut);
    scene.wire(frame);
    addStove(scene, world, dish);

    const Node bottle = world.sprite("oil", "donut/mixture/oil").at(6, -1.4f).scale(1.15f).order(kCarried).inactive();
    const Node pan = addPan(scene, world, dish, ticklish(bottle, {190, 330}));
    pourOil(bottle, world);
    scene.items = {pan, bottle};
    addPrompts(scene, world, dish);
    scene.clock = oilClock(frame.ui, boiling(world, "heating", 10, "common/bubbles"));
    scene.smallParticles = sparkles(world, 1.4f).at(kOilAt + Vec2{0, 0.6f});

    scene.other_items = {
        world.sprite("tray", dish.tray).at(kTrayAt).size({520, 400}).inactive(),
        ticklish(world.sprite("plate", "burger/food/plate").at(kPlateAt).size({520, 240}).inactive(), {520, 240})};
    groundShadow(Node(scene.other_items[0]), 580).at(0, -1.8f).order(-1);
    groundShadow(Node(scene.other_items[1]), 540).at(0, -0.95f).order(-1);
    const Node sizzle = boiling(world, "sizzle", 26, "common/sizzle");
    sizzle.particles("steam", steam()).at(0, 0.8f);
    const Node nextRaiser = nextButtonRaiser(frame);
    scene.secondNext = nextRaiser;
    addPieces({.scene = scene,
               .dish = dish,
               .world = world,
               .panSpot = dropSpot(world, "pan spot").at(0, 1.2f),
               .sizzle = sizzle,
               .splash = world.particles("splash", oilSplash()).at(kOilAt).order(kStream),
               .spoon = addSpoon(scene, world, dish),
               .cook = addOnlooker(world, {-5.3f, 1.04f})},
              nextRaiser);
}

}  // namespace

void buildBurgerPattyFryingScene(Stage& stage) {
    buildFrying(stage, {.isDonut = false,
                        .piece = "patty",
                        .raw = "burger/food/patty_raw",
                        .fried = "burger/frying/patty_fried",
                        .swell = {0.96f, 1.06f},
                        .tray = "burger/patty/tray",
                        .onTray = {{-0.55f, -0.7f}, {0.75f, 0.15f}, {-0.7f, 0.95f}},
                        .trayScale = 0.92f,
                        .onPlate = {{-0.7f, 0.45f}, {0.75f, 0.3f}, {-0.05f, 0.95f}},
                        .plateScale = 1.2f,
                        .intoOil = "burger/say_patty_into_oil",
                        .ontoPlate = "burger/say_patty_to_plate",
                        .backdrop = "burger/places/range_kitchen",
                        .margin = rgb(0xF8DDB2),
                        .cooker = "burger/frying/range",
                        .stove = {},
                        .pan = {}});
}

// The stove and pan lists are left out and so are empty, which means no colours are swapped.
// Designated initializers must keep the order in which Dish declares its fields.
void buildDonutFryingScene(Stage& stage) {
    buildFrying(stage, {.isDonut = true,
                        .piece = "donut",
                        .raw = "donut/frying/pair_raw",
                        .fried = "donut/frying/pair_fried",
                        .grip = {-46, 0},
                        .swell = {1.12f, 1.18f},
                        .tray = "donut/frying/tray",
                        .onTray = {{0, -0.84f}, {0, 0.1f}, {0, 1.02f}},
                        .trayScale = 0.98f,
                        .onPlate = {{-0.2f, 0.75f}, {0.4f, 0.3f}, {-0.25f, -0.15f}},
                        .plateScale = 1.25f,
                        .intoOil = "donut/say_donuts_into_oil",
                        .ontoPlate = "donut/say_donuts_to_plate",
                        .backdrop = "donut/frying/kitchen",
                        .margin = rgb(0xFFF7EE),
                        .cooker = "donut/frying/burner",
                        .fryer = "donut/frying/fryer"});
}

}  // namespace pipkin

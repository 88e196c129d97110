/*
 * Builds the frying scene, once for patties and once for donuts, from a Dish that holds what
 * differs between them. buildFrying lays out the stove, pan, bottle, tray and plate, and addPieces
 * then adds the pieces, which share the nodes in a Kitchen. Play is a chain of drag steps and drop
 * rules in which one unlocks the next: pan to stove, bottle to pan, then tray to pan, pan to spoon
 * and spoon to plate for each piece. Some helpers read or extend Scene21 fields that earlier ones
 * set, so the order of calls in buildFrying matters.
 */
#include "core/props/onlooker.h"
#include "core/props/pouring.h"
#include "core/props/props.h"
#include "core/props/ticklish.h"
#include "modes/burger/burger_mode.h"
#include "modes/burger/frying.h"
#include "modes/burger/kit/steps.h"
#include "modes/burger/scenes/kitchen.h"
#include "modes/burger/scenes/stove.h"

namespace pipkin {
namespace {

using namespace Grelvane;

constexpr int kPieces = 3;
// Derived from the oil's place, so that the pool, drops and splash at kOilAt stay inside the pan
// if the oil is moved.
constexpr Vec2 kPanAt = kOilAt + Vec2{0, 0.22f};
constexpr Vec2 kTrayAt{-6.75f, -2.9f}, kPlateAt{6.75f, -3.8f}, kSpoonAt{6.8f, -0.45f};
/// Puts the controller's hint positions over the pan.
constexpr Vec2 kHintOrigin{-0.28f, -1.7f};

// Drawing order, from back to front. The gaps are used: the pool lies at 11, between pan and
// pieces, and the raw pieces take 15, 14 and 13, still behind the stream and splash at 18.
enum Order { kPan = 10, kPiece = 12, kStream = 18, kCarried = 20 };

/// All that differs between frying patties and frying donuts.
struct Dish {
    bool isDonut;
    /// Begins the name of each piece.
    std::string piece;
    Art raw, fried;
    /// How much a piece grows in the oil.
    Vec2 swell;
    Art tray;
    Vec2 onTray[kPieces];
    // The size of a piece on the tray. Its frying clip starts from the same value and reaches 1 as
    // it lands in the oil.
    float trayScale;
    Vec2 onPlate[kPieces];
    float plateScale;
    Sound intoOil, ontoPlate;
    Art backdrop;
    std::vector<ColorSwap> stove, pan;
};

/// What every piece passes on its way from the tray to the plate.
struct Kitchen {
    Scene21& scene;
    // Refers to a temporary made in the call to buildFrying, and the Kitchen is a temporary too. A
    // callback that runs during play must copy what it needs, as servedPiece does with `party`.
    const Dish& dish;
    Node world;
    Node panSpot, sizzle, splash;
    Node spoon;
    Onlooker& cook;
};

void addStove(Scene21& scene, Node world, const Dish& dish) {
    const auto [stove, flames] = gasStove(world, dish.stove);
    // The socket's scale and the knob's cancel out, so the knob keeps its drawn size while its own
    // scale stands at kKnobScale.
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
    const Node pan = world.sprite("pan", Art{"burger/frying/pan", dish.pan}.sharpAt(1)).pivotAt(312, 186);
    pan.at(-6.7f, -1).scale(0.86f).order(kPan).inactive().box3D({740, 380}, {60, -20});
    scene.draggingHand = bobbingArrow(world, {0, 0.2f}).order(kStream);

    const Step step = dragStep(ticklish(pan, {600, 320}), dropSpot(world, "burner spot").at(0, 0.7f));
    step.drop.IS_SHOW_NEXT_INDI_SUDDEN = true;
    step.drop.obj_false = {scene.draggingHand};
    // The event at 0 is what unlocks the bottle, so it is ready as soon as the pan touches down,
    // while the pan still squashes and springs back.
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
    // The stream runs between these times, and the other tracks follow from them: the drops start
    // 0.2 seconds after it, and the pool spreads from 0.55 to 2.2, so the oil falls first and
    // settles last.
    constexpr float kFrom = 0.4f, kUntil = 2;
    const Node pool = world.sprite("pool", Art{"burger/frying/oil"}.sharpAt(1)).at(kOilAt).scale(0).order(kPan + 1);
    const Node drops = world.particles("drops", splashes(kOilColor)).at(kOilAt).order(kStream);

    const Step step = dragStep(bottle, dropSpot(world, "bottle spot").at(kTippedAt + Vec2{0, -0.8f}));
    // The bottle keeps the size it already has, so it must be scaled before this call, as
    // buildFrying does with 1.15.
    step.settlesAt(kTippedAt, bottle->scale().x).shadowed(190, -1.55f);
    step.events.listofparticle_true = step.events.listofparticle_false = {drops};
    step.events.listofobj_false = {bottle};
    Clip clip{3};
    // It tilts to 106 degrees by 0.4 seconds, creeps on to 114 while pouring, and is upright again
    // at 2.5. It is put away only at 3, when the move has carried it to x 11.
    clip.rotate({{0, 0}, {kFrom, 106}, {kUntil, 114}, {2.5f, 0}})
        .move({{2.4f, kTippedAt}, {3, {11, 1}, Ease::InBack}})
        .sound(kFrom, "common/pour")
        .event(kFrom + 0.2f, step.events, &EventFun::particleplay_fun)
        .event(kUntil, step.events, &EventFun::particlestop_fun)
        .event(3, step.events, &EventFun::showClockTimerForOil)
        .event(3, step.events, &EventFun::obj_false);
    // The stream hangs in the world and not on the bottle, so it falls straight while the bottle
    // turns.
    flow(clip, pourStream(world, kOilColor, {34, 270}).at(kSpoutAt).order(kStream), kFrom, kUntil);
    step.plays(clip.on(pool).scale({{kFrom + 0.15f, 0}, {kUntil + 0.2f, 1, Ease::OutQuad}}));
}

/// A picture of the spoon, which lies in its place whenever the spoon itself is put away.
class RestingSpoon : public Behaviour {
public:
    Ref<Object> spoon;

private:
    // Only the renderer is switched. The object stays active, so that this update keeps running
    // and can bring the picture back.
    void onLateUpdate() override { object().get<SpriteRenderer>()->setEnabled(!spoon->activeSelf()); }
};

/// It lies on a cloth behind the plate, so that a piece on it is served wherever it is let go.
Node addSpoon(Scene21& scene, Node world, const Dish& dish) {
    // The kit fixes the spoon's box, which at this scale takes in its handle too.
    constexpr float kScale = 1.8f, kSize = 0.86f;
    // The spoon's local position is kFryingSpoonRest, so its parent is shifted back by as much and
    // the spoon still lies at kSpoonAt.
    const Node rest = world.child("spoon rest").at(kSpoonAt - Drag::kFryingSpoonRest);
    const Node spoon = rest.sprite("spoon", "burger/frying/spoon").at(Drag::kFryingSpoonRest).order(kCarried);
    // The box takes the full scale of 1.8, while the drawing comes back to 1.8 * (0.86 / 1.8) =
    // 0.86. The piece on the spoon is divided by kScale for the same reason and shows at 0.8.
    spoon.scale(kScale).artScale(kSize / kScale).inactive().box3D({249, 168});
    scene.spoon_meat = spoon.sprite("spoon_meat", dish.fried).at(-0.53f, 0).scale(0.8f / kScale).hidden();
    const Vec2 clothAt = kSpoonAt + Vec2{-0.05f, -0.25f};
    const Node cloth = world.sprite("cloth", "burger/frying/spoon_rest").at(clothAt).inactive();
    const Node resting = cloth.sprite("resting spoon", "burger/frying/spoon").at(kSpoonAt - clothAt).scale(kSize);
    resting.add<RestingSpoon>().spoon = spoon;
    // Appended to a list that buildFrying has already filled with the tray and plate.
    scene.other_items.push_back(cloth);
    scene.spoon = draggable(spoon);
    scene.spoon->isMeat_pick_spoon = true;
    return spoon;
}

/// A piece drops into the oil, bobs, browns and leaps out and back. Then `catchZone` waits for the spoon.
void fry(const Kitchen& kitchen, Node piece, Node catchZone) {
    // Seconds at which the piece lands, leaps, lands again and is done. The spoon appears at 4,
    // but it and the catch zone unlock only when the clip ends at 4.3.
    constexpr float kLands = 0.3f, kFlip = 1.9f, kFlipped = 2.6f, kDone = 4;
    constexpr float kAfloat = kOilAt.y + 0.2f, kBob = kAfloat + 0.12f;
    const Node crust = piece.sprite("crust", kitchen.dish.fried).alpha(0);

    const Step step = dragStep(piece, kitchen.panSpot).unlocks(catchZone).unlocks(kitchen.spoon);
    step.drag.isMeat_in_plate = true;
    step.events.listofparticle_true = {kitchen.splash};
    Clip clip{kDone + 0.3f};
    // The first key is the drop spot's height, so the fall starts where the piece was let go. The
    // leap peaks at a height of 2.4, 0.35 seconds after it begins.
    clip.moveY({{0, kitchen.panSpot->position().y},
                {kLands, kAfloat, Ease::InQuad},
                {0.7f, kBob},
                {1.1f, kAfloat},
                {1.5f, kBob},
                {kFlip, kAfloat},
                {2.25f, 2.4f, Ease::OutQuad},
                {kFlipped, kAfloat, Ease::InQuad},
                {3.1f, kBob},
                {3.6f, kAfloat}})
        .sound(kFlip, "common/whoosh")
        .sound(kDone, "common/ding");
    // Keys are collected in order of time, so the donut's extra ones, from 1.9 to 2.6, have to go
    // in before the last one at 4.
    std::vector<Key<Vec2>> sizes{{0, Vec2(kitchen.dish.trayScale)}, {kLands, {1, 1}}};
    if (kitchen.dish.isDonut) {
        // Only tossed, since a spinning pair would look glued together.
        clip.rotate({{kFlip, 0}, {2.1f, 16}, {2.4f, -12}, {kFlipped, 0}});
        sizes.insert(sizes.end(), {{kFlip, {1.05f, 0.9f}}, {2.25f, {1, 1.25f}}, {kFlipped, {1.08f, 0.95f}}});
    } else {
        clip.rotate({{kFlip, 0}, {kFlipped, 360}});
    }
    sizes.push_back({kDone, kitchen.dish.swell});
    clip.stretch(sizes);
    for (const float time : {kLands, kFlipped}) {
        clip.sound(time, "burger/hot_splash").event(time, step.events, &EventFun::particleplay_fun);
    }
    // Browning runs evenly from 0.7 to 3.5 seconds. The crust is at (1.9 - 0.7) / 2.8, about 43
    // percent, when the piece leaps, and complete half a second before the ding.
    clip.on(crust).fade({{0.7f, 0}, {kDone - 0.5f, 1, Ease::Linear}});
    clip.on(kitchen.sizzle).active({{kLands, true}, {kDone, false}});
    clip.on(kitchen.spoon).active({{kDone, true}});
    step.plays(clip.event(clip.seconds(), step.events, &EventFun::BCtrue_fun)
                   .event(clip.seconds(), step.events, &EventFun::showTheHintNowFun));
}

/// The piece as it lies on the plate, inactive. It arrives with a cheer.
Node servedPiece(const Kitchen& kitchen, int index) {
    const Dish& dish = kitchen.dish;
    const Node place = kitchen.world.child("place").scale(dish.plateScale).order(kPiece);
    // Shifted back by the scaled kPlace, so that a picture resting at friedPatty::kPlace shows at
    // kPlateAt plus its offset. The second patty thus lies at (6.75 + 0.75, -3.8 + 0.3) = (7.5,
    // -3.5).
    place.at(kPlateAt + dish.onPlate[index] - friedPatty::kPlace * dish.plateScale);
    const Node piece = place.sprite("fried", Art(dish.fried).sharpAt(1)).with<friedPatty>().inactive();
    const Node party = index + 1 < kPieces ? sparkles(piece) : confetti(piece);
    ParticleStyle wisps = steam();
    wisps.rate = 1.2f;
    wisps.area = {160, 10};
    piece.particles("steam", wisps);
    return piece.animate(Clip{2}
                             .sound(0.1f, "common/plop")
                             .event(0.3f, [party] { burst(party); })
                             .event(0.3f, kitchen.cook, &Onlooker::cheer)
                             .sound(0.3f, index + 1 < kPieces ? "common/say_cheer_1" : "common/say_yummy"));
}

/// The spoon takes the piece from the oil, and leaves `served` on the plate. Returns the rule for the second.
TriggerScript& spoonOut(const Kitchen& kitchen, Node piece, Node catchZone, Node served) {
    // Each piece has its own zone in this same place. The scoop rule opens it and the serve rule
    // closes it, so the zones of other pieces do not answer for this one.
    const Node plateZone = dropSpot(kitchen.world, piece->name + " plate", {300, 800}).at(8.9f, -1.5f);
    auto& scoop = dropRule(kitchen.spoon, catchZone);
    scoop.listofaudio = {kitchen.spoon.sound("common/splash")};
    scoop.listofpart = {kitchen.splash};
    scoop.listofhand_true = {kitchen.scene.spoon_meat};
    scoop.listofbc_true = {plateZone};
    scoop.obj_false = {piece};

    // The piece on the spoon vanishes as the one on the plate appears. The spoon is locked along
    // with the zone, until the next piece's clip unlocks it.
    auto& serve = dropRule(kitchen.spoon, plateZone);
    serve.scene21_flag = true;
    serve.listofthings = serve.listofsort_nor = {kitchen.spoon};
    serve.listofbc_false = {plateZone, kitchen.spoon};
    serve.listofhand_false = {kitchen.scene.spoon_meat};
    serve.obj_true = {served};
    return serve;
}

/// The last piece is admired for a moment before it leaves the hint list, which ends the scene.
Node lastLook(Scene21& scene, Node world) {
    return world.child("last look")
        .inactive()
        .animate(Clip{2}
                     .event(0.4f, scene, &Scene21::CancelInvokeRepeating)
                     .event(2, scene, &Scene21::removeTheItemIndicatorFromList));
}

/// Each piece waits until the one before it is on the plate. The first to get there raises Next.
void addPieces(const Kitchen& kitchen, Node nextRaiser) {
    Scene21& scene = kitchen.scene;
    TriggerScript* before = nullptr;
    for (int i = 0; i < kPieces; ++i) {
        const std::string name = kitchen.dish.piece + std::to_string(i + 1);
        const Node piece = kitchen.world.sprite(name, Art(kitchen.dish.raw).sharpAt(1.2f)).order(kPiece + kPieces - i);
        piece.at(kTrayAt + kitchen.dish.onTray[i]).scale(kitchen.dish.trayScale).inactive().box3D({380, 240});
        // The zone hangs on the piece, so it moves with it in the oil and goes away with it once
        // the spoon has taken it.
        const Node catchZone = dropSpot(ticklish(piece, {340, 180}), name + " fried", {200, 240}).at(-0.6f, 0);
        const Node served = servedPiece(kitchen, i);
        fry(kitchen, piece, catchZone);
        TriggerScript& serve = spoonOut(kitchen, piece, catchZone, served);
        scene.other_items.push_back(piece);
        // A piece and the spoon in turn, so the spoon is added three times. scene.hints must
        // already have been set by addPrompts.
        scene.hints->indicatorItems.insert(scene.hints->indicatorItems.end(), {piece, kitchen.spoon});

        if (i == 0) {
            scene.platePatty = piece;
            serve.obj_true.push_back(nextRaiser);
        } else {
            // Serving the piece before unlocks this one. The first piece has no rule before it,
            // and the scene knows it as platePatty instead.
            before->listofbc_true = {piece};
            before->listofScale_Resume = {piece};
        }
        if (i + 1 < kPieces) {
            serve.listofanimator_true = {served};
            serve.IS_SHOW_NEXT_INDI_SUDDEN = serve.isPattySpoon = true;
            serve.changeTargetPosition = Scene21::kIntoOilHint;
        } else {
            serve.obj_true.push_back(lastLook(scene, kitchen.world));
        }
        before = &serve;
    }
}

// scene.items must be filled before this call, as the hint loop is built from it.
void addPrompts(Scene21& scene, Node world, const Dish& dish) {
    const Node target = world.child("hint targets").at(kHintOrigin).child("target").atWorld({0, -1.5f});
    scene.hints = addHintLoop(world, scene.items, target);
    scene.dragPanToStove = world.sound("burger/say_pan_to_stove");
    scene.putOilIntoPan = world.sound("burger/say_oil_into_pan");
    scene.putThePattyIntoOil = world.sound(dish.intoOil);
    scene.letsPutThePattyIntoPlate = world.sound(dish.ontoPlate);
    scene.plateIndicator = bobbingArrow(world, kPlateAt + Vec2{0, 2.4f}).order(kStream);
}

void buildFrying(Stage& stage, const Dish& dish) {
    const SceneFrame frame = sceneFrame(stage, dish.backdrop);
    const Node world = frame.world;
    auto& scene = stage.root("Scene21").add<Scene21>(dish.isDonut);
    scene.wire(frame);
    addStove(scene, world, dish);

    // Made before the pan, since the pan's step unlocks it.
    const Node bottle = world.sprite("oil", "donut/mixture/oil").at(6, -1.4f).scale(1.15f).order(kCarried).inactive();
    const Node pan = addPan(scene, world, dish, ticklish(bottle, {190, 330}));
    pourOil(bottle, world);
    scene.items = {pan, bottle};
    addPrompts(scene, world, dish);
    scene.clock = oilClock(frame.ui, boiling(world, "heating", 10, "common/bubbles"));
    scene.smallParticles = sparkles(world, 1.4f).at(kOilAt + Vec2{0, 0.6f});

    // This sets the whole list, so it must come before addSpoon and addPieces append to it. The
    // shadows below count on the tray being first and the plate second.
    scene.other_items = {
        world.sprite("tray", dish.tray).at(kTrayAt).size({520, 400}).inactive(),
        ticklish(world.sprite("plate", "burger/food/plate").at(kPlateAt).size({520, 240}).inactive(), {520, 240})};
    groundShadow(Node(scene.other_items[0]), 580).at(0, -1.8f).order(-1);
    groundShadow(Node(scene.other_items[1]), 540).at(0, -0.95f).order(-1);
    const Node sizzle = boiling(world, "sizzle", 26, "common/sizzle");
    sizzle.particles("steam", steam()).at(0, 0.8f);
    const Node nextRaiser = nextButtonRaiser(frame);
    scene.secondNext = nextRaiser;
    // The Kitchen is complete before addPieces starts, so the cloth that addSpoon appends comes
    // ahead of the pieces in other_items.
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
                        .backdrop = {"burger/places/stove_corner", {{0xD5F0FA, 0xFFF0C8}, {0xBBE3F5, 0xFFDFA0}}},
                        .stove = {{0x5BB8FF, 0x7FDDB6}, {0x46A3EE, 0x62CBA0}, {0x2F7FC1, 0x34A37A}},
                        .pan = {}});
}

// Each piece is a pair of donuts in one drawing, dragged, fried and served as a whole.
void buildDonutFryingScene(Stage& stage) {
    buildFrying(stage, {.isDonut = true,
                        .piece = "donut",
                        .raw = "donut/frying/pair_raw",
                        .fried = "donut/frying/pair_fried",
                        .swell = {1.12f, 1.18f},
                        .tray = "donut/frying/tray",
                        .onTray = {{0, -0.84f}, {0, 0.1f}, {0, 1.02f}},
                        .trayScale = 0.98f,
                        .onPlate = {{-0.2f, 0.75f}, {0.4f, 0.3f}, {-0.25f, -0.15f}},
                        .plateScale = 1.25f,
                        .intoOil = "donut/say_donuts_into_oil",
                        .ontoPlate = "donut/say_donuts_to_plate",
                        .backdrop = "donut/frying/kitchen",
                        .stove = {{0x5BB8FF, 0xFF9FC0}, {0x46A3EE, 0xF583AC}, {0x2F7FC1, 0xD14A7E}},
                        .pan = {{0xFF5468, 0x5BB8FF}, {0xE8455A, 0x46A3EE}, {0xB8253C, 0x2F7FC1}}});
}

}  // namespace pipkin

/*
 * Builds the frying scene as a chain of drags: the wire basket into the oil, the dish of raw fries
 * into the basket, and the full basket onto the plate. Each drag is a Step that plays a clip once
 * the object is dropped, and the first two unlock the object for the next. Objects that seem to
 * change, such as the fries in the basket, are separate nodes swapped at a shared time, so the
 * times and places in one clip must agree with those in the others.
 */
#include "core/props/onlooker.h"
#include "core/props/props.h"
#include "core/props/ticklish.h"
#include "core/scene_kit.h"
#include "modes/burger/burger_mode.h"
#include "modes/burger/fries/fries_frying.h"
#include "modes/burger/kit/steps.h"
#include "modes/burger/scenes/fries/fries_heap.h"
#include "modes/burger/scenes/stove.h"

namespace pipkin {
namespace {

using namespace Grelvane;

/// The controller's positions for the pan and the hints count from here.
constexpr Vec2 kHobAt{0, -0.75f};
constexpr Vec2 kBasketHome{-7.2f, -3.6f};
constexpr Vec2 kDishHome{-6.9f, -0.7f};
constexpr float kDishScale = 0.9f;
constexpr Vec2 kPlateAt{6.6f, -1.6f};

/// Turns a pale fry the colour of a fried one.
constexpr Color kGolden = rgb(0xFFDC60);

// Back to front. Loose fries (14) lie between the basket (12) and its front (16), the pan's front
// (20) hides what is in the oil, and kCarried, 21, is above them all.
enum Order { kPan = 10, kBasket = 12, kFries = 14, kBasketFront = 16, kPanFront = 20, kCarried };

void addStove(Scene12& scene, Node world) {
    const auto [stove, flames] = gasStove(world, "burger/fries/cooker");
    const Node button = stove.button("onOffBtn", "burger/fries/start").at(kStoveButtonAt).inactive();
    auto& lighting = button.add<EventFun>();
    lighting.listofobj_true = {flames};
    scene.onOffBtn = button.onClick(scene, &Scene12::onOffBtnFun).onClick(lighting, &EventFun::objtrue_fun);
    scene.stoveIndicator = tapHand(button, "burger/say_light_fries_stove").angle(50).inactive();

    // The pan starts 9 units above the hob, at y 8.25 in `world`.
    const Node pan = world.child("hob").at(kHobAt).sprite("pan", "burger/fries/pan").at(0, 9).order(kPan);
    pan.sprite("front", "burger/fries/pan_front").order(kPanFront);
    scene.friesStove = ticklish(pan, {580, 360}).audio("common/drop");
}

// The empty and the full basket share pivot and size, so that one can take the other's place
// without a shift.
Node fryBasket(Node world, std::string_view name, Art art) {
    return world.sprite(name, art).pivotAt(220, 150).order(kBasket).inactive().box3D({440, 240});
}

/// The wire basket is lowered into the oil.
void lowerBasket(Scene12& scene, Node basket, Node pan, Node next) {
    basket.sprite("front", "burger/fries/fry_basket_front").pivotAt(220, 150).order(kBasketFront);
    // It settles at the height where the clip's first key begins, so the drop runs on into the
    // lowering.
    const Step step = dragStep(basket, pan).settlesAt(pan->position()).unlocks(next);
    step.prompts(scene.hints->voice, "burger/say_fries_into_basket");
    step.events.listofparticle_true = {
        Node(*basket->parent()).particles("splash", oilSplash()).at(kOilAt).order(kCarried)};
    // The basket meets the oil at 0.4 seconds, together with the splash, then bobs up by 0.15 and
    // sinks back. The splash belongs to the basket's parent and so stays at the oil.
    step.plays(
        Clip{0.8f}
            .moveY(
                {{0, pan->position().y}, {0.4f, kOilAt.y, Ease::InQuad}, {0.55f, kOilAt.y + 0.15f}, {0.8f, kOilAt.y}})
            .sound(0.35f, "common/plop")
            .event(0.4f, step.events, &EventFun::particleplay_fun)
            .event(0.8f, step.events, &EventFun::BCtrue_fun)
            .event(0.8f, scene, &Scene12::playInvokeRepeating));
}

/// Each fry slides from `lip` into the basket, then bobs and turns golden until `done`.
void fryingFries(Clip& clip, Node world, Vec2 lip, float poured, float done) {
    constexpr int kBobs = 10;
    const Node fries = world.child("fries").at(kOilAt).order(kFries).inactive();
    // Poses run from back to front and `leaves` counts down, so the front fry goes first. With
    // `poured` at 0.3, the twelfth leaves at 0.32 and the first at 0.76. The half second covers 12
    // steps of 0.04; a thirteenth fry would set off at 0.28, before the group is shown.
    float leaves = poured + 0.5f;
    for (const FryPose& pose : kHeapOfFries) {
        leaves -= 0.04f;
        const float lands = leaves + 0.35f;
        const Vec2 rest = pose.position * Vec2{0.86f, 1} + Vec2{0, 0.25f};
        // The group stands at kOilAt, so the lip is made relative to it.
        std::vector<Key<Vec2>> path{{leaves, lip - kOilAt + pose.position * 0.5f}, {lands, rest, Ease::InQuad}};
        // Odd bobs rise by a random height and even ones return to rest. kBobs is even, so each
        // fry lies still in its place at `done`.
        for (int bob = 1; bob <= kBobs; ++bob) {
            const float height = bob % 2 == 1 ? rng().between(0.08f, 0.3f) : 0;
            path.push_back({blend(lands, done, float(bob) / kBobs), rest + Vec2{0, height}});
        }
        clip.on(fries.sprite("fry", "burger/fries/stick").scale(0.9f))
            .move(path)
            .rotate({{leaves, pose.angle / 3 + 50}, {lands, pose.angle}})
            .tint({{lands + 0.6f, Color{}}, {done - 0.3f, kGolden, Ease::Linear}});
    }
    // Hidden at the very moment the full basket appears.
    clip.on(fries).active({{poured, true}, {done, false}});
}

/// The dish is tipped into the basket. When the fries are done, `fullBasket` takes the place of both.
void fryTheFries(Node dish, Node pan, Node basket, Node fullBasket) {
    constexpr Vec2 kTippedAt{-2.6f, 2.2f};
    // At kPoured the dish's drawing turns empty as the loose fries appear. At kDone the basket and
    // fries vanish and the full basket shows.
    constexpr float kPoured = 0.3f, kDone = 5.5f;
    const Node world = *dish->parent();
    const Node sizzle = boiling(world, "sizzle", 30, "common/sizzle");
    sizzle.particles("steam", steam()).at(0, 0.8f);

    const Step step = dragStep(dish, pan).settlesAt(kTippedAt, kDishScale).shadowed(340, -1.3f).unlocks(fullBasket);
    Clip clip{kDone + 0.5f};
    clip.rotate({{0, 0}, {0.4f, -55}, {1.1f, -70}, {1.6f, 0}})
        .move({{1.1f, kTippedAt}, {1.7f, kDishHome}})
        .art({{kPoured, "burger/fries/dish"}})
        .sound(0.65f, "burger/hot_splash");
    fryingFries(clip, world, kTippedAt + Vec2{1, -0.2f}, kPoured, kDone);
    clip.on(sizzle).active({{0.7f, true}, {kDone, false}}).on(basket).active({{kDone, false}});
    // The shadow is a separate object that waits at the dish's home and appears at 1.7 seconds,
    // just as the dish gets back.
    clip.on(groundShadow(world, 306).at(kDishHome + Vec2{0, -1.17f}).inactive()).active({{1.7f, true}});
    step.plays(clip.on(fullBasket)
                   .active({{kDone, true}})
                   .moveY({{kDone, kOilAt.y}, {kDone + 0.5f, kOilAt.y + 0.9f, Ease::OutBack}})
                   .sound(kDone, "common/ding")
                   .event(kDone, step.events, &EventFun::playSmallParticles)
                   .event(clip.seconds(), step.events, &EventFun::BCtrue_fun)
                   .event(clip.seconds(), step.events, &EventFun::showTheHintNowFun));
}

/// The full basket is emptied onto the plate.
void serve(Node fullBasket, Node plate, Onlooker& cook) {
    // Above and to the right of the plate, at {7.5, 0.8}. The drop spot and the clip's first move
    // key both use it.
    constexpr Vec2 kTippedAt = kPlateAt + Vec2{0.9f, 2.4f};
    const Node world = *plate->parent();
    const Node heap = plate.sprite("fries", "burger/fries/heap").inactive();
    heap.particles("steam", steam()).at(0, 0.6f);
    const Node party = confetti(plate);

    const Step step = dragStep(fullBasket, dropSpot(world, "plate spot").at(kTippedAt)).settlesAt(kTippedAt);
    // At 0.3 seconds the basket's drawing turns empty and the heap appears. The heap starts at
    // {0.8, 2.4} from the plate, close to the basket's {0.9, 2.4}, and tilted by 55 degrees like
    // it, so it seems to slide out. It lands at 0.65 and squashes; the basket goes home from 0.9.
    step.plays(
        Clip{1.8f}
            .rotate({{0, 0}, {0.35f, 55}, {0.9f, 62}, {1.4f, 0}})
            .move({{0.9f, kTippedAt}, {1.3f, {-2, 2.6f}, Ease::InQuad}, {1.8f, kBasketHome, Ease::OutQuad}})
            .art({{0.3f, "burger/fries/fry_basket"}})
            .on(heap)
            .active({{0.3f, true}})
            .move({{0.3f, {0.8f, 2.4f}}, {0.65f, {0, 0.55f}, Ease::InQuad}})
            .rotate({{0.3f, 55}, {0.65f, 0}})
            .stretch(
                {{0.3f, {0.86f, 1}}, {0.65f, {1, 1}}, {0.75f, {1.15f, 0.85f}}, {1.1f, {1.05f, 1.1f}, Ease::OutBack}})
            .sound(0.5f, "burger/fries_patter")
            .event(0.9f, [party] { burst(party); })
            .event(0.9f, cook, &Onlooker::cheer)
            .sound(1.3f, "common/say_yummy"));
}

}  // namespace

void buildFriesFryingScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage, "burger/places/farm_kitchen");
    stage.marginColour(rgb(0xF4DFC0));
    const Node world = frame.world;
    auto& scene = stage.root("Scene12").add<Scene12>();
    scene.wire(frame);
    scene.nxtbtn = frame.next;
    addStove(scene, world);
    scene.clock = oilClock(frame.ui, boiling(world, "heating", 12, "common/bubbles"));
    scene.smallParticles = sparkles(world, 1.4f).at(kOilAt + Vec2{0, 0.8f});
    scene.kidsSound = cheers(world);

    // This is the drop spot above the oil, not the drawn pan that addStove made.
    const Node pan = dropSpot(world, "pan spot").at(0, 1.8f);
    const Node basket = fryBasket(world, "basket", "burger/fries/fry_basket").at(kBasketHome);
    const Node dish = world.sprite("raw_fries", "burger/fries/dish_full").at(kDishHome).scale(kDishScale);
    dish.order(kCarried).inactive();
    const Node plate = world.sprite("plate", "burger/fries/paper_plate").at(kPlateAt).inactive();
    groundShadow(plate, 520).at(0, -1.2f).order(-1);
    const Node fullBasket = fryBasket(world, "fried_fries", "burger/fries/fry_basket_full").at(kOilAt).order(kCarried);

    const Node target = world.child("hint targets").at(kHobAt).scale(1.25f).child("target");
    // Must come before lowerBasket, which reads the voice from scene.hints.
    scene.hints = addHintLoop(world, {basket, dish, fullBasket}, target, "burger/say_basket_into_pan");
    lowerBasket(scene, basket, pan, dish);
    fryTheFries(dish, pan, basket, fullBasket);
    serve(fullBasket, ticklish(plate, {520, 280}), addOnlooker(world, {-5.3f, 1.04f}));
    scene.items = {basket, dish, plate};
    scene.resetTargetPosition();
    scene.DragFriesToPlate = world.sound("burger/say_fries_on_plate");
}

}  // namespace pipkin

#include "modes/pasta_pancake/pancake/fries/fries_scene.h"

#include "core/props/props.h"
#include "modes/pasta_pancake/pancake/fries/fries_steps.h"
#include "modes/pasta_pancake/pancake/pancake_scene.h"
#include "modes/pasta_pancake/pancake/pancake_state.h"
#include "modes/pasta_pancake/pancake/side_scene.h"
#include "modes/pasta_pancake/pasta/drag.h"
#include "modes/pasta_pancake/pasta/making/resting_shadow.h"
#include "platform/scene_tween.h"

namespace pipkin {
namespace {

constexpr std::string_view kPlayedKey = "PancakeFriesScene";
constexpr Vec2 kBoardAt{-5.95f, -3.0f};
constexpr Vec2 kFryerAt{0, -2.45f};
constexpr float kBasketUp = 1.75f;
constexpr Vec2 kConeAt{5.6f, -1.95f};
constexpr Vec2 kShakerAt{8.3f, -2.9f};
constexpr Vec2 kInBasket{-0.3f, 0.25f};
constexpr float kInBasketScale = 0.55f;
// The stations are drawn small, to be shown larger.
constexpr float kBoardScale = 1.1f, kFryerScale = 1.2f, kConeScale = 1.3f;
// Back to front. A carried thing rises above all of these.
constexpr int kBoardOrder = 1, kFryerBackOrder = 2, kBasketBackOrder = 4, kInBasketOrder = 5, kBasketFrontOrder = 6,
              kFryerFrontOrder = 7, kBubblesOrder = 8, kConeOrder = 9, kOnConeOrder = 10, kToolOrder = 11;

/// Every part of the scene that its steps name, in the order of play.
struct Kitchen {
    PanCakemakingScene& scene;
    Node world;
    Ref<Object> potato, sticks, basket, fries, shaker;
    Ref<Object> rawInBasket, friedInBasket, friesInCone, salting;
    Ref<Object> basketTarget, coneTarget;
};

/// The raw sticks: the golden fries' drawing, pale.
Art rawSticks() {
    return Art("burger/fries/heap", {{0xFFD24A, 0xFFF3C4}, {0xF2B62B, 0xF5E0A0}, {0xC98A12, 0xD8B36A}});
}

/// The shaker, filled with salt.
Art saltShaker() {
    return Art("burger/fries/powder/shaker", {{0xFF7A3D, 0xFFFFFF}, {0xC4491A, 0xC2CEE0}});
}

/// Each step bounces when its turn comes.
void bounceWhenItsTurnComes(Node item) {
    auto& bounce = item.add<SceneTween>();
    bounce.kind = SceneTween::Kind::PunchScale;
    bounce.to = {0.15f, 0.15f};
    bounce.seconds = 0.6f;
}

/// A thing to carry when its turn comes, with its drag hand as its first child.
Node carried(Node parent, std::string_view name, Art art, Target target, Sound prompt) {
    const Node item = parent.sprite(name, art).tag("Ingredient").box2D();
    const Node hand = dragHand(item, item, target, prompt);
    item.audio("common/pick_up");
    auto& drag = item.add<Pasta::Drag>();
    drag.is_panCake_fires = true;
    drag.HandIndicator = hand;
    bounceWhenItsTurnComes(item);
    return item.inactive();
}

/// A box that meets what is carried but never takes a press.
Node catcher(Node parent, std::string_view name, Vec2 pixels) {
    const Node box = parent.child(name).box2D(pixels);
    box.get<BoxCollider2D>().takesPress = false;
    return box;
}

/// The potato on its board, with the knife over it; it is cut into the sticks that lie there after.
void addBoard(Kitchen& kitchen) {
    const Node board = kitchen.world.child("Board").at(kBoardAt).scale(kBoardScale);
    groundShadow(board, 470).at(0, -0.9f);
    board.sprite("board", "burger/fries/board").scale(0.5f).order(kBoardOrder);
    const Node potato = board.sprite("Potato", "burger/fries/peeled").at(0, 0.55f).scale(0.7f).order(kBoardOrder + 1);
    tapHand(potato, "pancake/say_fries_cut");
    const Node cuts = potato.sprite("cuts", "pancake/fries/cuts_1").order(kBoardOrder + 2).hidden();
    potato.box2D().audio("pancake/fries_chop");
    const Node knife = board.sprite("Knife", "pancake/fries/knife").at(0.9f, 2.3f).angle(-12).order(kToolOrder);
    auto& cut = potato.add<PotatoCut>();
    cut.knife = knife;
    cut.cuts = cuts.get<SpriteRenderer>();
    cut.stages = {"pancake/fries/cuts_1", "pancake/fries/cuts_2"};
    bounceWhenItsTurnComes(potato);
    kitchen.potato = potato;
    kitchen.sticks = carried(board, "Sticks", rawSticks(), kitchen.basketTarget, "pancake/say_fries_basket")
                         .at(0, 0.45f)
                         .scale(0.7f)
                         .order(kBoardOrder + 1);
}

ParticleStyle oilBubbles() {
    return {.art = {"burger/fries/bubble"},
            .colors = {rgb(0xFFFFFF)},
            .rate = 30,
            .loop = true,
            .area = {360, 20},
            .life = {0.4f, 0.8f},
            .speed = {40, 90},
            .direction = {80, 100},
            .scale = {0.35f, 0.7f},
            .endScale = 1.4f,
            .fadeOut = 0.4f,
            .autoPlay = true};
}

/// What shows in the basket: the raw sticks, the golden fries that fade in over them while it is down, and the
/// fries to carry away when it is up again.
void fillBasket(Kitchen& kitchen) {
    const Node basket(kitchen.basket);
    const Node raw = basket.sprite("RawInBasket", rawSticks()).at(kInBasket).order(kInBasketOrder);
    raw.animate(Clip{0.5f}
                    .scale({{0, 0.3f}, {0.4f, kInBasketScale, Ease::OutBack}})
                    .sound(0, "common/plop")
                    .event(0.5f, kitchen.scene, &PanCakemakingScene::EnableNewItem));
    kitchen.rawInBasket = raw.inactive();
    kitchen.friedInBasket = basket.sprite("FryingFries", "burger/fries/heap")
                                .at(kInBasket)
                                .scale(kInBasketScale)
                                .order(kInBasketOrder + 1)
                                .alpha(0)
                                .inactive();
    kitchen.fries = carried(basket, "Fries", "burger/fries/heap", kitchen.coneTarget, "pancake/say_fries_cone")
                        .at(kInBasket)
                        .scale(kInBasketScale)
                        .order(kInBasketOrder);
}

/// The fryer, and the basket that hangs over it; a tap dips the basket.
void addFryer(Kitchen& kitchen) {
    const Node fryer = kitchen.world.child("Fryer").at(kFryerAt).scale(kFryerScale);
    groundShadow(fryer, 520).at(0, -1.55f);
    fryer.sprite("back", "pancake/fries/fryer_back").order(kFryerBackOrder);
    fryer.sprite("front", "pancake/fries/fryer_front").order(kFryerFrontOrder);
    const Node bubbles = fryer.particles("Bubbles", oilBubbles()).at(0, 0.5f).order(kBubblesOrder);
    bubbles.loopingSound("common/sizzle").get<AudioSource>().autoPlay = true;

    const Node basket = fryer.child("Basket").at(0, kBasketUp);
    // Its hand first, to show when its turn comes.
    Node(tapHand(basket, "pancake/say_fries_fry")).at(-0.3f, 0).inactive();
    basket.sprite("back", "burger/fries/fry_basket").scale(0.65f).order(kBasketBackOrder);
    basket.sprite("front", "burger/fries/fry_basket_front").scale(0.65f).order(kBasketFrontOrder);
    basket.box2D({420, 200}).off<BoxCollider2D>().audio("pancake/fries_fry");
    bounceWhenItsTurnComes(basket);
    kitchen.basket = basket;
    kitchen.basketTarget = catcher(basket, "BasketTarget", {420, 220});
    fillBasket(kitchen);

    auto& frying = basket.add<FryerBasket>();
    frying.raw = kitchen.rawInBasket;
    frying.fried = kitchen.friedInBasket;
    frying.bubbles = bubbles.inactive();
    frying.dip = 1.4f;
}

ParticleStyle saltGrains() {
    return {.art = {"common/pour/grain"},
            .colors = {rgb(0xFFFFFF), rgb(0xEAF2FF)},
            .rate = 50,
            .loop = true,
            .area = {40, 10},
            .life = {0.5f, 0.7f},
            .speed = {60, 140},
            .direction = {250, 290},
            .gravity = 900,
            .scale = {0.35f, 0.6f},
            .fadeOut = 0.2f,
            .autoPlay = true};
}

/// The shaker, tipped over the cone, shakes salt onto the fries; then the fries are done.
Node salting(Kitchen& kitchen, Node cone) {
    const Node salting = cone.child("Salting");
    const Node shaker = salting.sprite("shaker", saltShaker()).at(0.6f, 2.1f).scale(0.6f).angle(150);
    shaker.order(kToolOrder);
    const Node grains = shaker.particles("grains", saltGrains()).at(0, 1.1f).order(kToolOrder);
    const Node specks = salting.sprite("specks", "pancake/fries/salt_specks").order(kOnConeOrder).alpha(0);
    salting.animate(Clip{1.8f}
                        .on(shaker)
                        .move({{0, {0.6f, 2.1f}},
                               {0.3f, {0.2f, 2.3f}},
                               {0.6f, {0.5f, 2.1f}},
                               {0.9f, {0.1f, 2.3f}},
                               {1.2f, {0.4f, 2.1f}},
                               {1.5f, {0.2f, 2.3f}}})
                        .active({{0, true}, {1.7f, false}})
                        .on(grains)
                        .active({{0, true}, {1.5f, false}})
                        .on(specks)
                        .fade({{0.2f, 0}, {1.5f, 1}})
                        .sound(0, "common/shake")
                        .sound(0.6f, "common/shake")
                        .event(1.8f, kitchen.scene, &PanCakemakingScene::PlayFinalParticles));
    return salting.inactive();
}

/// The empty cone in its stand, which the fries fill, and the salt.
void addCone(Kitchen& kitchen) {
    const Node stand = kitchen.world.child("Cone").at(kConeAt).scale(kConeScale);
    groundShadow(stand, 260).at(0, -1.85f);
    const Node empty = stand.sprite("empty", "pancake/fries/cone").order(kConeOrder);
    const Node full = stand.sprite("FriesInCone", "pancake/common/fries_portion").order(kConeOrder);
    full.animate(Clip{0.7f}
                     .on(empty)
                     .active({{0, false}})
                     .on(full)
                     .scale({{0, 0.8f}, {0.5f, 1, Ease::OutBack}})
                     .sound(0, "pancake/fries_tip")
                     .event(0.7f, kitchen.scene, &PanCakemakingScene::EnableNewItem));
    kitchen.friesInCone = full.inactive();
    kitchen.coneTarget = catcher(stand, "ConeTarget", {260, 380});
    kitchen.salting = salting(kitchen, stand);
    kitchen.shaker = carried(kitchen.world, "SaltShaker", saltShaker(), kitchen.coneTarget, "pancake/say_fries_salt")
                         .at(kShakerAt)
                         .scale(0.7f)
                         .order(kToolOrder);
    // It stands on the counter like everything else, and lifts off its shadow when carried.
    kitchen.shaker->add<Pasta::RestingShadow>().shadow =
        groundShadow(Node(kitchen.shaker), 230).at(0, -1.4f).order(kToolOrder - 1);
}

void listSteps(Kitchen& kitchen) {
    kitchen.coneTarget->add<FriesTarget>().wanted = kitchen.fries;
    kitchen.coneTarget->add<FriesTarget>().wanted = kitchen.shaker;
    kitchen.basketTarget->add<FriesTarget>().wanted = kitchen.sticks;
    PanCakemakingScene& scene = kitchen.scene;
    for (const Ref<Object>& step : {kitchen.potato, kitchen.sticks, kitchen.basket, kitchen.fries, kitchen.shaker}) {
        scene.items.push_back(step->get<BoxCollider2D>());
    }
    // What each step shows when it is done; the cutting and the frying show theirs themselves.
    scene.useableItems = {nullptr, kitchen.rawInBasket, nullptr, kitchen.friesInCone, kitchen.salting};
}

}  // namespace

void buildPancakeFriesScene(Stage& stage) {
    stage.root("PanCakeGameManager").add<PanCakeGameManager>();
    const SceneFrame frame = sceneFrame(stage, "pancake/common/kitchen");
    stage.marginColour(rgb(0xFFF1CF));
    const Node controller = frame.world.child("FriesScene");
    auto& scene = controller.add<PanCakemakingScene>();
    scene.is_panCake_fires = true;
    scene.useFrame(frame);
    scene.Fx = controller.audio("common/pop").get<AudioSource>();
    scene.clips = {"common/sizzle", "common/success", "common/pop"};
    leadBackToTheMeal(frame, kPlayedKey, [] {
        if (PanCakemakingScene::instance) PanCakemakingScene::instance->OnCreatedFries();
    });
    scene.nextButton = frame.next;

    Kitchen kitchen{.scene = scene, .world = frame.world};
    // Each target before what is carried to it.
    addCone(kitchen);
    addFryer(kitchen);
    addBoard(kitchen);
    listSteps(kitchen);
}

}  // namespace pipkin

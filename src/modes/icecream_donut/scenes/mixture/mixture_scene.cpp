// The mixing scene of both dishes: a counter with a bowl, six ingredients and a beater, and the grid of bowls.

#include "core/props/onlooker.h"
#include "core/props/pouring.h"
#include "core/props/props.h"
#include "core/props/ticklish.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/icecream_donut_mode.h"
#include "modes/icecream_donut/kit/pourable.h"
#include "modes/icecream_donut/mixture/mixture.h"
#include "modes/icecream_donut/scenes/mixture/mixture_clips.h"

namespace pipkin {
namespace {

// Everything on the counter is placed from the middle of the bowl.
constexpr Vec2 kBowlPosition{0, -1.3f};
/// Where the three ingredients of a group stand, by their feet.
constexpr Vec2 kSpots[] = {{-5.2f, -2.5f}, {-7.7f, -1.9f}, {5.3f, -2.4f}};
constexpr Vec2 kBeaterSpot{-6.2f, 1.1f};
constexpr Vec2 kCookSpot{6.9f, 0.74f};
constexpr int kItemOrder = 30;
constexpr int kGroupSize = 3;

/// The liquid's level before each ingredient, and after the last.
constexpr float kLevels[] = {0, 0.8f, 0.85f, 0.89f, 0.93f, 0.97f, 1};
/// The next group starts to appear this long before a pour ends, so that it stands ready when it is armed.
constexpr float kHeadStart = 0.55f;
constexpr void (EventFun::*kCelebrations[])() = {&EventFun::InGamePlayParticles_1, &EventFun::InGamePlayParticles_2,
                                                 &EventFun::InGamePlayParticles_3, &EventFun::InGamePlayParticles_4,
                                                 &EventFun::InGamePlayParticles_5, &EventFun::InGamePlayParticles_6};

/// What the things on the counter are wired to.
struct Counter {
    Scene2& scene;
    Node top;
    Node dropZone;
    BowlInside bowl;
    VesselShape shape;
    Onlooker& cook;
};

/// Something to be dragged to the bowl, and what the guide says about it.
struct Step {
    Node item;
    Sound prompt;
};

/// The bowl that stays when the grid is closed with no choice. The ice cream's must be the one that the cone machine
/// will show, which is the one chosen last.
int firstBowl(const Scene2& scene) {
    return scene.isDonutMixtureScene ? 0 : *GlobalScript::bowlForIcecreamMixtureIndex;
}

Counter addCounter(Scene2& scene, Node world, const MixtureRecipe& recipe) {
    scene.main_object = world.child("kitchen");
    Node(scene.main_object).sprite("backdrop", recipe.backdrop).pivotAt(1260, 720).order(-100);
    scene.bowl_object = Node(scene.main_object).child("bowl group");
    const Node top = Node(scene.bowl_object).child("counter").at(kBowlPosition);

    groundShadow(top, 560).at(0, -2.8f);
    const Node bowls = ticklish(top.child("bowls"), {640, 460});
    constexpr const char* kNames[] = {"yellow bowl", "green bowl", "blue bowl"};
    for (int i = 0; i < std::ssize(kNames); ++i) {
        const std::string_view art = recipe.vessels[i];
        scene.bowls.vessels.push_back({vessel(bowls, kNames[i], art).inactive(), art});
    }
    scene.bowls.vessels.at(firstBowl(scene)).object->setActive(true);
    scene.bowls.popSeconds = 0.3f;

    const Node liquid = bowlLiquid(bowls, "milk layer", recipe.ingredients[0].color, kLevels[0], recipe.shape).hidden();
    scene.bowls.food = liquid;
    scene.smallParticles = sparkles(top, 1.6f);
    const BowlInside inside{top.child("air").order(kFallingOrder), liquid, liquid.child("toppings").depth(-1)};
    const Node dropZone = top.child("bowl").at(0, 0.6f).dropZone({380, 300});
    return {scene, top, dropZone, inside, recipe.shape, addOnlooker(top, kCookSpot)};
}

void addCelebrations(Node top) {
    auto& holder = top.add<MultiRez>();
    holder.completionParticles = confetti(top).at(0, 1);
    holder.completionParticles_1 = holder.completionParticles_3 = holder.completionParticles_5 =
        sparkles(top, 1.2f).at(0, 0.8f);
    holder.completionParticles_2 = holder.completionParticles_4 = holder.completionParticles_6 =
        top.particles("hearts", heartPuff()).at(0, 1).order(kItemOrder);
    holder.completionSound = cheers(top);
}

void addBowlGrid(Scene2& scene, Node ui, const MixtureRecipe& recipe) {
    // The buttons keep their names, which the saved unlocks and the reports go by.
    const ChoiceGrid grid = choiceGrid(ui, "bowlGrid",
                                       {{"yellowBowl", recipe.vessels[0]},
                                        {"waterMelonBowl", recipe.vessels[1], true},
                                        {"rabbitBowl", recipe.vessels[2], true}},
                                       {.gameName = "icecream", .prompt = "common/say_pick_bowl", .closeButton = true});
    scene.bowlGrid = grid.panel.anchor(Anchor::Bottom).at(0, -320).inactive();
    scene.bowlsIndicator = grid.hand;
    scene.bowls.wire(grid, scene, &Scene2::bowlSelected);
    grid.close->onClick(scene, &Scene2::bowlGridCloseBtnFun);

    // It waits below the screen, and rises into the bottom right corner.
    const Node dock = ui.child("dock").anchor(Anchor::BottomRight).at(-140, 300);
    const Node button =
        choiceButton(dock, {"bowlBtn", recipe.vessels[firstBowl(scene)]}, 190).at(0, -460).audio("common/whoosh");
    scene.bowl_image = button.off<Button>().onClick(scene, &Scene2::showTheBowlsGrid);
    scene.bowls.icon = button;
}

/// The bowl cannot be changed while something is going into it.
Pourable wireToBowl(const Counter& counter, Node item, Vec2 grip, Vec2 place) {
    const Pourable parts = makePourable(item.order(kItemOrder).inactive(), grip, counter.dropZone, place);
    parts.drag.gridObject = counter.scene.bowlGrid;
    parts.drag.indicator = counter.scene.hints->indicatorHand;
    parts.drop.listofbtn_false = {Node(counter.scene.bowl_image)};
    return parts;
}

Step addBeater(const Counter& counter, const MixtureRecipe& recipe) {
    const Node beater = counter.top.sprite("beater", "icecream/mixture/beater").at(kBeaterSpot);
    const auto addWhisk = [&](float x) {
        return beater.sprite("whisk", "icecream/mixture/whisk")
            .at(x, -2.25f)
            .filled(Fill::FromTop, 1)
            .order(kFallingOrder);
    };
    const Node whisks[] = {addWhisk(-0.81f), addWhisk(-0.03f)};
    const Pourable parts = wireToBowl(counter, beater, {380, 460}, kBeatingPlace);
    beater.get<BoxCollider3D>().center.y = -1;
    addRestingShadow(beater, 300, -3.4f);
    // The whisks pass in front of the bowl in the hand, and go inside it when it is placed.
    parts.drag.listofSortingOrder = {beater};
    parts.drop.listofsort_nor = {beater};
    parts.events.closeEffect = counter.scene.closeEffect;
    parts.events.onFinished = call(counter.scene, &Scene2::reportMixed);
    parts.events.onClosed = call(counter.scene, &Scene2::leaveAfterBeating);

    setPourClip(beater, beatingClip(recipe, beater, whisks, counter.bowl, parts.events)
                            .event(kBeatingSeconds - 0.6f, parts.events, &EventFun::playParticles)
                            .event(kBeatingSeconds - 0.6f, counter.cook, &Onlooker::cheer)
                            .sound(kBeatingSeconds - 0.6f, "common/success")
                            .event(kBeatingSeconds, parts.events, &EventFun::nxt_fun));
    counter.scene.beaterObject = beater;
    return {beater, "icecream/say_mix"};
}

/// An ingredient whose pour raises the liquid and then hands the turn to `next`.
Step addIngredient(const Counter& counter, const Ingredient& ingredient, int turn, const Step& next) {
    const Vec2 size = ingredient.art.size();
    const float toFeet = size.y / 2 / kPixelsPerUnit;
    const Node item =
        counter.top.sprite(ingredient.name, ingredient.art).at(kSpots[turn % kGroupSize] + Vec2{0, toFeet});
    const auto [drag, drop, events] = wireToBowl(counter, item, size + 30.0f, pouringPlace(ingredient));
    addRestingShadow(item, size.x * 1.15f, 0.08f - toFeet);
    drop.isCartItem = true;
    drop.count = 1;
    events.listofsp_true = {counter.bowl.liquid};
    events.listofbc_true = {next.item, counter.dropZone};

    // What goes in later lies on top.
    BowlInside bowl = counter.bowl;
    bowl.toppings = bowl.toppings.child("layer").depth(-0.01f * float(turn));
    Clip clip = pourClip(ingredient, item, bowl, events);
    changeLevel(clip, counter.bowl.liquid, {kFlowStart + 0.15f, kLevels[turn]}, {kFlowEnd, kLevels[turn + 1]},
                counter.shape);
    clip.event(kFlowStart + 0.15f, events, &EventFun::sptrue_fun)
        .event(kFlowEnd, events, kCelebrations[turn])
        .event(kFlowEnd, counter.cook, &Onlooker::cheer)
        .event(kFlowEnd, [voice = counter.scene.hints->voice, prompt = next.prompt] { voice->clip = prompt; });

    if (turn == kGroupSize - 1) {
        clip.event(kPourSeconds - kHeadStart, counter.scene, &Scene2::Show_In_Game_Ad_after_three_items);
    } else if (turn == 2 * kGroupSize - 1) {
        clip.event(kPourSeconds - kHeadStart, counter.scene, &Scene2::Show_In_Game_Ad_after_last_three_items);
    } else {
        events.listofbtn_true = {Node(counter.scene.bowl_image)};
    }
    setPourClip(item, clip.event(kPourSeconds, events, &EventFun::BCtrue_fun)
                          .event(kPourSeconds, events, &EventFun::btnsptrue_fun)
                          .event(kPourSeconds, events, &EventFun::animator_falsefun));
    return {item, ingredient.prompt};
}

/// Built from the last step to the first, since each needs the one after it.
void addSteps(const Counter& counter, const MixtureRecipe& recipe) {
    Scene2& scene = counter.scene;
    Step step = addBeater(counter, recipe);
    Refs<Object> lastToFirst{step.item};
    for (int turn = int(recipe.ingredients.size()) - 1; turn >= 0; --turn) {
        step = addIngredient(counter, recipe.ingredients[turn], turn, step);
        lastToFirst.push_back(step.item);
    }
    const Refs<Object> items(lastToFirst.rbegin(), lastToFirst.rend());
    scene.items_part_1 = {items[2], items[1], items[0]};
    scene.items_part_2 = {items[3], items[4], items[5]};
    scene.hints->indicatorItems = items;
    scene.hints->voice->clip = step.prompt;
}

void buildMixture(Stage& stage, const MixtureRecipe& recipe) {
    const SceneFrame frame = sceneFrame(stage);
    stage.marginColour(recipe.margin);
    const Node controller = stage.root("Scene2");
    auto& scene = controller.add<Scene2>();
    scene.isDonutMixtureScene = recipe.isDonut;
    scene.panelCloseSound = controller.sound("common/whoosh");
    scene.itemAppearingSound = controller.sound("common/pop");
    scene.useFrame(frame);
    frame.next.onClick(scene, &Scene2::nextBtnFun);
    frame.back.onClick(scene, &Scene2::goToBackScene);

    const Counter counter = addCounter(scene, frame.world, recipe);
    scene.hints = addHintLoop(frame.world, {}, counter.dropZone);
    addCelebrations(counter.top);
    addBowlGrid(scene, frame.ui, recipe);
    addSteps(counter, recipe);
}

}  // namespace

void buildIceCreamMixtureScene(Stage& stage) {
    buildMixture(stage, iceCreamRecipe());
}

void buildDonutMixtureScene(Stage& stage) {
    buildMixture(stage, donutRecipe());
}

}  // namespace pipkin

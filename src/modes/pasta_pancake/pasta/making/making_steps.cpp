/*
 * Builds the flour, egg and salt steps, and the helpers for dragging, catching and pouring that
 * they use. Each of the three has two halves: an item on the counter that the child drags, listed
 * in the scene's items, and a hidden action over the bowl, listed in useableItems at the same
 * position. Dropping the item hides it and calls the controller's UseItem. Flour and egg play a
 * timed clip that calls ChangeItem near its end, while salt tips a shaker whose grains fill a
 * transparent picture until it counts as full.
 */
#include "core/props/props.h"
#include "modes/pasta_pancake/pasta/drag.h"
#include "modes/pasta_pancake/pasta/making/making_parts.h"
#include "modes/pasta_pancake/pasta/making/resting_shadow.h"
#include "modes/pasta_pancake/pasta/pouring.h"
#include "modes/pasta_pancake/pasta/steps.h"
#include "platform/scene_tween.h"

namespace pipkin::Pasta::making {
namespace {

// Degrees. Both are past 90, so the mouth ends up below the tool's middle: the shaker's emitter
// sits 1.05 above it when upright and about 0.8 below it once tilted.
constexpr float kShakerTilt = 140, kBagTilt = 115;
constexpr float kFlourSeconds = 1.3f;

/// Each ingredient bounces when its turn comes.
void bounceWhenItsTurnComes(Node item) {
    auto& bounce = item.add<SceneTween>();
    bounce.kind = SceneTween::Kind::PunchScale;
    bounce.to = {0.18f, 0.18f};
    bounce.seconds = 0.6f;
}

// Gravity is negative so that the dust drifts up, where the positive value in poured pulls its
// particles down.
ParticleStyle flourPuff() {
    return {.art = {"common/pour/puff"},
            .colors = {rgb(0xFFFFFF), rgb(0xFFF6E4)},
            .burst = 14,
            .area = {320, 40},
            .life = {0.5f, 0.9f},
            .speed = {80, 220},
            .direction = {20, 160},
            .gravity = -60,
            .scale = {0.4f, 0.8f},
            .endScale = 1.6f,
            .fadeOut = 0.6f,
            .autoPlay = true};
}

}  // namespace

// With hitsColliders the particles can reach particleCollision, which does the filling. At 65 a
// second, the 78 hits that fill a fully transparent target take at least 1.2 seconds.
ParticleStyle poured(Art bit, std::vector<Color> colors, Range scale) {
    return {.art = {bit},
            .colors = std::move(colors),
            .rate = 65,
            .loop = true,
            .area = {36, 10},
            .life = {1.2f, 1.5f},
            .speed = {80, 200},
            .direction = {245, 295},
            .gravity = 1500,
            .scale = scale,
            .fadeOut = 0.1f,
            .autoPlay = true,
            .hitsColliders = true};
}

// The tilt begins when the tool first starts. The emitter stays inactive through the delay and the
// tilt, 0.1 + 0.8 = 0.9 seconds, so neither the particles nor the looping sound begin while the
// tool is still tipping. With resetPosion set, the tool tips back and hides once its target is
// full.
void tiltToPour(Node tool, float angle, Node emitter, Sound sound) {
    auto& tilt = tool.add<RotateSample>();
    tilt.RotateAngle = angle;
    tilt.Delay = 0.1f;
    tilt.resetPosion = true;
    emitter.with<particleCollision>().loopingSound(sound).get<AudioSource>().autoPlay = true;
    tilt.Item = emitter.inactive();
}

// The area takes contacts and particles but no presses, so it cannot catch a press meant for
// something it overlaps.
Node catcher(Node node, Vec2 pixels) {
    node.box2D(pixels);
    node.get<BoxCollider2D>().takesPress = false;
    return node;
}

Node shadowUnder(Node thing, float width, float below) {
    return groundShadow(thing, width).at(0, -below).order(kCounterOrder - 1);
}

Node counterItem(Kitchen& kitchen, Node parent, const Ingredient& ingredient) {
    // The bowl's onContact goes by this tag, and by the Drag added below, which tells it whether
    // the child is holding the item.
    const Node item =
        parent.sprite(ingredient.name, ingredient.art).at(ingredient.at).order(kCounterOrder).tag("Ingredient").box2D();
    const Node hand = dragHand(item, item, kitchen.dropSpot, ingredient.prompt);
    // The egg gives no width, because its cup has the shadow; such an item gets no RestingShadow.
    if (ingredient.shadowWidth > 0) {
        item.add<RestingShadow>().shadow = shadowUnder(item, ingredient.shadowWidth, ingredient.shadowBelow);
    }
    item.audio("common/pick_up");
    auto& drag = item.add<Drag>();
    drag.HandIndicator = hand;
    bounceWhenItsTurnComes(item);
    kitchen.scene.items.push_back(item.get<BoxCollider2D>());
    // The first step is there from the start; each of the others comes when its turn does.
    return kitchen.scene.items.size() == 1 ? item : item.inactive();
}

Node bowlContent(Kitchen& kitchen, Node parent, std::string_view name, Art art, int order) {
    const Node content = parent.sprite(name, art).order(order);
    kitchen.contents.push_back(content);
    return content;
}

void addFlour(Kitchen& kitchen) {
    counterItem(kitchen, kitchen.world,
                {"FlourBag", "pasta/making/flour_bag", "pasta/say_making_flour", {-6.3f, -2.3f}, 230, 1.45f});

    // Over the bowl the bag tips, and the flour runs out of it into a heap.
    const Node pour = kitchen.bowl.child("FlourPour");
    const Node heap = bowlContent(kitchen, pour, "FlourHeap", "pasta/making/flour_heap", kFlourOrder);
    // The pivot is on the lower edge, so the heap rises from its base as the clip stretches it
    // from no height.
    heap.pivot({0.5f, 0}).at(0, -0.6f);
    const Node bag = pour.sprite("bag", "pasta/making/flour_bag").at(1.5f, 3.0f).order(kToolOrder);
    const Node stream = pour.sprite("stream", "common/pour/stream").at(0.23f, 1.85f).size({70, 110});
    stream.order(kToolOrder - 1);
    pour.particles("puff", flourPuff()).at(0, 1.2f).order(kToolOrder);
    auto& events = pour.add<eventCall1>();
    // The bag tips until 0.3, the flour runs and the heap grows until 0.9, and the bag goes at
    // 1.0. The parts are hidden one by one because the heap is a child of the pour and would
    // vanish with it. The egg cup shows at 1.2, just before ChangeItem at 1.3, because the egg
    // cannot be seen while its parent is inactive.
    pour.animate(Clip{kFlourSeconds}
                     .on(bag)
                     .rotate({{0, 0}, {0.3f, kBagTilt}})
                     .active({{0, true}, {1.0f, false}})
                     .on(stream)
                     .active({{0, false}, {0.3f, true}, {0.9f, false}})
                     .on(heap)
                     .stretch({{0.3f, {0.5f, 0}}, {0.9f, {1, 1}, Ease::OutBack}})
                     .sound(0.25f, "pasta/making_flour")
                     .on(kitchen.eggCup)
                     .active({{0, false}, {kFlourSeconds - 0.1f, true}})
                     .event(kFlourSeconds, events, &eventCall1::ChangeItem)
                     .event(kFlourSeconds, kitchen.cook, &Onlooker::cheer));
    kitchen.scene.useableItems.push_back(pour.inactive());
}

void addEgg(Kitchen& kitchen) {
    const Node cup = Node(kitchen.eggCup).at(-4.3f, -3.2f);
    shadowUnder(cup, 190, 0.55f);
    cup.sprite("cup", "pasta/making/egg_cup").order(kCounterOrder + 1);
    // For a name containing "Eggs" onContact hides the parent too, so the name must keep that word
    // and the egg must stay a direct child of the cup.
    const Node egg = counterItem(kitchen, cup, {"Eggs", "pasta/making/egg", "pasta/say_making_egg", {0, 0.8f}});
    // The cup hides the egg's lower half, so it is taken by its top.
    egg.add<Grip>().offset = {0, 35};

    // Over the bowl the egg cracks in two, and what was inside drops onto the flour.
    const Node crack = kitchen.bowl.child("EggCrack");
    const Node left = crack.sprite("shell_left", "pasta/making/shell_half").order(kToolOrder);
    const Node right = crack.sprite("shell_right", "pasta/making/shell_half").flipX().order(kToolOrder);
    const Node inside = bowlContent(kitchen, crack, "EggInBowl", "pasta/making/egg_in_bowl", kEggOrder);
    auto& events = crack.add<eventCall1>();
    // The shells part as mirror images from 0.25 to 0.8, while the inside falls from 0.3 to 0.7
    // and lands with the plop. The shells vanish at 1.0, and ChangeItem comes at 1.2, shortly
    // before the clip ends.
    crack.animate(Clip{1.3f}
                      .on(left)
                      .move({{0.25f, {-0.33f, 2.6f}}, {0.8f, {-1.0f, 2.3f}}})
                      .rotate({{0.25f, 0}, {0.8f, 40}})
                      .active({{0, true}, {1.0f, false}})
                      .on(right)
                      .move({{0.25f, {0.33f, 2.6f}}, {0.8f, {1.0f, 2.3f}}})
                      .rotate({{0.25f, 0}, {0.8f, -40}})
                      .active({{0, true}, {1.0f, false}})
                      .on(inside)
                      .move({{0.3f, {0, 2.5f}}, {0.7f, {0.15f, 0.8f}, Ease::InQuad}})
                      .scale({{0.3f, 0.4f}, {0.7f, 1}})
                      .active({{0, false}, {0.3f, true}})
                      .sound(0.2f, "pasta/making_crack")
                      .sound(0.7f, "common/plop")
                      .event(1.2f, events, &eventCall1::ChangeItem)
                      .event(1.2f, kitchen.cook, &Onlooker::cheer));
    kitchen.scene.useableItems.push_back(crack.inactive());
}

void addSalt(Kitchen& kitchen) {
    counterItem(kitchen, kitchen.world,
                {"SaltShaker", "pasta/making/salt_shaker", "pasta/say_making_salt", {4.2f, -2.9f}, 150, 1.15f});

    // In the bowl the grains land on the egg and the flour, which they salt a little at a time.
    const Node salted = bowlContent(kitchen, kitchen.bowl, "SaltSpecks", "pasta/making/salt_specks", kSaltOrder);
    // Alpha starts at 0 because each grain adds to it, and the tag is what makes a grain count.
    // Without a Drag, the specks are not taken by onContact for a dropped item.
    catcher(salted.at(0.1f, 0.75f).alpha(0).tag("Ingredient"), {460, 220});

    const Node pour = kitchen.bowl.sprite("SaltPour", "pasta/making/salt_shaker").at(1.5f, 2.9f).order(kToolOrder);
    const Node grains =
        pour.particles("grains", poured("common/pour/grain", {rgb(0xFFFFFF), rgb(0xEAF2FF)}, {0.35f, 0.6f}));
    tiltToPour(pour, kShakerTilt, grains.at(0, 1.05f), "pasta/making_salt");
    kitchen.scene.useableItems.push_back(pour.inactive());
}

}  // namespace pipkin::Pasta::making

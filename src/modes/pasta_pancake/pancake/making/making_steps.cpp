#include <array>

#include "core/props/pouring.h"
#include "core/props/props.h"
#include "modes/pasta_pancake/pancake/drag.h"
#include "modes/pasta_pancake/pancake/making/making_parts.h"
#include "modes/pasta_pancake/pancake/steps.h"
#include "platform/scene_tween.h"

namespace pipkin::pancake_making {
namespace {

constexpr Color kFlour = rgb(0xFFFDF8);
constexpr Color kSugar = rgb(0xEAF6FF);
/// Where the eggs plate and the beater are placed: each slides from out of sight to the spot that the controller
/// moves it to, on the counter to the right and to the left of the bowl.
constexpr Vec2 kPlateSlot{7.3f, -3.45f};
constexpr float kPlateAway = 8;
constexpr Vec2 kBeaterSlot{-1.6f, -2.5f};
constexpr float kBeaterAway = -14.5f;

struct Egg {
    std::string_view name;
    Vec2 onPlate;
    /// Where it cracks over the bowl, and where its yolk lands.
    float over;
    Vec2 lands;
};
constexpr std::array<Egg, 2> kEggs{
    {{"Eggs1", {-0.55f, 0.5f}, -0.75f, {-0.6f, 0.25f}}, {"Eggs2", {0.55f, 0.5f}, 0.75f, {0.62f, 0.15f}}}};

/// Each ingredient bounces when its turn comes.
void bounceWhenItsTurnComes(Node item) {
    auto& bounce = item.add<SceneTween>();
    bounce.kind = SceneTween::Kind::PunchScale;
    bounce.to = {0.15f, 0.15f};
    bounce.seconds = 0.6f;
    bounce.playOnStart = false;
}

/// What falls from a bag or a jar tipped over the bowl; it runs while the emitter is active.
Node grains(Node parent, Color color, float height) {
    ParticleStyle style = fallingGrains(color, height);
    style.autoPlay = true;
    return parent.particles("grains", style).order(kFallingOrder);
}

/// A container that is tipped over the bowl until `empty`, then puts itself away.
Clip& tipOver(Clip& clip, Node container, float angle, float empty) {
    return clip.on(container)
        .active({{0, true}, {empty + 0.4f, false}})
        .scale({{0, 0.7f}, {0.25f, 1, Ease::OutBack}, {empty, 1}, {empty + 0.4f, 0, Ease::InBack}})
        .rotate({{0, 0}, {0.5f, angle, Ease::OutBack}, {empty - 0.3f, angle}, {empty, angle * 0.6f}});
}

}  // namespace

Node counterItem(Kitchen& kitchen, Node parent, std::string_view name, Art art, Sound prompt) {
    const bool first = kitchen.scene.items.empty();
    const Node item = parent.sprite(name, art).order(kCounterOrder).tag("Ingredient").box2D();
    const Node hand = dragHand(item, item, kitchen.dropSpot, prompt);
    item.audio("common/pick_up");
    auto& drag = item.add<PanCakeDrag>();
    drag.is_panCake_making = true;
    drag.HandIndicator = hand;
    // Only the first is ready at the start; the others wait, in sight, until the cursor brings them up.
    drag.ShowIndicatorAtStart = first;
    bounceWhenItsTurnComes(item);
    kitchen.scene.items.push_back(item.get<BoxCollider2D>());
    if (!first) item.off<BoxCollider2D>();
    return item;
}

Node bowlResult(Kitchen& kitchen, std::string_view name) {
    const Node result = kitchen.bowl.child(name).with<PanCakeeventCall>();
    kitchen.scene.useableItems.push_back(result.inactive());
    return result;
}

namespace {

/// A bag or a jar on the counter, whose contents pour from it once it is tipped over the bowl.
struct Container {
    std::string_view name;
    Art art;
    Sound prompt;
    Vec2 home;
    float shadowWidth;
    Vec2 shadowAt;
    /// Over the bowl: where it is tipped, how far, and where its contents fall from and how far.
    Vec2 over;
    float tilt;
    Vec2 mouth;
    Color contents;
    float fall;
    Sound pouring;
};

/// Builds the container on the counter and what its pour shows, which is the step's result; `clip` tips it over the
/// bowl until `empty`, and lets its contents fall between the two times.
Node pourFromCounter(Kitchen& kitchen, const Container& container, Clip& clip, Range falling, float empty) {
    const Node shadow = groundShadow(kitchen.world, container.shadowWidth).at(container.shadowAt);
    shadow.order(kCounterShadowOrder);
    counterItem(kitchen, kitchen.world, container.name, container.art, container.prompt).at(container.home);

    const Node pour = bowlResult(kitchen, std::string(container.name) + "Pour");
    const Node tipped = pour.sprite("tipped", container.art).at(container.over).order(kPourOrder);
    const Node grain = grains(pour, container.contents, container.fall).at(container.mouth);
    tipOver(clip, tipped, container.tilt, empty)
        .on(shadow)
        .active({{0, false}})
        .on(grain)
        .active({{0, false}, {falling.low, true}, {falling.high, false}})
        .sound(falling.low - 0.05f, container.pouring);
    return pour;
}

}  // namespace

void addFlour(Kitchen& kitchen) {
    const Container bag{.name = "Flour",
                        .art = "pancake/making/flour_bag",
                        .prompt = "pancake/say_making_flour",
                        .home = {-7.0f, -1.95f},
                        .shadowWidth = 250,
                        .shadowAt = {-7.0f, -3.55f},
                        .over = {2.0f, 3.0f},
                        .tilt = 115,
                        .mouth = {0.45f, 2.35f},
                        .contents = kFlour,
                        .fall = 160,
                        .pouring = "pancake/making_flour"};
    Clip clip{2.5f};
    const Node pour = pourFromCounter(kitchen, bag, clip, {0.55f, 1.8f}, 2.0f);
    const Node heap = pour.sprite("FlourHeap", "pancake/making/flour_heap")
                          .pivot(Anchor::Bottom)
                          .at(0, -0.75f)
                          .order(kFlourOrder)
                          .scale(0);
    ParticleStyle dust = powderDust(kFlour);
    dust.autoPlay = true;
    const Node puff = heap.particles("dust", dust).at(0, 1.4f).order(kFallingOrder);
    kitchen.makings.push_back(heap);

    clip.on(puff)
        .active({{0, false}, {0.8f, true}, {2.1f, false}})
        .on(heap)
        .scale({{0.6f, 0}, {0.8f, 0.3f}, {1.9f, 1, Ease::OutBack}})
        .event(2.5f, pour.get<PanCakeeventCall>(), &PanCakeeventCall::enableNewItem);
    pour.animate(std::move(clip));
}

void addSugar(Kitchen& kitchen) {
    const Container jar{.name = "Sugar",
                        .art = "pancake/making/sugar_jar",
                        .prompt = "pancake/say_making_sugar",
                        .home = {-4.5f, -2.95f},
                        .shadowWidth = 200,
                        .shadowAt = {-4.5f, -4.1f},
                        .over = {1.9f, 2.8f},
                        .tilt = 125,
                        .mouth = {0.7f, 2.35f},
                        .contents = kSugar,
                        .fall = 150,
                        .pouring = "pancake/making_sugar"};
    Clip clip{2.4f};
    const Node pour = pourFromCounter(kitchen, jar, clip, {0.55f, 1.6f}, 1.9f);
    const Node sugar = pour.sprite("SugarTop", "pancake/making/sugar_top").at(0.1f, 0.62f).order(kSugarOrder).scale(0);
    kitchen.makings.push_back(sugar);

    // The last of the first ingredients: its pour brings in the eggs and the beater.
    clip.on(sugar)
        .scale({{0.7f, 0}, {1.7f, 1, Ease::OutBack}})
        .event(2.4f, pour.get<PanCakeeventCall>(), &PanCakeeventCall::showAdPanel);
    pour.animate(std::move(clip));
}

namespace {

/// Over the bowl the egg knocks on the rim, cracks in two, and its yolk drops in. After the last one the empty plate
/// slides away.
void eggCrack(Kitchen& kitchen, const Egg& egg, bool last) {
    const Node crack = bowlResult(kitchen, std::string(egg.name) + "Crack");
    const Vec2 over{egg.over, 2.4f};
    const Node whole = crack.sprite("egg", "pancake/making/egg").at(over).order(kPourOrder);
    const Node left = crack.sprite("shell_left", "pancake/making/shell_half").at(over).order(kPourOrder);
    const Node right = crack.sprite("shell_right", "pancake/making/shell_half").at(over).flipX().order(kPourOrder);
    const Node yolk = crack.sprite(std::string(egg.name) + "Yolk", "pancake/making/yolk")
                          .at(egg.lands)
                          .order(kYolkOrder)
                          .pivot(Anchor::Bottom);
    kitchen.makings.push_back(yolk);

    const Vec2 split{0.45f, 0.1f};
    Clip clip{1.7f};
    clip.on(whole)
        .active({{0, true}, {0.65f, false}})
        .move({{0, over + Vec2{0, 0.4f}}, {0.3f, over}, {0.4f, over + Vec2{0, 0.2f}}, {0.55f, over}})
        .on(left)
        .active({{0, false}, {0.65f, true}, {1.5f, false}})
        .move({{0.65f, over}, {1.3f, over - split}})
        .rotate({{0.65f, 0}, {1.3f, 35}})
        .fade({{1.1f, 1}, {1.5f, 0}})
        .on(right)
        .active({{0, false}, {0.65f, true}, {1.5f, false}})
        .move({{0.65f, over}, {1.3f, over + Vec2{split.x, -split.y}}})
        .rotate({{0.65f, 0}, {1.3f, -35}})
        .fade({{1.1f, 1}, {1.5f, 0}})
        .on(yolk)
        .active({{0, false}, {0.65f, true}})
        .move({{0.65f, over - Vec2{0, 0.3f}}, {1.05f, egg.lands, Ease::InQuad}})
        .stretch({{0.65f, {0.6f, 0.7f}}, {1.05f, {1, 1}}, {1.2f, {1.2f, 0.8f}}, {1.45f, {1, 1}, Ease::OutBack}})
        .sound(0.3f, "pancake/making_crack")
        .sound(1.05f, "common/plop")
        .event(1.7f, crack.get<PanCakeeventCall>(), &PanCakeeventCall::enableNewItem);
    if (last) clip.on(kitchen.eggsPlate).moveBy({{1.0f, {0, 0}}, {1.7f, {kPlateAway + 4, 0}, Ease::InBack}});
    crack.animate(std::move(clip));
}

}  // namespace

void addEggs(Kitchen& kitchen) {
    const Node slot = kitchen.world.child("EggsPlateSlot").at(kPlateSlot);
    const Node plate = slot.child("EggsPlate").at(kPlateAway, 0);
    kitchen.eggsPlate = kitchen.scene.eggsPlate = plate;
    groundShadow(plate, 300).at(0, -0.35f).order(kCounterShadowOrder);
    plate.sprite("plate", "pancake/making/eggs_plate").order(kPlateOrder);
    for (const Egg& egg : kEggs) {
        counterItem(kitchen, plate, egg.name, "pancake/making/egg", "pancake/say_making_egg").at(egg.onPlate);
        eggCrack(kitchen, egg, &egg == &kEggs.back());
    }
    // The beater comes with the plate, from the other side, and waits for its turn.
    const Node beater = kitchen.world.child("BeaterSlot").at(kBeaterSlot).child("BeaterHolder").at(kBeaterAway, 0);
    kitchen.beaterHolder = kitchen.scene.beaterOBJ = beater;
}

}  // namespace pipkin::pancake_making

#include "core/props/hands.h"
#include "core/props/props.h"
#include "modes/pasta_pancake/pasta/boil/boil_parts.h"
#include "modes/pasta_pancake/pasta/boil/change_alpha.h"
#include "modes/pasta_pancake/pasta/boil/lids.h"
#include "modes/pasta_pancake/pasta/drag.h"
#include "modes/pasta_pancake/pasta/shape/pasta_shapes.h"
#include "modes/pasta_pancake/pasta/steps.h"
#include "platform/rigid_body.h"
#include "platform/scene_tween.h"

namespace pipkin::boil {
namespace {

constexpr Color kHotWater = rgb(0x9FDCFF), kColdWater = rgb(0x4A9EE0), kOil = rgb(0xFFD24A);
/// The lid on the pot: each half starts this far above its resting place and falls.
constexpr float kLidRestY = 1.3f, kLidFallFrom = 3.7f, kLidHalfX = 1.45f, kLidScale = 0.85f;
/// Where the pouring jug and bottle hang over the pot.
constexpr Vec2 kPourAt{-2.3f, 2.9f};

Node surface(Node pot, std::string_view name, Color colour, int order) {
    return bowlLiquid(pot, name, colour, 0, kPotShape).order(order);
}

/// Bubbles that leap up from the boiling water and fall back.
ParticleStyle bubbles() {
    ParticleStyle boil = splashes(rgb(0xFFFFFF));
    boil.art = {"burger/fries/bubble"};
    boil.rate = 16;
    boil.area = {380, 30};
    boil.speed = {60, 160};
    boil.gravity = 400;
    boil.autoPlay = true;
    return boil;
}

/// Puffs that rise from the closed pot.
ParticleStyle steam() {
    ParticleStyle puffs = powderDust(rgb(0xFFFFFF));
    puffs.rate = 3;
    puffs.direction = {75, 105};
    puffs.autoPlay = true;
    return puffs;
}

ParticleStyle splash(Color colour) {
    ParticleStyle drops = splashes(colour);
    drops.burst = 16;
    drops.rate = 0;
    drops.loop = false;
    drops.area = {360, 40};
    drops.autoPlay = true;
    return drops;
}

/// A tool tipped over the pot while what it holds runs in, shown by its step and put away when it is done.
struct Pourer {
    Node holder;
    Node tool;
};
Pourer pourer(Node world, std::string_view name, Art art) {
    const Node pour = world.child(name).at(kPourAt).inactive();
    return {pour, pour.sprite("tool", art).scale(0.75f).order(kPourOrder)};
}

/// A half of the lid on the pot, which falls until it meets the rim.
Node lidHalf(Node lid, std::string_view name, Art art, float x) {
    const Node half = lid.sprite(name, art).at(x, kLidFallFrom).scale(kLidScale).order(kLidOrder);
    half.inactive().box2D({340, 230}).get<BoxCollider2D>().takesPress = false;
    half.audio("pasta/lid_clank").with<Pasta::checkDhakan>();
    auto& body = half.add<RigidBody2D>();
    body.shape = RigidBody2D::Shape::Box;
    body.size = {3.4f, 2.3f};
    body.fixedRotation = true;
    return half;
}

}  // namespace

Pot addPot(Node world) {
    const Node pot = vessel(world, "pot", "pasta/boil/pot").at(kPotAt).scale(kPotScale);
    pot.child("front").order(kPotFrontOrder);
    pot.box2D({560, 380}, {0, 60}).get<BoxCollider2D>().takesPress = false;
    const Pot parts{.body = pot,
                    .water = surface(pot, "water", kHotWater, kWaterOrder),
                    .coldWater = surface(pot, "cold water", kColdWater, kWaterOrder),
                    .oil = surface(pot, "oil", kOil, kOilOrder),
                    .heap = pot.sprite("pasta", Pasta::pastaHeapArts().front()).at(0, 0.2f).order(kHeapOrder)};
    // The stove is lit before the water comes, so it simmers as soon as it is in.
    ParticleStyle simmer = bubbles();
    simmer.rate = 5;
    simmer.speed = {30, 80};
    parts.water.inactive().particles("simmer", simmer).at(0, 0.3f).order(kBubblesOrder);
    parts.coldWater.inactive();
    parts.heap.scale(0);
    // The oil fills where it is poured, while the pour runs over it.
    parts.oil.at(0, blend(kPotShape.bottom, kPotShape.brim, kWaterLevel) + 0.04f)
        .scale(0.55f)
        .alpha(0)
        .box2D({600, 190})
        .get<BoxCollider2D>()
        .takesPress = false;
    parts.oil.with<Pasta::eventCall1>();
    return parts;
}

Node addWaterPour(Node world, const Pot& pot) {
    const auto [pour, jug] = pourer(world, "water pour", "pasta/boil/jug");
    auto& events = pour.add<Pasta::eventCall1>();
    const Node stream = pourStream(pour, kHotWater, {40, 170}).at(1.3f, -0.8f).order(kPourOrder - 1);
    const Node drops = pot.body.particles("water splash", splash(kHotWater)).at(0, 0).order(kPourOrder).inactive();
    Clip clip{3.2f};
    clip.on(jug).rotate({{0, 0}, {0.5f, -78, Ease::OutBack}, {2.5f, -78}, {2.9f, 0}});
    flow(clip, stream, 0.5f, 2.4f);
    for (const Node water : {pot.water, pot.coldWater}) {
        clip.on(water).active({{0.6f, true}});
        changeLevel(clip, water, {0.6f, 0.05f}, {2.4f, kWaterLevel, Ease::OutQuad}, kPotShape);
    }
    clip.on(drops).active({{0.6f, true}}).sound(0.5f, "common/pour");
    clip.event(3.2f, events, &Pasta::eventCall1::ChangeItem).event(3.2f, events, &Pasta::eventCall1::disableTheObj);
    pour.animate("pour", clip);
    return pour;
}

Node addOilPour(Node world) {
    const auto [pour, bottle] = pourer(world, "oil pour", "pasta/boil/oil_bottle");
    // The stream is what fills the oil: its box reaches the oil only once it runs.
    const Node stream = pourStream(pour, kOil, {28, 190}).at(1.2f, -0.55f).order(kPourOrder - 1).tag("Oil");
    stream.box2D({60, 190}, {0, -95}).get<BoxCollider2D>().takesPress = false;
    Clip clip{5};
    clip.on(bottle).rotate({{0, 0}, {0.5f, -115, Ease::OutBack}});
    flow(clip, stream, 0.5f, 5);
    pour.animate("pour", clip.on(pour).sound(0.5f, "common/pour"));
    return pour;
}

Node addCooking(Node world, const Pot& pot, int cursor) {
    const Node cooking = world.child("cooking").at(kPotAt + Vec2{0, 0.4f}).inactive();
    const Node boil = cooking.particles("bubbles", bubbles()).order(kBubblesOrder);
    boil.loopingSound("common/bubbles").get<AudioSource>().autoPlay = true;
    cooking.particles("splash", splash(kHotWater))
        .order(kSteamOrder)
        .audio("common/splash")
        .get<AudioSource>()
        .autoPlay = true;
    auto& cook = cooking.add<Pasta::ChangeAlpha1>();
    cook.growAt = cursor;
    cook.Spegities = pot.heap;
    cook.Oil = pot.oil.get<SpriteRenderer>();
    cook.Water = pot.coldWater.get<SpriteRenderer>();
    return cooking;
}

Node addLidTarget(Node world, Node counter) {
    const Node target = world.child("lid place").at(kPotAt + Vec2{0, 1.3f});
    target.box2D({620, 300}).get<BoxCollider2D>().takesPress = false;
    const Node lid = world.child("lid on pot").at(kPotAt.x, 0).inactive();
    lidHalf(lid, "lid left", "pasta/boil/lid_left", -kLidHalfX);
    lidHalf(lid, "lid right", "pasta/boil/lid_right", kLidHalfX);
    lid.particles("steam", steam()).at(0, kLidRestY + 1).order(kSteamOrder);
    // The rim that the lid comes to rest on.
    const Node rim = world.child("rim").at(kPotAt.x, kLidRestY - 1.05f).tag(Pasta::checkDhakan::kRimTag);
    rim.box2D({520, 20}).get<BoxCollider2D>().takesPress = false;
    auto& place = target.add<Pasta::oncollisionEnable1>();
    place.Dhakan = lid;
    place.items = counter;
    return target;
}

Carried carry(Node counter, const ToCarry& thing, Node target) {
    const Node item = counter.sprite(thing.name, thing.art).at(thing.at).scale(thing.scale).order(kItemOrder);
    item.tag(thing.tag).inactive().box2D().audio("common/pick_up");
    auto& motion = item.add<SceneTween>();
    motion.kind = SceneTween::Kind::PunchScale;
    motion.to = {0.15f, 0.15f};
    motion.seconds = 0.5f;
    motion.playOnStart = false;
    auto& drag = item.add<Pasta::Drag>();
    drag.is_pasta_boil_scene = true;
    drag.HandIndicator =
        dragHand(item, thing.ghost ? Target(thing.ghost) : Target(item), target, thing.prompt).inactive();
    // Under it, and behind the pot's front while it is carried over the pot.
    const Rect picture = item.get<SpriteRenderer>().bounds();
    groundShadow(item, picture.size().x / item->pixel * 0.85f).at(0, picture.min.y + 0.05f).order(kItemOrder - 2);
    drag.setEnabled(false);
    return Carried{.item = item, .drag = drag};
}

}  // namespace pipkin::boil

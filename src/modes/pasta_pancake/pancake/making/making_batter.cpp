/*
 * Builds the milk step and the whisking step of the making scene, each as an item on the counter
 * and a result in the bowl whose one clip plays the whole step. Both work on the same liquid:
 * addMilk() leaves it in `batter`, and whisking() later tints and raises it. The contents of
 * `makings` sink into the milk in the first clip and fade away in the second. The milk's clip ends
 * by enabling the next item, the whisk's by completing the level.
 */
#include "core/props/pouring.h"
#include "core/props/props.h"
#include "modes/pasta_pancake/pancake/effects.h"
#include "modes/pasta_pancake/pancake/making/making_parts.h"
#include "modes/pasta_pancake/pancake/scene_switch.h"
#include "modes/pasta_pancake/pancake/steps.h"

namespace pipkin::pancake_making {
namespace {

constexpr Color kMilk = rgb(0xFFFDF5);
constexpr Color kBatter = rgb(0xFFDD8A);
/// How full the bowl is with milk, and with the batter, which the whisking makes a little fluffier.
constexpr float kMilkLevel = 0.62f, kBatterLevel = 0.7f;
/// Where the milk bottle's mouth lies once it is tipped over the bowl.
constexpr Vec2 kMouth{0.55f, 2.55f};
// The whisking, in seconds from the drop.
constexpr float kWhiskIn = 0.4f, kWhiskOut = 3.0f, kSmooth = 2.4f, kMixed = 3.4f;

/// The whisk goes round and round in the bowl, a little out of step with itself so that it looks busy.
std::vector<Key<Vec2>> whiskRounds() {
    constexpr Vec2 kMiddle{0.1f, 1.25f};
    constexpr Vec2 kReach{0.7f, 0.18f};
    constexpr float kTurnSeconds = 0.5f;
    constexpr int kSteps = 8;
    std::vector<Key<Vec2>> keys{{0, {0.1f, 4.2f}}, {kWhiskIn, kMiddle, Ease::OutQuad}};
    // Eight keys a turn, 0.0625 seconds apart, trace a flat ellipse with straight moves between
    // them. A quarter turn in, at 0.525 seconds, the sine is 1 and the cosine 0, which puts the
    // whisk at {0.8, 1.25}.
    for (float time = kWhiskIn; time < kWhiskOut; time += kTurnSeconds / kSteps) {
        const float turn = (time - kWhiskIn) / kTurnSeconds * 2 * kPi;
        keys.push_back({time, kMiddle + Vec2{kReach.x * std::sin(turn), kReach.y * std::cos(turn)}, Ease::Linear});
    }
    keys.push_back({kWhiskOut + 0.3f, {0.1f, 4.2f}, Ease::InQuad});
    return keys;
}

}  // namespace

void addMilk(Kitchen& kitchen) {
    // The shadow hangs on the counter and not on the bottle, so it stays put while the bottle is
    // carried; the pour's clip hides it at its start.
    const Node shadow = groundShadow(kitchen.world, 220).at(7.6f, -3.6f).order(kCounterShadowOrder);
    counterItem(kitchen, kitchen.world, "Milk", "pancake/making/milk_bottle", "pancake/say_making_milk")
        .at(7.6f, -1.75f);

    const Node pour = bowlResult(kitchen, "MilkPour");
    pour.add<PanCakeshake>().setEnabled(false);
    const Node bottle = pour.sprite("bottle", "pancake/making/milk_bottle").at(2.2f, 3.2f).order(kPourOrder);
    const Node stream = pourStream(pour.child("spout").at(kMouth), kMilk, {44, 300}).order(kFallingOrder);
    const Node milk = bowlLiquid(pour, "Batter", kMilk, 0).order(kBatterOrder);
    kitchen.batter = milk;
    const Node splash = pour.particles("splashes", splashes(kMilk)).at(kMouth.x, -0.3f).order(kFallingOrder);
    // The clip starts and stops the splashes by switching their object on at 0.75 and off at 2.2
    // seconds, so they have to play by themselves once active.
    splash.get<ParticleSystem>().style.autoPlay = true;

    Clip clip{2.9f};
    clip.on(bottle)
        .active({{0, true}, {2.7f, false}})
        .scale({{0, 0.7f}, {0.25f, 1, Ease::OutBack}, {2.3f, 1}, {2.7f, 0, Ease::InBack}})
        .rotate({{0, 0}, {0.5f, 105, Ease::OutBack}, {2.1f, 105}, {2.3f, 60}})
        .on(shadow)
        .active({{0, false}})
        .on(splash)
        .active({{0, false}, {0.75f, true}, {2.2f, false}})
        .sound(0.5f, "pancake/making_milk");
    // The stream starts as the bottle reaches its full tilt at 0.5 seconds. The level follows 0.1
    // seconds behind it and settles at 2.3, shortly after the stream ends.
    flow(clip, stream, 0.5f, 2.1f);
    changeLevel(clip, milk, {0.6f, 0}, {2.3f, kMilkLevel});
    // What is in the bowl sinks into the milk.
    for (const Ref<Object>& making : kitchen.makings) clip.on(making).moveBy({{0.6f, {0, 0}}, {2.3f, {0, -0.2f}}});
    clip.event(2.9f, pour.get<PanCakeeventCall>(), &PanCakeeventCall::enableNewItem);
    pour.animate(std::move(clip));
}

namespace {

/// The whisk in the bowl turns everything into a smooth batter, and the scene is done.
void whisking(Kitchen& kitchen, Node beaterShadow, Node nextHand) {
    const Node mixing = bowlResult(kitchen, "Mixing");
    auto& events = mixing.get<PanCakeeventCall>();
    const Node whisk = mixing.sprite("whisk", "pancake/making/whisk").angle(-12).order(kWhiskOrder);
    const Node swirl = mixing.sprite("swirl", "pancake/making/batter_swirl").at(0, -0.15f).order(kYolkOrder + 1);
    const Node shine = mixing.sprite("shine", "pancake/making/batter_shine").at(0, -0.12f).order(kYolkOrder + 1);
    // addMilk() must have run before this, since it is what sets `batter`.
    const Node batter{*kitchen.batter};

    Clip clip{kMixed};
    clip.on(whisk)
        .move(whiskRounds())
        .active({{0, true}, {kWhiskOut + 0.3f, false}})
        .on(swirl)
        .fade({{0, 0}, {0.7f, 0.9f}, {kSmooth, 0.9f}, {kWhiskOut, 0}})
        .rotate({{0, 0}, {kWhiskOut, -900, Ease::Linear}})
        .on(shine)
        .fade({{0, 0}, {kSmooth, 0}, {kWhiskOut, 1}})
        .on(beaterShadow)
        .active({{0, false}})
        .event(0.2f, kitchen.scene, &PanCakemakingScene::mixing);
    // The makings are fully faded at 2.2 seconds and switched off at 2.4, the moment the liquid
    // reaches its final colour and level.
    for (const Ref<Object>& making : kitchen.makings) {
        clip.on(making).fade({{0.6f, 1}, {kSmooth - 0.2f, 0}}).active({{kSmooth, false}});
    }
    clip.on(batter).tint({{0.5f, kMilk}, {kSmooth, kBatter}});
    // The rise has to start from the level at which the milk's clip stopped, or the surface would
    // jump.
    changeLevel(clip, batter, {0.5f, kMilkLevel}, {kSmooth, kBatterLevel});
    clip.sound(kWhiskOut, "common/success").event(kMixed, events, &PanCakeeventCall::LevelComplete);
    // Looked up while the scene is built, so Next must already have this component by then;
    // otherwise the clip gets no such event. Placed at the clip's end, it fires only when the
    // whisking has played through.
    if (const auto played = kitchen.scene.nextButton->get<PanCakeiScenePlayed>()) {
        clip.event(kMixed, played, &PanCakeiScenePlayed::SetScenePreference);
    }
    clip.on(nextHand).active({{kMixed, true}});
    mixing.animate(std::move(clip));
}

}  // namespace

void addBeater(Kitchen& kitchen, Node nextHand) {
    const Node holder{*kitchen.beaterHolder};
    // This shadow belongs to the holder, so it moves in together with the beater; whisking() hides
    // it when its clip starts.
    const Node shadow = groundShadow(holder, 300).at(0, -1.2f).order(kCounterShadowOrder);
    counterItem(kitchen, holder, "Beater", "pancake/making/whisk", "pancake/say_making_mix").angle(-70);
    whisking(kitchen, shadow, nextHand);
}

}  // namespace pipkin::pancake_making

#include "core/props/props.h"
#include "modes/pasta_pancake/pasta/making/making_parts.h"
#include "modes/pasta_pancake/pasta/making/mixer_switch.h"
#include "modes/pasta_pancake/pasta/scene_buttons.h"
#include "modes/pasta_pancake/pasta/steps.h"

namespace pipkin::Pasta::making {
namespace {

/// Where the beater waits, out of sight to the left, until the oil is in. It slides in to its place on the counter,
/// clear of the bowl, from a spot this much to the left.
constexpr Vec2 kBeaterWaiting{-15, -2.0f};
constexpr float kBeaterPlace = -1.3f;
// The mixing, in seconds from the press.
constexpr float kChurnFrom = 0.3f, kChurnTo = 2.6f, kDoughFrom = 1.8f, kDoughTo = 2.4f, kMixed = 3.2f;
constexpr float kChurnStep = 0.1f;
/// Where the beater is held over the bowl, and where it dips its whisks into the mixture.
constexpr float kBeaterUp = 4.2f, kBeaterDown = 2.3f;

/// The beater comes down into the bowl and jiggles while the bowl's makings churn.
Clip& churn(Clip& clip, Node beater, Node swirl) {
    std::vector<Key<Vec2>> jiggle{{0, {0, kBeaterUp}}, {kChurnFrom, {0, kBeaterDown}}};
    std::vector<Key<Vec2>> turns;
    int step = 0;
    for (float time = kChurnFrom; time < kChurnTo; time += kChurnStep, ++step) {
        const float side = step % 2 == 0 ? 1.0f : -1.0f;
        jiggle.push_back({time + kChurnStep, {0.06f * side, kBeaterDown}, Ease::Linear});
        turns.push_back({time + kChurnStep, {side, 1}, Ease::InOutSine});
    }
    jiggle.push_back({kMixed - 0.3f, {0, kBeaterUp}});
    return clip.on(beater)
        .move(jiggle)
        .active({{0, true}, {kMixed - 0.3f, false}})
        .on(swirl)
        .fade({{0, 0}, {0.4f, 1}, {kDoughFrom + 0.3f, 1}, {kDoughTo, 0}})
        .stretch(turns);
}

}  // namespace

void addMixer(Kitchen& kitchen, Ref<Object> nextButton) {
    const Node beater =
        kitchen.world.child("beater place").at(kBeaterPlace, 0).child("Beater").at(kBeaterWaiting).inactive();
    kitchen.scene.beaterObj = beater;
    shadowUnder(beater, 300, 1.4f);
    beater.sprite("beater", "pasta/making/beater").order(kCounterOrder);
    const Node button = beater.sprite("mixer_btn", "pasta/making/mixer_switch").at(0.35f, 0.2f);
    tapHand(button, "pasta/say_making_mix").at(0.1f, -0.1f);
    button.order(kCounterOrder + 1).box2D({150, 150}).with<MixerSwitch>().inactive();
    kitchen.scene.mixerBtn = button;
    kitchen.scene.items.push_back(button.get<BoxCollider2D>());

    const Node mixing = kitchen.bowl.child("Mixing");
    kitchen.scene.MixingGameObject = mixing;
    const Node swirl =
        Node(kitchen.mixture).sprite("swirl", "pasta/making/swirl").at(0, 0.55f).order(kDoughOrder).alpha(0);
    const Node dough = mixing.sprite("dough", "pasta/making/dough").pivot({0.5f, 0}).at(0, -0.5f).order(kDoughOrder);
    const Node inBowl = mixing.sprite("beater", "pasta/making/beater").order(kMixerOrder);
    auto& events = mixing.add<eventCall1>();
    Clip clip{kMixed};
    churn(clip, inBowl, swirl).on(kitchen.scene.beaterObj).active({{0, false}});
    for (const Ref<Object>& content : kitchen.contents) clip.on(content).active({{0, true}, {kDoughFrom, false}});
    clip.on(dough)
        .scale({{0, 0}, {kDoughFrom, 0}, {kDoughTo, 1, Ease::OutBack}})
        .sound(kDoughFrom, "pasta/making_dough")
        .sound(kMixed, "pasta/say_making_done")
        .event(kMixed, events, &eventCall1::LevelComplete)
        .event(kMixed, kitchen.cook, &Onlooker::cheer);
    if (const auto played = nextButton->get<iScenePlayed1>()) {
        clip.event(kMixed, played, &iScenePlayed1::SetScenePreference);
    }
    mixing.animate(std::move(clip)).inactive();
}

}  // namespace pipkin::Pasta::making

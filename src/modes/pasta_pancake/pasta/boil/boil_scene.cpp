/*
 * Builds the scene in which the stove is lit, the pot is filled and two lids close it, then leaves
 * the playing to the behaviours it attaches. One PastamakingScene, sitting on the pot, holds the
 * shared state: the builders fill its items with what the child acts on and its useableItems with
 * what the steps show, both in step order. The build order therefore matters, since the glow has
 * to enter useableItems before the pours and the cooking. Closing the pot switches on the party
 * object, which starts the confetti and the cook's cheer and records the scene as played.
 */
#include "modes/pasta_pancake/pasta/boil/boil_scene.h"

#include "core/kit/scene_switch.h"
#include "core/props/hands.h"
#include "core/props/onlooker.h"
#include "core/props/props.h"
#include "modes/pasta_pancake/pasta/boil/boil_parts.h"
#include "modes/pasta_pancake/pasta/boil/lids.h"
#include "modes/pasta_pancake/pasta/boil/stove_switch.h"
#include "modes/pasta_pancake/pasta/drag.h"
#include "modes/pasta_pancake/pasta/pastamaking_scene.h"
#include "modes/pasta_pancake/pasta/scene_buttons.h"
#include "modes/pasta_pancake/pasta/shape/pasta_shapes.h"
#include "modes/pasta_pancake/pasta/steps.h"
#include "monetization/funnel_words.h"
#include "platform/scene_tween.h"

namespace pipkin {
namespace {

using namespace boil;
using Pasta::PastamakingScene;

constexpr std::string_view kPlayedKey = "PastaBoilScene";
constexpr Vec2 kStoveAt{0, -2.6f};
constexpr float kStoveScale = 0.9f;
/// The pasta's step: the stove, the water and the oil come first. The cursor still names it when the pasta's
/// result is shown, which is when the cooking begins.
constexpr int kPastaStep = 3;

/// Returns what remembers that the scene was played.
Pasta::iScenePlayed1& wireButtons(PastamakingScene& scene, const SceneFrame& frame) {
    auto& back = frame.back.add<Pasta::loadescene1>();
    back.target = listedIndexOrHub("20 PastaShape");
    frame.back.onClick(back, &Pasta::loadescene1::press);

    // Shown from the start on a replay; otherwise when the pot is closed.
    frame.next->setActive(true);
    auto& played = frame.next.add<Pasta::iScenePlayed1>();
    played.SceneName = kPlayedKey;
    auto& next = frame.next.add<Pasta::loadescene1>();
    next.next = true;
    next.target = listedIndexOrHub("22 PastaEating");
    frame.next.onClick(next, &Pasta::loadescene1::press);
    // The lids use this reference twice: completeScene shows the button, and AutoEndScene later
    // clicks it for a child who has not.
    scene.nextButton = frame.next;
    return played;
}

/// The flame under the pot, and the glow it casts, which the stove's button lights.
void addFire(PastamakingScene& scene, Node world) {
    const Node glow = world.sprite("glow", "burger/fries/glow").at(0, -1.5f).scale(1.6f, 0.7f).order(kStoveOrder + 1);
    // Has to be the first entry of useableItems: it belongs to step 0, the stove, and addSteps
    // appends the entries for steps 1 to 3 after it.
    scene.useableItems.push_back(glow.inactive());
    const Node fire = world.sprite("Fire", "burger/fries/flames").at(0, -1.45f).scale(0.85f).order(kFlameOrder);
    // "lighting" ends at scale 0.85, where "burning" begins, so the flame does not jump between
    // the two. "burning" swells to 0.88 by 0.95 at 0.2 s and is back at 0.85 by 0.4 s, which keeps
    // the loop seamless.
    fire.inactive()
        .animate(
            "lighting",
            Clip{0.5f}.scale({{0, 0}, {0.5f, 0.85f, Ease::OutBack}}).sound(0, "pasta/stove_whoosh").then("burning"))
        .animate("burning",
                 Clip{0.4f}.stretch({{0, {0.85f, 0.85f}}, {0.2f, {0.88f, 0.95f}}, {0.4f, {0.85f, 0.85f}}}).loop());
    // Kept apart from useableItems because StoveSwitch calls FireOn at every accepted press, while
    // the step itself moves on only at the first.
    scene.Fire = fire;
}

/// The stove's button, which is the first step: it is up from the start, with its hand, and wobbles to be seen.
Node addKnob(PastamakingScene& scene, Node stove) {
    // The button is a child of the stove, so the inverse scale cancels the parent's: 0.9 * (1 /
    // 0.9) = 1, and the button keeps its own size.
    const Node knob = stove.button("StoveBtn", "burger/fries/start").at(0, -1.12f).scale(1 / kStoveScale);
    auto& stoveSwitch = knob.add<Pasta::StoveSwitch>();
    stoveSwitch.hand = tapHand(knob, "pasta/say_light_the_stove").angle(30);
    stoveSwitch.hand->setActive(true);
    knob.onClick(stoveSwitch, &Pasta::StoveSwitch::pressed);
    // Off until the scene opens.
    knob.box2D({170, 170}).off<BoxCollider2D>().get<BoxCollider2D>().takesPress = false;
    auto& wobble = knob.add<SceneTween>();
    wobble.kind = SceneTween::Kind::PunchScale;
    wobble.to = {0.12f, 0.12f};
    wobble.playOnStart = false;
    scene.stove_on_btn = knob;
    return knob;
}

/// The stove, in this kitchen's colours; returns its button.
Node addStove(PastamakingScene& scene, Node world) {
    groundShadow(world, 780).at(kStoveAt + Vec2{0, -2});
    const Art drawing("burger/fries/stove",
                      {{0xEAF5FF, 0xF2FFF8}, {0x2F7FC1, 0x34A37A}, {0x5BB8FF, 0x9CE8C8}, {0x46A3EE, 0x7FD6B2}});
    const Node stove = world.sprite("stove", drawing).at(kStoveAt).scale(kStoveScale).order(kStoveOrder);
    // Must run before addSteps fills in the other results, because it adds the glow as entry 0.
    addFire(scene, world);
    return addKnob(scene, stove);
}

/// The pasta, in the shape chosen before, in a dish. Its hand carries the pasta. Returns the pasta in the dish.
Node addPasta(PastamakingScene& scene, Node counter, Node pot) {
    constexpr Vec2 kDishAt{5.5f, -3};
    constexpr float kDishScale = 0.95f;
    // Placed in the counter's coordinates, before the dish exists, so the dish's scale is worked
    // in by hand: 0.55 * 0.95 = 0.5225 above the dish, which gives y = -2.4775, and a scale of
    // 0.62 * 0.95 = 0.589. It takes the first heap picture, so rollerSprite must already be
    // filled.
    const Node raw = counter.sprite("raw pasta", scene.rollerSprite.front())
                         .at(kDishAt + Vec2{0, 0.55f * kDishScale})
                         .scale(0.62f * kDishScale);
    const Carried pasta = carry(counter,
                                {.name = "PastaDish",
                                 .art = "pasta/boil/dish_back",
                                 .at = kDishAt,
                                 .scale = kDishScale,
                                 .tag = "Ingredient",
                                 .prompt = "pasta/say_pasta_in_pot",
                                 .ghost = raw},
                                pot);
    // The pasta is made first because carry needs it as the ghost, and joins the dish only now, so
    // that it travels with it. addSteps relies on this when it finds the dish as the pasta's
    // parent.
    raw->setParent(pasta.item);
    pasta.item.sprite("front", "pasta/boil/dish_front");
    return raw;
}

/// The lids, in two halves; the second is reported as the last.
std::vector<Node> addLids(Node counter, Node place) {
    std::vector<Node> lids;
    // The names matter beyond the reports: oncollisionEnable1 compares a lid's name with
    // kSecondLid and renames the match to kLastLid. The "Dhakan" tag below is what makes it accept
    // either half at all.
    const std::array<std::string_view, 2> names{"PatelaDhakan_1", Pasta::oncollisionEnable1::kSecondLid};
    const std::array<std::string_view, 2> arts{"pasta/boil/lid_left", "pasta/boil/lid_right"};
    const std::array<std::string_view, 2> prompts{"pasta/say_lid_on_pot", "pasta/say_other_lid"};
    for (std::size_t side = 0; side < names.size(); ++side) {
        const Carried lid = carry(counter,
                                  {.name = names[side],
                                   .art = arts[side],
                                   .at = {7.4f, side == 0 ? -0.9f : -3.2f},
                                   .scale = 0.85f,
                                   .tag = "Dhakan",
                                   .prompt = prompts[side]},
                                  place);
        lids.push_back(lid.item);
    }
    return lids;
}

// Adds what is carried, in the order of the steps. Water, oil and pasta are given the pot's body
// to go to, the lids the separate place on top of it. The oil and the pasta are added after the
// water, but it is the two lists at the end that set the order of play.
void addSteps(PastamakingScene& scene, Node world, const Pot& pot, Node knob) {
    const Node counter = world.child("counter");
    const Carried water = carry(counter,
                                {.name = "WaterJug",
                                 .art = "pasta/boil/jug",
                                 .at = {-5.8f, -1.5f},
                                 .scale = 1.05f,
                                 .tag = "Ingredient",
                                 .prompt = "pasta/say_water_in_pot"},
                                pot.body);
    const Carried oil = carry(counter,
                              {.name = "OilBottle",
                               .art = "pasta/boil/oil_bottle",
                               .at = {-4.4f, -2.9f},
                               .scale = 1,
                               .tag = "Ingredient",
                               .prompt = "pasta/say_oil_in_pot"},
                              pot.body);
    const Node raw = addPasta(scene, counter, pot.body);
    // addPasta returns the pasta, not the dish, yet the dish is what is dragged and owns the
    // collider wanted below.
    const Node pasta = *raw->parent();
    // Both pictures of the pasta are handed over together, the heap in the pot and the one in the
    // dish, so that they can show the same shape.
    pot.body.add<Pasta::ChooseSpegetie1>().Spegitie = {pot.heap, raw};
    const Node place = addLidTarget(world, counter);
    const std::vector<Node> lids = addLids(counter, place);

    // One collider for each step, in the order of play: 0 stove, 1 water, 2 oil, 3 pasta
    // (kPastaStep), 4 and 5 the lids. Moving an entry means moving its result in useableItems and
    // changing kPastaStep to match.
    scene.items = {knob.get<BoxCollider2D>(),  water.item.get<BoxCollider2D>(), oil.item.get<BoxCollider2D>(),
                   pasta.get<BoxCollider2D>(), lids[0].get<BoxCollider2D>(),    lids[1].get<BoxCollider2D>()};
    // These become entries 1, 2 and 3, after the glow, so each result has the same index as its
    // step. The lids have no entry; oncollisionEnable1 shows them on the pot instead.
    scene.useableItems.push_back(addWaterPour(world, pot));
    scene.useableItems.push_back(addOilPour(world));
    scene.useableItems.push_back(addCooking(world, pot, kPastaStep));
}

/// Sparkles for each step, and confetti and the little cook's cheer when the pot is closed, which is also when the
/// scene counts as played.
void addCelebration(PastamakingScene& scene, Node world, Pasta::iScenePlayed1& played) {
    scene.Fx = world.sound("common/pop");
    scene.clips = {"common/whirr", "common/sparkle", "common/pop"};
    const Node bursts = world.child("bursts").at(kPotAt + Vec2{0, 1.2f});
    sparkles(bursts, 1.4f);
    sparkles(bursts, 1.8f);
    scene.PlayParticle = bursts;
    const Node party = confetti(world).at(kPotAt + Vec2{0, 1.5f}).inactive();
    // With both set to play by themselves, completeScene only has to make the party object active.
    party.get<ParticleSystem>().style.autoPlay = true;
    party.get<AudioSource>().autoPlay = true;
    Onlooker& cook = addOnlooker(world, {-7.9f, -0.75f}, 0.85f);
    // Both events sit at time 0, so the cheer and the record come as soon as the party appears.
    // Leaving before the second lid is on records nothing.
    party.animate(
        Clip{0.1f}.event(0, cook, &Onlooker::cheer).event(0, played, &Pasta::iScenePlayed1::SetScenePreference));
    scene.finalParticle = party;
}

}  // namespace

void buildPastaBoilScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage, "pasta/common/kitchen");
    stage.marginColour(rgb(0xFFE4C2));
    const Pot pot = addPot(frame.world);
    // Added before the builders run, since each of them writes into it.
    auto& scene = pot.body.add<PastamakingScene>();
    scene.is_shape_boil_scene = true;
    // Has to come before addSteps, where addPasta takes the first picture of this list.
    scene.rollerSprite = Pasta::pastaHeapArts();
    auto& events = pot.body.add<Pasta::PastaEvents>();
    // The same name and key are used by completeScene for Events::Complete, so the start and the
    // end of the scene pair up in the reports.
    events.Name = Events::Pasta;
    events.key = Events::PastaBoil;
    events.value = Events::Start;

    const Node knob = addStove(scene, frame.world);
    addSteps(scene, frame.world, pot, knob);
    // wireButtons is an argument, so it has finished, and set nextButton, before addCelebration
    // starts; its result is the record that the party's clip writes to.
    addCelebration(scene, frame.world, wireButtons(scene, frame));
}

}  // namespace pipkin

#include "modes/pasta_pancake/pasta/eating/eating_scene.h"

#include <fmt/format.h>

#include "core/kit/scene_switch.h"
#include "core/props/hands.h"
#include "core/props/onlooker.h"
#include "core/props/scene_frame.h"
#include "core/props/sorting.h"
#include "core/props/sparkles.h"
#include "modes/pasta_pancake/pasta/eating/eat_mask.h"
#include "modes/pasta_pancake/pasta/eating/toppings.h"
#include "modes/pasta_pancake/pasta/pastamaking_scene.h"
#include "modes/pasta_pancake/pasta/scene_buttons.h"
#include "modes/pasta_pancake/pasta/shape/pasta_shapes.h"
#include "modes/pasta_pancake/pasta/steps.h"

namespace pipkin {
namespace {

using Pasta::EatingScene1;
using Pasta::EatMask;
using Pasta::PastamakingScene;

constexpr std::string_view kPlayedKey = "PastaEatingScene";
constexpr float kTableTop = -0.4f;
constexpr Vec2 kPlateAt{0.8f, -2.9f};
/// The heap's middle, from the plate's.
constexpr Vec2 kDishAt{0, 1.05f};
constexpr Vec2 kSaltAt{6.4f, -2.3f};
/// Where the shaker hangs over the pasta, from where it stands.
constexpr Vec2 kSaltReach{-5.0f, 3.3f};
constexpr Vec2 kGirlEdge{-5.4f, kTableTop};

struct Topping {
    const char* button;
    const char* art;
    const char* sound;
};

constexpr std::array<Topping, 4> kToppings{{
    {"Sauce_Btn", "sauce", "sauce_on"},
    {"Cheese_Btn", "cheese", "cheese_on"},
    {"Basil_Btn", "basil", "basil_on"},
    {"Meatballs_Btn", "meatballs", "meatballs_on"},
}};
/// Drawn bottom to top, whatever order they are added in.
constexpr std::array<int, 4> kToppingOrder{3, 5, 6, 4};

/// The bites, in the heap's pixels: from the right-hand side to the left, top then bottom, each a little wider
/// than half the gap to the next, so that the last one leaves the plate clean.
constexpr std::array<Vec2, 6> kBites{{{165, 50}, {165, -55}, {0, 50}, {0, -55}, {-165, 50}, {-165, -55}}};
constexpr float kBiteScale = 0.82f;

Art eatingArt(std::string_view name) {
    return std::string("pasta/eating/") + std::string(name);
}

Sound eatingSound(std::string_view name) {
    return std::string("pasta/") + std::string(name);
}

/// Chews at each bite that shows, or with `cheers`, cheers when the meal is over.
class Munch : public Behaviour {
public:
    Ref<Onlooker> eater;
    bool cheers = false;

private:
    void onEnabled() override {
        if (!eater) return;
        if (cheers) {
            eater->cheer();
        } else {
            eater->chew();
        }
    }
};

/// The cloth, and a fork laid on a napkin beside the plate.
void addTable(Node world) {
    world.sprite("table", eatingArt("table")).at(0, kTableTop - 3.8f).order(-5);
    world.sprite("napkin", eatingArt("napkin")).at(-4.5f, -3.6f).scale(1.3f).order(-2);
}

/// A bite: a hole in the pasta, with crumbs and a munch as it opens.
Node addBite(Node masks, int index, Ref<Onlooker> eater) {
    const Node bite = masks.spriteMask(fmt::format("bite_{}", index + 1), "common/bite")
                          .at(kBites[std::size_t(index)] * masks->pixel)
                          .scale(kBiteScale)
                          .audio("common/munch")
                          .inactive();
    bite.get<AudioSource>().autoPlay = true;
    ParticleStyle crumbs = starBurst(0.5f);
    crumbs.art = {"common/crumb"};
    crumbs.colors = {rgb(0xFFE27E), rgb(0xF0463A), rgb(0xF5B45A)};
    crumbs.gravity = 1400;
    crumbs.autoPlay = true;
    bite.particles("crumbs", crumbs).layer(Layer::Layer5).order(kCelebrationOrder).masked(Masking::None);
    bite.add<Munch>().eater = eater;
    return bite;
}

/// The heap, with each topping lying on it, inactive, and the salt that the shaker leaves.
Node addDish(PastamakingScene& scene, EatingScene1& toppings, Node plate) {
    const Node dish = plate.child("dish").at(kDishAt).masked(Masking::Outside);
    scene.rollerSprite = Pasta::pastaHeapArts();
    const Node heap = dish.sprite("pasta", scene.rollerSprite.front()).order(2);
    dish.add<Pasta::ChooseSpegetie1>().Spegitie = {heap};
    for (std::size_t i = 0; i < kToppings.size(); ++i) {
        const Node topping = dish.sprite(kToppings[i].art, eatingArt(kToppings[i].art))
                                 .order(kToppingOrder[i])
                                 .audio(eatingSound(kToppings[i].sound))
                                 .inactive();
        topping.get<AudioSource>().autoPlay = true;
        topping.animate(Clip{0.35f}.scale({{0, 0.6f}, {0.35f, 1, Ease::OutBack}}));
        ParticleStyle twinkle = starBurst(0.8f);
        twinkle.autoPlay = true;
        topping.particles("twinkle", twinkle).at(0, 0.5f).order(kCelebrationOrder).masked(Masking::None);
        toppings.items.push_back(topping);
    }
    return dish;
}

struct Plate {
    EatMask& eating;
    /// What is eaten: the heap and all that lies on it.
    Node dish;
};

/// The plate that is eaten: tapped once it is salted, it loses its steam and then the pasta, bite by bite.
Plate addPlate(PastamakingScene& scene, EatingScene1& toppings, Node world, Ref<Onlooker> eater) {
    groundShadow(world, 700).at(kPlateAt + Vec2{0, -1.2f}).order(-1);
    const Node plate = world.sprite("plate", eatingArt("plate"))
                           .at(kPlateAt)
                           .box2D({760, 440}, {0, 80})
                           .audio(eatingSound("fork_clink"));
    plate.off<BoxCollider2D>();
    auto& eat = plate.add<EatMask>();
    const Node dish = addDish(scene, toppings, plate);
    // The steam rises from the hot pasta until the first tap.
    eat.Food = plate.sprite("steam", eatingArt("steam"))
                   .at(kDishAt + Vec2{0, 2.1f})
                   .order(8)
                   .animate(Clip{2.4f}
                                .moveBy({{0, {0, -0.15f}}, {2.4f, {0, 0.25f}}})
                                .stretch({{0, {0.95f, 0.9f}}, {1.2f, {1.05f, 1.05f}}, {2.4f, {0.95f, 0.9f}}})
                                .fade({{0, 0.3f}, {0.8f, 0.85f}, {1.8f, 0.85f}, {2.4f, 0.3f}})
                                .loop());
    const Node masks = dish.child("masks");
    eat.Masks = masks;
    for (int i = 0; i < int(kBites.size()); ++i) eat.eatMasks.push_back(addBite(masks, i, eater));

    const Node hand = tapHand(plate, eatingSound("say_eat_pasta")).at(kDishAt + Vec2{0.3f, 0.2f}).inactive();
    eat.handIndicator = hand.add<SpriteRenderer>();
    eat.handIndicator->setEnabled(false);
    return {eat, dish};
}

/// Its shake: over the pasta, upside down with a few jerks, salt falling, and home, where its shadow waits for it.
Clip saltShake(Node salt, Node shadow, Node grains, Node specks, Pasta::eventCall1& events) {
    constexpr float kOver = 0.5f, kDone = 1.9f, kHome = 2.4f;
    std::vector<Key<float>> tilt{{0, 0}, {kOver, 140}};
    for (float t = kOver + 0.2f; t < kDone; t += 0.2f) tilt.push_back({t, tilt.size() % 2 == 0 ? 140.0f : 118.0f});
    tilt.push_back({kDone, 140});
    tilt.push_back({kHome, 0});
    return Clip{kHome}
        .moveBy({{0, {0, 0}}, {kOver, kSaltReach, Ease::OutQuad}, {kDone, kSaltReach}, {kHome, {0, 0}}})
        .rotate(tilt)
        .sound(0, "common/pick_up")
        .sound(kOver, eatingSound("salt_shake"))
        .event(kOver, [grains] { grains.get<ParticleSystem>().play(); })
        .on(specks)
        .active({{kOver + 0.1f, true}})
        .fade({{kOver + 0.1f, 0}, {kDone, 1}})
        .on(shadow)
        .active({{0, false}, {kHome, true}})
        .on(salt)
        .event(kHome, events, &Pasta::eventCall1::EnableEat);
}

Node addSalt(Node world, Node dish, EatMask& plate) {
    const Node shadow = groundShadow(world, 130).at(kSaltAt + Vec2{0, -1.15f}).order(-1);
    const Node salt = world.sprite("Salt", eatingArt("salt")).at(kSaltAt).order(12).box2D({200, 280});
    salt.off<BoxCollider2D>();
    tapHand(salt, eatingSound("say_shake_salt")).at(0, 0.2f).inactive();
    const Node specks = dish.sprite("salt", eatingArt("salt_specks")).order(7).inactive();

    ParticleStyle falling{.art = {"common/crumb"},
                          .colors = {rgb(0xFFFFFF), rgb(0xEAF2F8)},
                          .rate = 70,
                          .duration = 1.3f,
                          .area = {60, 20},
                          .life = {0.5f, 0.8f},
                          .speed = {40, 120},
                          .direction = {250, 290},
                          .gravity = 900,
                          .scale = {0.4f, 0.6f}};
    const Node grains = world.particles("grains", falling).at(kPlateAt + kDishAt + Vec2{0.2f, 1.6f}).order(13);

    auto& events = salt.add<Pasta::eventCall1>();
    events.eatMask = plate;
    events.indicatorWithHandTag = plate.handIndicator;
    salt.animate(std::string(Pasta::SaltShaker::kShakeState), saltShake(salt, shadow, grains, specks, events));
    salt.add<Pasta::SaltShaker>().shake = salt.off<Animator>();
    return salt;
}

/// A column of topping buttons at the left edge, with the hand on the first.
void addToppingButtons(EatingScene1& toppings, Node ui) {
    constexpr float kTop = 285, kGap = 190;
    const Node column = ui.panel("toppings", "common/grid/panel", {230, 810}, 70).anchor(Anchor::Left).at(140, -70);
    for (int i = 0; i < int(kToppings.size()); ++i) {
        const Node button = column.button(kToppings[std::size_t(i)].button, "common/grid/tile")
                                .size({170, 170})
                                .at(0, kTop - kGap * float(i));
        button.sprite("icon", eatingArt(std::string(kToppings[std::size_t(i)].art) + "_icon")).scale(0.82f).at(0, 4);
        button.onClick(toppings, &EatingScene1::UseItem, i)
            .onClick(toppings, &EatingScene1::menuItemsEvents, Ref<Object>(button));
        toppings.buttons.push_back(button);
    }
    toppings.Hand = tapHand(column, eatingSound("say_pick_topping")).at(Vec2{0, kTop} + Vec2{24, -36});
}

void wireButtons(PastamakingScene& scene, const SceneFrame& frame, Ref<Onlooker> eater) {
    auto& back = frame.back.add<Pasta::loadescene1>();
    back.target = listedIndexOrHub("21 PastaBoil");
    frame.back.onClick(back, &Pasta::loadescene1::press);

    auto& next = frame.next.add<Pasta::loadescene1>();
    next.next = true;
    next.target = kHubSceneIndex;
    frame.next.onClick(next, &Pasta::loadescene1::press);
    // On a replay Next is there from the start; otherwise it goes until the plate is eaten.
    frame.next->setActive(true);
    frame.next.add<Pasta::iScenePlayed1>().SceneName = kPlayedKey;
    scene.nextButton = frame.next;

    const Node finale = confetti(frame.world).at(0, -1).inactive();
    finale.get<ParticleSystem>().style.autoPlay = true;
    finale.get<AudioSource>().clip = "common/all_eaten";
    finale.get<AudioSource>().autoPlay = true;
    auto& cheer = finale.add<Munch>();
    cheer.eater = eater;
    cheer.cheers = true;
    scene.finalParticle = finale;
}

}  // namespace

void buildPastaEatingScene(Stage& stage) {
    const SceneFrame frame = sceneFrame(stage, "pasta/eating/dining");
    const Node root = stage.root("PastaEating");
    auto& scene = root.add<PastamakingScene>();
    scene.is_shape_eat_scene = true;
    scene.useFrame(frame);
    auto& events = root.add<Pasta::PastaEvents>();
    events.Name = Events::Pasta;
    events.key = Events::PastaEating;
    events.value = Events::Start;
    auto& toppings = root.add<EatingScene1>();
    addTable(frame.world);
    Onlooker& girl = addOnlooker(frame.world, kGirlEdge, 1.1f);
    wireButtons(scene, frame, girl);
    const Plate plate = addPlate(scene, toppings, frame.world, girl);
    toppings.Salt = addSalt(frame.world, plate.dish, plate.eating);
    addToppingButtons(toppings, frame.ui);
}

}  // namespace pipkin

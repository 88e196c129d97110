#include <fmt/format.h>

#include "core/props/hands.h"
#include "core/props/scene_frame.h"
#include "core/props/sorting.h"
#include "core/props/sparkles.h"
#include "core/props/ticklish.h"
#include "modes/pasta_pancake/pancake/decorating/decorating_parts.h"
#include "modes/pasta_pancake/pancake/decorating/meal.h"
#include "modes/pasta_pancake/pancake/pancake_state.h"
#include "modes/pasta_pancake/pancake/slush/flavours.h"
#include "modes/pasta_pancake/pancake/steps.h"

namespace pipkin::pancake_decorating {
namespace {

constexpr int kPancakes = 4;
constexpr float kStackScale = 1.1f;
constexpr float kPancakeRise = 0.34f;
/// From the lowest pancake's middle to the layers' middle, which lies above the top pancake.
constexpr float kLayersRise = kPancakeRise * (kPancakes - 1) + 0.75f;
// The groups whose masks cut the pancakes and the fries, which are bitten apart.
constexpr int kPancakeBites = 0;
constexpr int kFriesBites = 2;
/// In the plate's pixels: the cream and sweets on top first, then from the right-hand side to the left, top then
/// bottom.
constexpr std::array<Vec2, 9> kPancakeBiteSpots{
    {{0, 390}, {190, 260}, {190, 110}, {65, 260}, {65, 110}, {-65, 260}, {-65, 110}, {-190, 260}, {-190, 110}}};
/// In the saucer's pixels: the fries that stand out of the cone, which goes with the last of them.
constexpr std::array<Vec2, 4> kFriesBiteSpots{{{-60, 300}, {60, 300}, {-20, 230}, {40, 220}}};
/// As long as the drink takes before it counts.
constexpr float kDrinkSeconds = 3.5f;

Art drawing(std::string_view name, const std::vector<ColorSwap>& swaps = {}) {
    return {fmt::format("pancake/decorating/{}", name), swaps};
}

/// Crumbs thrown from each bite.
Node crumbs(Node parent, std::vector<Color> colours) {
    ParticleStyle style = starBurst(0.6f);
    style.art = {"common/crumb"};
    style.colors = std::move(colours);
    style.gravity = 1400;
    return parent.particles("crumbs", style).layer(Layer::Layer5).order(kCelebrationOrder);
}

/// A hole that opens with a munch; a mask's children are only its bites.
void addBites(Node mask, std::span<const Vec2> spots, int group, float scale, Ref<Onlooker> eater) {
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const Node bite = mask.spriteMask(fmt::format("bite_{}", i + 1), "common/bite", group)
                              .at(spots[i] * mask->pixel)
                              .scale(scale)
                              .audio("common/munch")
                              .inactive();
        bite.get<AudioSource>().autoPlay = true;
        bite.add<Chew>().eater = eater;
    }
}

/// The mask that a tap on a food starts, with its bites; hidden until the meal is served.
Node eatMask(Node spot, std::string_view name, Vec2 box, Vec2 centre) {
    return spot.child(name).box2D(box, centre).off<BoxCollider2D>().inactive();
}

PanCakeEatMask& eatBitByBite(Node mask, std::string_view hand, Node particle) {
    auto& eat = mask.add<PanCakeEatMask>();
    eat.name = mask->name;
    eat.Hand = hand;
    eat.particle = particle.get<ParticleSystem>();
    return eat;
}

/// The button that leads to a side scene, standing where its food will stand.
Node sideButton(Node spot, std::string_view name, Art icon, int scene, Node hand, bool fries) {
    const Node button = spot.sprite(name, drawing("side_button")).at(0, 1.2f).order(6).box2D({220, 220});
    button.sprite("icon", icon).fit({150, 150}).order(7);
    button.audio("common/pop");
    auto& side = button.add<FriesAndSlush>();
    side.number = scene;
    side.hand = true;
    side.handObject = hand;
    auto& offer = spot.add<MealSpot>();
    offer.button = button;
    offer.fries = fries;
    return button;
}

/// The stack on its plate, with a layer for each category on top.
Table addPancakes(PanCakeEnableLoadingScreen& plate, Node world, Node particle, Ref<Onlooker> eater) {
    groundShadow(world, 620).at(kPlateAt + Vec2{0, -0.45f});
    const Node dish = world.sprite("plate", drawing("plate")).at(kPlateAt).order(2);
    ticklish(dish, {560, 420}, {0, 190});
    const Node stack = dish.child("stack").at(0, 0.55f).scale(kStackScale).masked(Masking::Outside, kPancakeBites);
    for (int i = 0; i < kPancakes; ++i) {
        stack.sprite(fmt::format("pancake_{}", i + 1), pancakeArt()).at(0, kPancakeRise * float(i)).order(3 + i);
    }
    Table table;
    const std::array<std::string_view, 5> sounds{"syrup_drizzle", "fruit_drop", "sprinkle", "cream_squirt",
                                                 "sweet_drop"};
    for (int i = 0; i < PanCakeGameManager::kCategories; ++i) {
        const Node layer = stack.sprite(fmt::format("layer_{}", i + 1), {}).at(0, kLayersRise).order(10 + i);
        layer.audio(fmt::format("pancake/{}", sounds[std::size_t(i)]));
        table.layers.push_back(layer.get<SpriteRenderer>());
        table.layerObjects.push_back(layer);
    }
    plate.BurgerItems = table.layers;
    plate.ChoclaterSub = stack;

    const Node mask = eatMask(dish, "PancakeMask", {520, 400}, {0, 200});
    addBites(mask, kPancakeBiteSpots, kPancakeBites, 0.8f, eater);
    eatBitByBite(mask, "CakeHand", particle);
    plate.FoodMask = mask;
    plate.maskObj_1 = mask;
    plate.CakeHand = tapHand(dish, "pancake/say_eat_pancake").at(0.4f, 1.9f).inactive();
    plate.CakeHand->name = "CakeHand";
    return table;
}

void addFries(PanCakeEnableLoadingScreen& plate, Node world, Node particle, Ref<Onlooker> eater) {
    groundShadow(world, 260).at(kFriesAt + Vec2{0, -0.3f});
    // As small as the slush's, so that it stands clear of the categories' column.
    const Node spot = world.sprite("friesSpot", drawing("saucer")).at(kFriesAt).scale(0.85f).order(2);
    ticklish(spot, {300, 380}, {0, 150});
    const Node fries = spot.sprite("Fries", "pancake/common/fries_portion").at(0, 1.3f).order(4);
    fries.masked(Masking::Outside, kFriesBites).inactive();
    plate.Fries = fries;
    plate.Friessub = fries;

    const Node hand = tapHand(spot, "pancake/say_tap_fries").at(0.3f, 1.3f).inactive();
    hand->name = "FriesHand";
    plate.FriesHand = hand;
    sideButton(spot, "friesBtn", "pancake/common/fries_portion", 33, hand, true);

    const Node mask = eatMask(spot, "FriesMask", {300, 380}, {0, 150});
    addBites(mask, kFriesBiteSpots, kFriesBites, 0.7f, eater);
    eatBitByBite(mask, "FriesHand", particle);
    plate.FriesMask = mask;
    plate.maskObj_2 = mask;
}

/// A cup of each flavour, drunk by fading the slush out of it.
Node addCup(Node spot, std::size_t flavour, Ref<Onlooker> eater) {
    constexpr std::string_view kCup = "pancake/common/slush_cup";
    const Node cup = spot.child(fmt::format("slush_{}", kSlushFlavours[flavour])).at(0, 1.55f).inactive();
    cup.sprite("empty", inSlushFlavour(kCup, kDrunkSlush)).order(4);
    const Node full = cup.sprite("full", inSlushFlavour(kCup, int(flavour))).order(5);
    cup.animate("drink", Clip{kDrinkSeconds}
                             .sound(0, "common/slurp")
                             .event(0, eater, &Onlooker::chew)
                             .sound(1.4f, "common/slurp")
                             .on(full)
                             .fade({{0, 1}, {0.3f, 1}, {3.0f, 0}})
                             .on(cup)
                             .scale({{0, 1}, {3.1f, 1}, {kDrinkSeconds, 0, Ease::InBack}}))
        .off<Animator>();
    return cup;
}

void addSlush(PanCakeEnableLoadingScreen& plate, Node world, Ref<Onlooker> eater) {
    groundShadow(world, 260).at(kSlushAt + Vec2{0, -0.3f});
    const Node spot = world.sprite("slushSpot", drawing("saucer")).at(kSlushAt).scale(0.85f).order(2);
    ticklish(spot, {260, 420}, {0, 180});
    for (std::size_t i = 0; i < kSlushFlavours.size(); ++i) plate.Slush.push_back(addCup(spot, i, eater));

    const Node hand = tapHand(spot, "pancake/say_tap_slush").at(0.3f, 1.5f).inactive();
    hand->name = "SlushHand";
    plate.SlushHand = hand;
    sideButton(spot, "slushBtn", inSlushFlavour("pancake/common/slush_cup", 0), 34, hand, false);

    const Node mask = eatMask(spot, "SlushMask", {240, 360}, {0, 150});
    auto& drink = mask.add<PanCakeSlushMask>();
    drink.Slush = plate.Slush;
    drink.Hand = "SlushHand";
    plate.SlushMask = mask;
    plate.maskObj_3 = mask;
}

}  // namespace

void MealSpot::onUpdate() {
    if (button) button->setActive(!(fries ? friesMade() : slushMade()));
}

void NextHint::onUpdate() {
    const Ref<PanCakeEnableLoadingScreen> plate = PanCakeEnableLoadingScreen::instance;
    if (!hand || !plate || !plate->next || !plate->FoodMask) return;
    // Each food, once finished, leaves the table: the pancakes and the fries are cleared, the slush is no more.
    const auto gone = [](const Ref<Object>& food) { return !food || !food->isActive(); };
    const bool eaten =
        plate->FoodMask->isActive() && gone(plate->ChoclaterSub) && gone(plate->Friessub) && !slushMade();
    hand->setActive(eaten && plate->next->isActive());
}

void Chew::onEnabled() {
    if (!eater) return;
    if (cheers) {
        eater->cheer();
    } else {
        eater->chew();
    }
}

Table buildTable(PanCakeEnableLoadingScreen& plate, Node world, Ref<Onlooker> eater) {
    const Node particle = crumbs(world, {rgb(0xF5B45A), rgb(0xFFE27E), rgb(0xFF8FB5), rgb(0xFFF8EE)});
    const Table table = addPancakes(plate, world, particle, eater);
    addFries(plate, world, particle, eater);
    addSlush(plate, world, eater);
    return table;
}

}  // namespace pipkin::pancake_decorating

/*
 * Dresses the table around a dish that is about to be eaten. layEatingPlace makes the cook before
 * the bite holes, since each bite calls back to her to chew and the last one to cheer, then adds
 * the finale, the eat button and its hand. It returns the parts hidden, apart from the munch
 * sound, and the calling scene decides when to show them. The two cone helpers supply what such a
 * scene passes in: a path of bites and a swaying place for the ice cream.
 */
#include "modes/icecream_donut/scenes/decoration/eating_place.h"

#include "core/props/bite_holes.h"
#include "core/props/onlooker.h"
#include "core/props/ticklish.h"

namespace pipkin {
namespace {

constexpr Vec2 kEatButtonAt{670, -200};

/// Inactive. She rises from behind the table when she is shown.
Onlooker& addCook(Node world, const Meal& meal) {
    // The clip lifts her seat from 4.4 units below to no offset at all, so she ends exactly at
    // `cookAt`. She cheers at 0.3 s, halfway up.
    constexpr float kDucked = -4.4f;
    Onlooker& cook = addOnlooker(world, meal.cookAt, meal.cookSize);
    Node(cook.seat).animate(
        Clip{0.6f}.moveBy({{0, {0, kDucked}}, {0.6f, {0, 0}, Ease::OutQuad}}).event(0.3f, cook, &Onlooker::cheer));
    cook.object().setActive(false);
    return cook;
}

// Starts and ends upright so that the loop has no jump. With 1.4 degrees and a period of 3 s, the
// stem leans 1.4 at 0.75 s, -1.4 at 2.25 s and is back at 0 at 3 s.
Clip sway(Node stem, float degrees, float period) {
    return Clip{period}
        .on(stem)
        .rotate({{0, 0}, {period / 4, degrees, Ease::OutSine}, {period * 3 / 4, -degrees}, {period, 0, Ease::InSine}})
        .loop();
}

}  // namespace

EatingPlace layEatingPlace(const SceneFrame& frame, Node dish, const Meal& meal) {
    Onlooker& cook = addCook(frame.world, meal);
    const BiteHoles bites = biteHoles(dish, meal.spots,
                                      {.radius = meal.biteRadius,
                                       .crumbs = {meal.crumbs, rgb(0xF5BE6B), rgb(0xFFF8EE)},
                                       .prompt = meal.prompt,
                                       .upright = meal.upright,
                                       .onBite = call(cook, &Onlooker::chew),
                                       .onFinished = call(cook, &Onlooker::cheer)});
    for (const Node area : bites.areas) area.add<BiteScript>().endScene = meal.endScene;

    const Node finale = confetti(frame.world).at(0, -2);
    finale->name = "finalpart";
    finale.get<AudioSource>().clip = "common/all_eaten";
    const Node stars = finale.particles("stars", starBurst(2)).at(0, 3);
    const Node hearts = finale.particles("hearts", heartPuff());

    const Node button = frame.ui.button("tapToEatBtn", "common/eat").at(kEatButtonAt);
    // "appear" ends at 1.2, the scale at which "beckon" starts and ends, so neither the hand-over
    // nor the loop shows a step.
    button.animate("appear", Clip{0.4f}.scale({{0, 0}, {0.4f, 1.2f, Ease::OutBack}}).then("beckon"))
        .animate("beckon", Clip{1}.scale({{0, 1.2f}, {0.5f, 1.32f}, {1, 1.2f}}).loop());

    return {button.inactive(),
            tapHand(frame.ui, meal.prompt).at(kEatButtonAt + Vec2{30, -70}).inactive(),
            bites.group.inactive(),
            cook.object(),
            frame.world.child("eatsnd").audio("common/munch"),
            {stars, hearts}};
}

std::array<Vec2, BiteScript::kBites> bitesDownACone(float top, float bottom) {
    constexpr float kSway = 42;
    std::array<Vec2, BiteScript::kBites> spots;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        // Runs from 0 at the first spot to 1 at the last, so there must be at least two spots.
        const float down = float(i) / float(spots.size() - 1);
        // The swirl is narrow at its tip and the cone at its foot, so the bites sway less there.
        const float narrowing = std::min({1.0f, 3.2f - 3 * down, 4 * down});
        // Even spots go right and odd ones left. The first has a factor of 0 and sits in the
        // middle at `top`; a quarter of the way down the sway is the full 42; the last keeps 0.2
        // of it, 8.4 pixels.
        spots[i] = {(i % 2 == 0 ? kSway : -kSway) * narrowing, std::lerp(top, bottom, down)};
    }
    return spots;
}

Node standForIceCream(Node parent, float height, float scale, EatingMotion& eating) {
    groundShadow(parent, 380).at(0, -0.5f);
    const Node stem = parent.child("stem").order(1);
    parent.sprite("stand", "icecream/decoration/stand").order(10);

    const Node dish = stem.child("dish").at(0, height).scale(scale).masked(Masking::Outside);
    ticklish(dish, {280, 700}, {0, 100});
    // Both clips are played on the dish but turn the stem beneath it, so the ice cream leans about
    // the foot of the stand. The names are stored in `eating` and must stay the ones the clips are
    // registered under.
    eating.small_cones_anim = "small cone";
    eating.large_cones_anim = "large cone";
    eating.biteObj = dish.animate(eating.small_cones_anim, sway(stem, 1.4f, 3))
                         .animate(eating.large_cones_anim, sway(stem, 0.8f, 4.5f));
    return dish;
}

}  // namespace pipkin

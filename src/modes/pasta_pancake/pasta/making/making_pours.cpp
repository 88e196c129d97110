#include "core/props/props.h"
#include "modes/pasta_pancake/pasta/effects.h"
#include "modes/pasta_pancake/pasta/making/making_parts.h"
#include "modes/pasta_pancake/pasta/steps.h"

namespace pipkin::Pasta::making {
namespace {

/// Where the water jug waits, out of sight to the right, until the oil is in.
constexpr Vec2 kJugWaiting{15, -2.3f};
/// How far the oil bottle tips, and when in its pour the beater and the jug come in: after the oil has filled.
constexpr float kOilTilt = 125, kJugTilt = 80;
constexpr float kOilPourSeconds = 3.4f;

}  // namespace

void addOil(Kitchen& kitchen) {
    counterItem(kitchen, kitchen.world,
                {"OilBottle", "pasta/making/oil_bottle", "pasta/say_making_oil", {6.5f, -2.1f}, 150, 1.6f});

    // The oil shines on the dough's makings as the stream stays over it.
    const Node glaze = bowlContent(kitchen, kitchen.bowl, "OilGlaze", "pasta/making/oil_glaze", kOilOrder);
    catcher(glaze.at(0, 0.55f).alpha(0), {400, 150});
    glaze.with<eventCall1>();

    const Node pour = kitchen.bowl.child("OilPour").at(1.6f, 3.0f);
    const Node tipping = pour.child("OilBottlePour");
    const Node picture = tipping.sprite("bottle", "pasta/making/oil_bottle").order(kToolOrder);
    const Node stream =
        tipping.sprite("OilStream", "common/pour/stream").at(-1.31f, -1.5f).size({50, 130}).tint(rgb(0xFFC93C));
    catcher(stream.order(kToolOrder).tag("OilStream"), {50, 130});
    auto& events = pour.add<eventCall1>();
    pour.animate(Clip{kOilPourSeconds}
                     .on(picture)
                     .rotate({{0, 0}, {0.5f, kOilTilt}})
                     .on(stream)
                     .active({{0, false}, {0.5f, true}})
                     .sound(0.5f, "pasta/making_oil")
                     .event(kOilPourSeconds, events, &eventCall1::ChangeItem_inGameAd)
                     .event(kOilPourSeconds, kitchen.cook, &Onlooker::cheer));
    kitchen.scene.useableItems.push_back(pour.inactive());
}

void addWater(Kitchen& kitchen) {
    const Node holder = kitchen.world.child("WaterJugHolder").at(kJugWaiting).inactive();
    kitchen.scene.waterObj = holder;
    counterItem(kitchen, holder, {"WaterJug", "pasta/making/water_jug", "pasta/say_making_water", {0, 0}, 240, 1.3f});

    // The water fills the bowl around the rest, and shakes as the mixer turns.
    const Node water = kitchen.bowl.child("WaterPour");
    water.add<shake1>().setEnabled(false);
    kitchen.mixture = water;
    const Node pool = bowlContent(kitchen, water, "WaterPool", "pasta/making/water_pool", kWaterOrder);
    catcher(pool.at(0, 0.5f).alpha(0).tag("Ingredient"), {560, 160});

    const Node tipping = water.sprite("WaterJugPour", "pasta/making/water_jug").at(1.9f, 3.0f).order(kToolOrder);
    const Node drops =
        tipping.particles("drops", poured("common/pour/drop", {rgb(0x8FD3FF), rgb(0xBFE6FF)}, {0.6f, 0.9f}));
    tiltToPour(tipping, kJugTilt, drops.at(-1.1f, 0.9f), "pasta/making_water");
    kitchen.scene.useableItems.push_back(water.inactive());
}

}  // namespace pipkin::Pasta::making

#pragma once

#include "modes/pasta_pancake/pancake/pancake_scene.h"
#include "platform/stage.h"

namespace pipkin::pancake_making {

// Drawing orders in and around the bowl, back to front. The bowl's own back and front lie at 10 and 20.
inline constexpr int kCounterShadowOrder = 4, kPlateOrder = 24, kCounterOrder = 25;
/// The milk covers the flour as it rises, and the sugar and the yolks float on it.
inline constexpr int kFlourOrder = 12, kBatterOrder = 13, kSugarOrder = 14, kYolkOrder = 15, kFallingOrder = 16,
                     kWhiskOrder = 18, kPourOrder = 22;

/// What the steps of the making scene are built into.
struct Kitchen {
    PanCakemakingScene& scene;
    /// The counter, in world units.
    Node world;
    /// The bowl: the scene's own object, and the place of what lands in it, in units from its middle.
    Node bowl;
    /// Where the hands carry the ingredients.
    Node dropSpot;
    /// Slides in with the eggs once the flour and the sugar are in.
    Ref<Object> eggsPlate;
    /// Slides in with the eggs plate, and waits its turn.
    Ref<Object> beaterHolder;
    /// The flour, the sugar and the yolks, which the milk wets and the beater whisks away.
    std::vector<Ref<Object>> makings;
    /// The milk in the bowl, which the beater turns into batter.
    Ref<Object> batter;
};

/// An ingredient for the child to carry to the bowl, built as the next step. It is on the counter from the start,
/// but only the step whose turn it is can be lifted and shows its hand (its first child).
Node counterItem(Kitchen& kitchen, Node parent, std::string_view name, Art art, Sound prompt);
/// What an ingredient does once it is in, as the result of the next step: a clip that pours it, then ends the step
/// through `events`.
Node bowlResult(Kitchen& kitchen, std::string_view name);

// Each step adds its item to the scene's `items` and its result to `useableItems`, so they are built in the order of
// play.
void addFlour(Kitchen& kitchen);
/// The sugar's pour ends by bringing in the eggs plate and the beater.
void addSugar(Kitchen& kitchen);
void addEggs(Kitchen& kitchen);
void addMilk(Kitchen& kitchen);
/// The beater, and the smooth batter that it whisks; the whisking ends the scene.
void addBeater(Kitchen& kitchen, Node nextHand);

}  // namespace pipkin::pancake_making

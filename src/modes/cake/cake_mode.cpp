#include "modes/cake/cake_mode.h"

#include "core/hub/scene_order.h"
#include "modes/cake/controller/game_controller.h"
#include "modes/cake/levels/doll/made_doll_cake.h"
#include "modes/cake/levels/fondant/decoration/decorated_cake.h"
#include "modes/cake/levels/fountain/made_fountain_cake.h"
#include "modes/cake/levels/layer/layer_cake.h"

namespace pipkin {
namespace {

// One order, from the hub's card to the cake served at Home and back to the hub, by the order's design. Back from
// Home leaves the mode; Back from a step leads Home.

/// The fondant cake, which the first order makes.
constexpr OrderedScene kFondantOrder[] = {
    {kCakeEntryScene},
    {kCakeHomeScene},
    {"FundateCakePart1", kCakeHomeScene},
    {"FundateCakeSugar", kCakeHomeScene},
    {"FundateCakeMachineMaxing", kCakeHomeScene},
    {"FundateCakeDoughPrePare", kCakeHomeScene},
    {"FundateCakeDoughOnCake", kCakeHomeScene},
    {"FundateCakeDecortionPart", kCakeHomeScene},
    {kCakeHomeScene},
};

/// The doll cake, whose dough is rolled first, then batter mixed and baked, the dome cut and coated, and dressed.
constexpr OrderedScene kDollOrder[] = {
    {kCakeEntryScene},
    {kCakeHomeScene},
    {"DoughPrePareLvl4", kCakeHomeScene},
    {"Flour", kCakeHomeScene},
    {"Oven4", kCakeHomeScene},
    {"CakeCuttingLvl4", kCakeHomeScene},
    {"DecoreLvl4", kCakeHomeScene},
    {kCakeHomeScene},
};
/// The fountain cake: chocolate melted and poured into the fountain, batter mixed and baked, the cake cut and filled,
/// coated and decorated, and sticks dipped in the fountain set on it.
constexpr OrderedScene kFountainOrder[] = {
    {kCakeEntryScene},
    {kCakeHomeScene},
    {"CholateMelting", kCakeHomeScene},
    {"CholateToFontain", kCakeHomeScene},
    {"Flour", kCakeHomeScene},
    {"Oven2", kCakeHomeScene},
    {"CakeCutting2", kCakeHomeScene},
    {"Coating", kCakeHomeScene},
    {"Decorating", kCakeHomeScene},
    {"StickDip", kCakeHomeScene},
    {"DecoratingStickon", kCakeHomeScene},
    {kCakeHomeScene},
};
/// The strawberry cake: strawberries chopped and blended, batter mixed and baked, the cake coated and decorated.
constexpr OrderedScene kStrawberryOrder[] = {
    {kCakeEntryScene},
    {kCakeHomeScene},
    {"strawberryCutting2", kCakeHomeScene},
    {"StrawberryJuicer", kCakeHomeScene},
    {"Flour", kCakeHomeScene},
    {"Oven", kCakeHomeScene},
    {"Coating", kCakeHomeScene},
    {"Decorating", kCakeHomeScene},
    {kCakeHomeScene},
};
/// The new level: pineapple juice poured, the cake baked against the clock, iced and stacked on a stand.
constexpr OrderedScene kPancakeOrder[] = {
    {kCakeEntryScene},
    {kCakeHomeScene},
    {"PineAppleLvl5", kCakeHomeScene},
    {"Ovenlvl5", kCakeHomeScene},
    {"DecorationLvl5", kCakeHomeScene},
    {kCakeHomeScene},
};
constexpr std::span<const OrderedScene> kOtherDesigns[] = {kDollOrder, kFountainOrder, kStrawberryOrder, kPancakeOrder};

}  // namespace

void registerCakeMode() {
    addSceneOrder({"cake", kFondantOrder, kCakeHoldingScene, kOtherDesigns});
    addMadeFondantCake();
    addMadeDollCake();
    addMadeLayerCake();
    addMadeFountainCake();
}

}  // namespace pipkin

#include "modes/cake/cake_mode.h"

#include "core/hub/scene_order.h"
#include "modes/cake/controller/game_controller.h"
#include "modes/cake/levels/fondant/decoration/decorated_cake.h"

namespace pipkin {
namespace {

/// One order of the fondant cake, from the hub's card to the cake served at Home and back to the hub. Back from
/// Home leaves the mode; Back from a step leads Home.
constexpr OrderedScene kCakeOrder[] = {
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

}  // namespace

void registerCakeMode() {
    addSceneOrder({"cake", kCakeOrder, kCakeHoldingScene});
    addMadeFondantCake();
}

}  // namespace pipkin

#include "modes/icecream_donut/icecream_donut_mode.h"

#include "core/hub/scene_order.h"
#include "core/kit/players.h"
#include "modes/icecream_donut/cone/cone_making.h"
#include "modes/icecream_donut/decoration/decoration_bar.h"
#include "modes/icecream_donut/donut/numbered_donuts.h"
#include "modes/icecream_donut/factory/factory_controls.h"
#include "modes/icecream_donut/mixture/mixture.h"
#include "modes/icecream_donut/shop/cashier.h"
#include "modes/icecream_donut/shop/supermarket.h"
#include "monetization/rewards.h"

namespace pipkin {
namespace {

/// One visit from the shop to the last bite. The mode's stage hub, "SelectionScene", is no part of it: each of its
/// cards opens the visit at a later scene, from which it goes on in this order.
constexpr OrderedScene kIceCreamOrder[] = {
    {"Scene1"}, {"IcecreamCashScene"}, {"Scene2"}, {"Scene3"}, {"Scene4"}, {"Scene5"}, {"FinalSceneEating"},
};

/// The frying scene is the burger mode's, in the donut's drawings.
constexpr OrderedScene kDonutOrder[] = {
    {"DonutShoppingScene"},    {"DonutCashScene"},   {"DonutMixtureMakingScene"},
    {"DonutShapeMakingScene"}, {"DonutFryingScene"}, {"DonutDecorationScene"},
};

}  // namespace

void registerIceCreamAndDonutModes() {
    addSceneOrder({"icecream", kIceCreamOrder});
    addSceneOrder({"donut", kDonutOrder});

    BgSoundController::soundStateKnown->connect([](bool on) { Donuts::MainMenuDonut::ss = on; });

    addReward("Icecream_Red_Trolley", &icecreamShopping::selectRedCart);
    addReward("Donut_Red_Trolley", &icecreamShopping::selectRedCart);
    addReward("Icecream_Green_Trolley", &icecreamShopping::selectGreenCart);
    addReward("Donut_Green_Trolley", &icecreamShopping::selectGreenCart);
    addReward<S4bar>("decorationItem_icecream");
    for (const char* key : {"facoryCone_icecream", "facoryCone_flavor", "facoryCone_lines", "facoryCone_coneCream"}) {
        addReward<s5barbtn>(key);
    }
    addReward("stamp_rewarded", &cashGameplayScript::stampBtnFun);
    addReward("waterMelonBowl_icecream", &Scene2::bowlSelected);
    addReward("rabbitBowl_icecream", &Scene2::bowlSelected);
    addReward("rabbitMachine_icecream", &Scene3::select_rabbitMachine);
    addReward("dogMachine_icecream", &Scene3::select_dogMachine);
    addReward("icecreamConeSelection", &Scene3::cone_selection);
    addReward("creamConeSelection", &Scene3::cream_selection);
}

}  // namespace pipkin

/*
 * Registers the burger mode's scene order and ties each reward name to the scene method that
 * applies the reward. The decoration and drink scenes pass these same names when a locked choice
 * is tapped, so a name has to change in both places together.
 */
#include "modes/burger/burger_mode.h"

#include "modes/burger/drink/drink.h"
#include "modes/burger/fries/fries_decoration.h"
#include "modes/burger/fries/potato_cutting.h"
#include "modes/burger/kit/chain.h"
#include "modes/burger/patty/chopping.h"
#include "modes/burger/patty/grinding.h"
#include "modes/burger/patty/pouring.h"
#include "modes/burger/stacking/burger_decoration.h"
#include "monetization/rewards.h"

namespace pipkin {

void registerBurgerMode() {
    addSceneOrder({"burger", burgerChain::kOrder});

    // The burger.
    addReward("choppingKnife_1_burger", &cuttingVegiesScene::knifeOptionFun_1);
    addReward("choppingKnife_2_burger", &cuttingVegiesScene::knifeOptionFun_2);
    // Both grinders share one method, as do both bowls, whereas each knife has its own.
    addReward("grinder_1_burger", &burgerMixtureGrindingScript::selectJug);
    addReward("grinder_2_burger", &burgerMixtureGrindingScript::selectJug);
    addReward("bowl_1_burger", &Grelvane::Scene2::selectBowl);
    addReward("bowl_2_burger", &Grelvane::Scene2::selectBowl);
    // From here on the methods are the ones that a tap calls, so a reward passes through the same
    // checks and number lookup as the tap did.
    addReward("decoration_burger", &Scene22::scrol_btn);
    addReward("sauce_decoration_burger", &Scene22::sauceSelectionBtn);

    // The cold drink.
    addReward("drinkFor_burger", &Grelvane::Scene3::btn_fun);
    addReward("strawForDrink_burger", &Grelvane::Scene3::straw_fun);

    // The fries.
    addReward("knifeForFries_1_potato", &Grelvane::Scene1::knifeOptionFun_1);
    addReward("knifeForFries_2_potato", &Grelvane::Scene1::knifeOptionFun_2);
    addReward("friesDecorationPlate", &Scene13::plateBtnFun);
    addReward("friesDecorationALL", &Scene13::scrol_fun);
}

}  // namespace pipkin

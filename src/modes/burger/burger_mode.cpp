#include "modes/burger/burger_mode.h"

#include "modes/burger/fries_decoration.h"
#include "modes/burger/grinding.h"
#include "modes/burger/potato_cutting.h"
#include "modes/burger/pouring.h"
#include "monetization/rewards.h"

namespace pipkin {

void registerBurgerMode() {
    // The burger.
    addReward("grinder_1_burger", &burgerMixtureGrindingScript::selectGreenJug);
    addReward("grinder_2_burger", &burgerMixtureGrindingScript::selectBlueJug);
    addReward("bowl_1_burger", &Grelvane::Scene2::waterMelonBowlSelected);
    addReward("bowl_2_burger", &Grelvane::Scene2::rabbitBowlSelected);

    // The cold drink.

    // The fries.
    addReward("knifeForFries_1_potato", &Grelvane::Scene1::knifeOptionFun_1);
    addReward("knifeForFries_2_potato", &Grelvane::Scene1::knifeOptionFun_2);
    addReward("friesDecorationPlate", &Scene13::plateBtnFun);
    addReward("friesDecorationALL", &Scene13::scrol_fun);
}

}  // namespace pipkin

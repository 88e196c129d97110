#include "modes/icecream_donut/icecream_donut_mode.h"

#include "modes/icecream_donut/cashier.h"
#include "modes/icecream_donut/supermarket.h"
#include "monetization/rewards.h"

namespace pipkin {

void registerIceCreamAndDonutModes() {
    addReward("Icecream_Red_Trolley", &icecreamShopping::selectRedCart);
    addReward("Donut_Red_Trolley", &icecreamShopping::selectRedCart);
    addReward("Icecream_Green_Trolley", &icecreamShopping::selectGreenCart);
    addReward("Donut_Green_Trolley", &icecreamShopping::selectGreenCart);
    addReward("stamp_rewarded", &cashGameplayScript::stampBtnFun);
}

}  // namespace pipkin

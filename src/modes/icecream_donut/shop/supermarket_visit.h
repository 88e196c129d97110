#pragma once

#include "modes/icecream_donut/shop/supermarket.h"

namespace pipkin {

/// Chooses the supermarket's layout when the scene starts.
class shoppingSceneTest : public Behaviour {
public:
    Ref<Object> variant_A_Def;
    Ref<Object> variant_2_AllInOne;
    Ref<icecreamShopping> icecreamShopping_OBJ;

private:
    void onStarted() override;
};

/// Ends the supermarket when its list is empty, and answers the back buttons of the shop and the checkout.
class Scene1 : public Behaviour {
public:
    /// The first is hidden and the second shown a second after the list has emptied.
    Refs<Object> listofthings;

    void goToBackScene();
    void CLICK_SOUND_FUN();

private:
    void onStarted() override;
    void onUpdate() override;
    Routine complete(Ref<icecreamShopping> shop);

    std::string loadedSceneName;
    bool isAllItemsPicked = false;
};

}  // namespace pipkin

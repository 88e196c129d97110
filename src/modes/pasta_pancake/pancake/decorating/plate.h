#pragma once

#include "core/kit/lists.h"
#include "modes/pasta_pancake/kit/sprite_set.h"
#include "platform/behaviour.h"
#include "platform/graphics.h"
#include "platform/ui.h"

namespace pipkin {

class PanCakesplash;

/// The decoration plate of "14 Decorating": it shows the pancake with the toppings chosen, leads to the fries and
/// slush scenes while those foods are not made, shows them when the child comes back, reveals the three foods to
/// eat when all is ready, and shows Next when all three are eaten.
class PanCakeEnableLoadingScreen : public Behaviour {
public:
    static inline Ref<PanCakeEnableLoadingScreen> instance;

    Ref<Object> myCamera;
    Harlune_Developer::SpriteSet SpriteSet;
    Ref<PanCakesplash> LoadingScreen;
    /// The plate's topping layers, one per category.
    Refs<pipkin::SpriteRenderer> BurgerItems;
    /// The category buttons: entry 0 the base, 1 to 4 the toppings.
    Refs<Button> Items;
    Ref<Object> Fries;
    /// The cups, one per flavour.
    Refs<Object> Slush;
    Ref<Object> FoodMask, FriesMask, SlushMask;
    Ref<Object> CakeHand, FriesHand, SlushHand;
    Ref<Object> Panel, Friessub, ChoclaterSub;
    Ref<Object> next;
    Ref<Object> maskObj_1, maskObj_2, maskObj_3;
    Ref<Object> gridObj;
    int count = 0;

    void enableLoadingScreen(int id);
    void doDecoration(int id);
    void OnAllEated();

private:
    void onStarted() override;
    void onUpdate() override;
    /// Shows the choices kept from before on the layers, and counts those of categories 1 to 4.
    void paintChoices();
    /// Shows all three foods' masks with their hands and colliders, once.
    void revealMeal();
    /// Before the meal, a hand on the way to the side that is still to be made.
    void pointAtSides();
};

}  // namespace pipkin

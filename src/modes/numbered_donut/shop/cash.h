#pragma once

#include "core/props/scene_controller.h"
#include "modes/numbered_donut/chain.h"

namespace pipkin::Donuts {

/// Runs "3 Scene_Cash": the girl walks to the counter, the drawer opens, the three notes are paid into it, the
/// receipt prints and is handed to her, and she leaves.
class Scene_Cash : public NumberedScene {
public:
    Scene_Cash() : NumberedScene(kCash) {}

    static constexpr Vec2 kCounterSpot{-2.42f, 2.72f}, kGoneSpot{6, 2.5f};
    static constexpr float kInvoiceTopY = 2.3f;

    /// Entries 0 to 2, named "Cash1" to "Cash3", are offered in the open drawer.
    Refs<Object> CashArray;
    Ref<Object> Drawer, DrawerBtn;
    /// The hand that points at the drawer's button.
    Ref<Object> HandIndication;
    /// Shown at the counter, with nothing to do.
    Refs<Object> ItemsArray;
    Ref<Object> ShoppingBag1, TaturialObject;
    Ref<SceneController> hintHost;
    /// Where the notes go, then where the receipt goes.
    Ref<Object> drawerTarget, girlTarget;

    void CharacterGirlIn();
    void DrawerButton();
    void CashShow();
    void DrawerOff();
    void GirlOut();

private:
    void onCreated() override;
    void onStarted() override;

    void girlPlays(std::string_view state) const;
    void atCounter();
    bool isGirlLeaving = false;
};

/// The cash scene's bag. `DrawerCall` closes the drawer once the money is in it.
class ShoppingBag_Collider : public Behaviour {
public:
    int count = 0;
    void DrawerCall();
};

/// "Drawer_Collider": takes each note dropped in and, with all three in, calls the bag's `DrawerCall`.
class Drawer_Trigger : public Behaviour {
public:
    Ref<ShoppingBag_Collider> bag;
    int paid = 0;

private:
    void onContact(Collider& other) override;
};

/// "Girl_Collider": the receipt handed over sends the girl home.
class Girl_Trigger : public Behaviour {
private:
    void onContact(Collider& other) override;
};

}  // namespace pipkin::Donuts

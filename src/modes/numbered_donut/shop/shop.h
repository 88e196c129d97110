#pragma once

#include "core/props/scene_controller.h"
#include "modes/numbered_donut/chain.h"
#include "platform/audio.h"

namespace pipkin::Donuts {

/// Runs "2 Scene_Shopping": the view pans to the shelf's left half, where the cart stops for three products, then
/// to its right half for three more, and the cart rolls out.
class Scene_Shopping : public NumberedScene {
public:
    Scene_Shopping() : NumberedScene(kShopping) {}

    static constexpr float kLeftX = -3.2f, kRightX = 3.2f;
    /// Far enough that she and the cart are out of the widest view.
    static constexpr float kOutX = 12;
    static constexpr int kPerHalf = 3;

    /// Entries 0 to 2 stand on the left half of the shelf, 3 to 5 on the right; each is named "Item1" to "Item6".
    Refs<Object> ItemsArray;
    Ref<Object> Cart, Camera;
    /// Carries the hint loop that the products' drags stop while they are held.
    Ref<SceneController> hintHost;
    Sound MainMeniClip;

    void MoveCameraLeft();
    void MoveCameraRight();
    void MoveCartOut();
    void NextButtonIn();

    /// A product has landed in the cart: the next hint, unless the view is about to move.
    void productLanded(int count);

private:
    void onCreated() override;
    void onStarted() override;

    void girlPlays(std::string_view state) const;
    /// Makes products `first` to `first + 2` draggable.
    void offerProducts(int first);
    void setProductsLocked(int first, bool locked) const;
};

/// The trigger at the cart's front, "CartFront": each product tagged "Shopping_Items" that touches it drops in.
class Shopping_Collider : public Behaviour {
public:
    static constexpr std::string_view kTag = "Shopping_Items";
    static constexpr int kSortRaise = 19;

    int count = 0;

private:
    void onStarted() override { count = 0; }
    void onContact(Collider& other) override;
    void landed(Ref<Object> product);
};

}  // namespace pipkin::Donuts

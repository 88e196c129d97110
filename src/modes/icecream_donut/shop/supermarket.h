#pragma once

#include <array>

#include "modes/icecream_donut/kit/drag_scene.h"
#include "platform/per_run.h"
#include "platform/tween.h"

namespace pipkin {

/// Runs the supermarket of both modes: a trolley is chosen, the girl walks in, and the goods on the list are dragged
/// into the trolley, two from each rack.
class icecreamShopping : public DragScene {
public:
    enum class Trolley { Purple, Red, Green };

    struct Rack {
        Ref<Object> picture;
        /// Each has a box collider, a `Drag` and a `TriggerScript`.
        Refs<Object> items;
    };

    /// The anchored heights of the two panels, which take turns at the bottom of the screen. The grid follows the
    /// window's bottom edge; the list stays in the frame, so it hides below the bottom of the tallest window.
    static constexpr float kGridShownY = 166, kGridHiddenY = -320;
    static constexpr float kListShownY = 561.24f, kListHiddenY = 42;
    /// Where the girl stands to shop, under `canvasObject`.
    static constexpr Vec2 kShoppingSpot{711, 70};
    static constexpr float kIconScale = 0.35f;
    static constexpr int kPassedRackOrder = 5, kRackOrder = 65, kGoodsOrder = 67;

    static inline Ref<icecreamShopping> instance;
    /// The customer brings the same trolley to the checkout.
    static inline PerRun<Trolley> chosenTrolley{Trolley::Purple};

    bool isDonutShoppingScene = false;
    /// One rack holds everything. Set with the layout, since the stored switch can change in the middle of a visit.
    bool isAllInOne = false;

    // The shop.
    Ref<Object> shopObject;
    /// What does not scroll with the shop is moved under this.
    Ref<Object> canvasObject;
    Ref<Object> doorObject, woodGrid, bottomWall, CarObject;
    /// Pales the racks that are done with, so that the one in play stands out.
    Ref<SpriteRenderer> highligtedLayer;
    std::array<Rack, 4> racks;
    /// One is hidden at each stop.
    Refs<Object> GadsmeAds;
    Ref<Object> crossObject;

    // The girl and her trolley.
    Ref<Object> characterGirl;
    Ref<Animator> chrAnimator, armAnimator;
    Ref<Object> cartOBJ, defaultCart, redCart, greenCart;
    Refs<Object> cartWheels;
    /// Of the wheels, in degrees a second.
    float speedToMove = 0;
    Ref<ParticleSystem> smallParticles;
    /// Optional buttons that make her walk on the spot.
    Ref<Image> farwordBtn, backBtn;

    // The trolley panel, and the button that brings it back.
    Ref<Object> cartsGrid, cartsGrid_closeBtn, cartIndicatorHand;
    Ref<Canvas> cartsGridCanvas;
    Ref<Object> cart_image;
    Ref<Button> cartGridBtn;
    Ref<SpriteRenderer> selectedCart;

    // The shopping list. An icon's first two children fade with it.
    Ref<Object> itemsToPickGrid;
    Refs<Object> itemsToPick;
    Refs<Object> itemsToRemove;

    Refs<AudioSource> itemPlaceSound;
    Ref<AudioSource> itemWrongSound, buttonAppearSound, panelSwipeSound;
    Ref<AudioSource> footStepSound, cartSound, doorOpenSound, doorCloseSound;

    int totalCartItems = 0;
    bool isGameStarted = false;
    bool isItemPurchased = false;
    bool isRightItemPicked = false;
    /// Set while the shop is busy; `isIgnoreAllDrags` follows it each frame.
    bool isStopDragging = true;
    bool isIgnoreAllDrags = true;
    /// From a stop until the walk to the next rack ends.
    bool isCartItemCompleted = false;

    /// Stores the played key and reports the scene complete.
    void recordCompletion() const;

    // Buttons.
    void selectDefaultCart(Ref<Image> cart) { selectCart(Trolley::Purple, cart); }
    void selectRedCart(Ref<Image> cart) { selectCart(Trolley::Red, cart); }
    void selectGreenCart(Ref<Image> cart) { selectCart(Trolley::Green, cart); }
    void cartGridBtnFun();
    void closeCartGridBtn() { start(closeGrid()); }
    void gridCloseBtn() { start(hideGrid()); }
    void farwordPress() { setWalking(true); }
    void backPress();
    void buttonReleaseFun();
    void enableBtns() { setWalkButtons(true); }
    void nextBtnFun();

    // Shopping.
    void resetCartItems(const std::string& productName) override;
    void moveToNextRack(Ref<Object> itemToRemove);
    void startAnimatedOther(Ref<Object> item) { start(removeTheGridItem(item)); }
    void itemPlaceSoundFun();
    void playItemWrongSoundFun() { itemWrongSound->play(); }
    void playInvokeRepeating() override;
    void ignoreAllDrags();
    void sub_ignoreAllDrags() { isIgnoreAllDrags = false; }
    void removeHighlighLayer();
    void disableForthRackItems() { retireItems(racks.back()); }

    // The walks that follow the stops.
    void Show_In_Game_Ad_after_two_items() { leaveStop(0); }
    void Show_In_Game_Ad_after_four_items() { leaveStop(1); }
    void Show_In_Game_Ad_after_six_items() { leaveStop(2); }
    void resumeRestOfTheGame_afterTwoItems() { start(walkToRack(1)); }
    void resumeRestOfTheGame_afterFourItems() { start(walkToRack(2)); }
    void resumeRestOfTheGame_afterSixItems() { start(walkToRack(3)); }
    void allEigthItemsPicked_AllInOneTest() { start(walkOut()); }
    void showAdWithDelay();

    // What the goods tell the shop.
    bool refusesDrags() const override { return isIgnoreAllDrags || isCartItemCompleted || isNextBtnClicked(); }
    void reportItem(const Object& item, const char* suffix) const override;
    void itemPlaced(Object&) override {}
    bool keepsItemsOnShelves() const override { return true; }
    void itemTookOff() override { isStopDragging = true; }
    void itemCameHome() override;
    void strikeOffList(Object& icon) override { startAnimatedOther(icon); }
    void rightItemDropped(Object& item) override;
    void wrongItemDropped(Object& cross) override;

private:
    void onCreated() override;
    void onStarted() override;
    void onUpdate() override;

    const char* playedKey() const;
    const char* progressionName() const;

    Routine arrive();
    void selectCart(Trolley trolley, Ref<Image> button);
    Routine openGrid();
    Tween slideGrid(float y);
    Routine closeGrid();
    Routine hideGrid();
    Routine moveTheGirlInside();
    void setWalking(bool walking);
    void setWalkButtons(bool on);

    Routine showTheItemsToPick();
    void gridItemsForFirstRack();
    void highlightNextGridItems();
    Routine removeTheGridItem(Ref<Object> item);

    void activateRack(int index);
    void bringRackForward(int index);
    void retireItems(const Rack& rack);
    void stopAt(int nextRack, void (icecreamShopping::*walk)());
    void leaveStop(int stop);
    Routine walkTo(Ref<Object> mover, float x);
    Routine walkToRack(int index);
    Routine walkOut();

    int activeRack = 0;
    bool isFarwordPress = false;
    bool hasWalkedIn = false;
};

}  // namespace pipkin

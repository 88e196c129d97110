#pragma once

#include "modes/icecream_donut/kit/drag_scene.h"

namespace pipkin {

/// Runs the checkout of both modes: five goods are scanned, two notes go into the drawer, the bill is signed and
/// stamped, and the customer leaves with her receipt.
class cashGameplayScript : public DragScene {
public:
    /// The anchored heights of the drawer.
    static constexpr float kDrawerOpenY = -3.2f, kDrawerShutY = 109;
    /// Where the hint's target is moved to once the customer has paid.
    static constexpr Vec2 kCustomerSpot{-704, 124};
    /// The local heights at which the printed strip and the bill come to rest.
    static constexpr float kPrintedY = -16.8f, kBillY = 71;
    /// Where the pen and the stamp wait, out of sight.
    static constexpr float kPenAwayX = 14;
    static constexpr Vec2 kStampAway{-1397, -93};
    /// `ItemsObjPos` holds this many stops more than there are goods.
    static constexpr std::size_t kSpareStops = 3;

    static inline Ref<cashGameplayScript> instance;

    bool isDonutCashScene = false;

    // The belt. Each list loses its first entry as a product goes by.
    Refs<Object> itemsToBuy;
    std::vector<int> itemPrices;
    std::vector<float> ItemsObjPos, ConveryBeltPosPos;
    Ref<Object> itemsObject, lineObj;
    Refs<Object> wheels;
    /// In degrees a second.
    float wheelsSpeed = 0;
    Ref<AudioSource> beltSound;

    // Scanning.
    Ref<Object> scannerBtn, handIndicator;
    Ref<Animator> rayAnimator;
    Ref<Text> machineText, noOfItemsText;
    Ref<ParticleSystem> smallParticles;
    Refs<AudioSource> kidsSound;

    // Paying.
    Ref<AudioSource> yourTotalBillis45Dollars;
    Ref<Object> moneyObject;
    Refs<Object> moneyCollider;
    Ref<Object> cashBox, dummyCashBox;
    Ref<RectClip> CashBoxMask;
    /// The strip that the till prints.
    Ref<Object> small_receipt;
    /// What was placed last.
    Ref<Object> cashPlaceName;

    // Signing.
    Ref<Object> receiptData, myReceipt;
    Ref<Object> penObject, dragPenIndicator;
    /// The ink of the stroke being drawn, and the strokes already on the bill.
    Ref<TrailRenderer> penTrail;
    Refs<Object> strokes;
    Ref<Object> tickForPen, tickIndicator;

    // Stamping.
    Ref<Object> stampsGrid, stampGridIndicator;
    Ref<AudioSource> panelCloseSound;
    /// The stamp itself, and its print.
    Ref<Object> stamp_png, stampPNG;
    Ref<SpriteRenderer> stamp_sprite;
    std::vector<Art> stamps_sprite;
    Ref<ParticleSystem> stampParticles;

    // The customer, and the receipt that she is handed.
    Ref<Object> smallReceipt, smallReceipt_parent;
    Ref<Object> chrCollider, cartAndGridObj;
    Ref<Animator> arms_Anim;
    Ref<AudioSource> giveReceiptToCustomer, thankYouVoice, walkSound;

    // Buttons.
    void scannerBtnFun();
    void tickBtnFun();
    /// The button's name ends in "_" and the stamp's index.
    void stampBtnFun(Ref<Object> OBJ);
    void nextBtnFun();
    void visitBtnClick();

    // Steps, in the order of play.
    void moveTheItemsFarword(float speed) { start(runBelt(speed)); }
    void Show_In_Game_Ad_after_items_buy() { moveTheItemsFarword(1); }
    void resumeRestOfTheGame_afterBuyItems() { moveTheItemsFarword(1); }
    void playSmallParticles();
    void callProcessAfterAd() { start(askForMoney()); }
    void callCloseCashBoxFromOther();
    void showTickForPen();
    void showStampsGrid() { stampsGrid->setActive(true); }
    void sub_fun() { start(offerReceipt()); }
    void armsAnimatorFun() { start(seeCustomerOff()); }

    void playInvokeRepeating() override;
    void removeTheItemIndicatorFromList() override;
    void itemPlaced(Object& item) override;
    void penLifted() override;
    void receiptGiven() override { armsAnimatorFun(); }

private:
    enum class BillState { Unprinted, Printed, Signed, Ticked, Stamped };

    void onCreated() override;
    void onStarted() override;
    void onUpdate() override;

    const char* completeKey() const;
    const char* progressionName() const;
    /// Moves the bill on from the state before `next`. False when it is in any other, so no step runs twice.
    bool advanceBill(BillState next);

    Routine runBelt(float time);
    void updateMachineText();
    Routine askForMoney();
    Routine openCashBox();
    Routine closeCashBox();
    Routine presentBill();
    Routine putPenAway();
    void inkNextStroke();
    Routine animateMyStamp();
    Routine offerReceipt();
    Routine seeCustomerOff();

    bool isMoveWheel = false;
    BillState bill = BillState::Unprinted;
};

/// A product on the belt, which jumps into the bag once it is scanned.
class cashSceneItems : public Behaviour {
public:
    /// The anchored x at which a product lands is drawn from this range.
    static constexpr int kBagLeft = 1392, kBagRight = 1500;
    static constexpr int kInBagOrder = 72;

    /// The inside of the bag.
    Ref<Object> parentObject;
    Ref<SpriteRenderer> item, tag_spr;
    Ref<CanvasGroup> tagPrice;
    /// Only its y is used.
    Vec2 targetPosition{0};
    Vec2 targetScale{1};

    void changeParent();
    void moveToTargetPosition() { start(jumpIntoBag()); }
    void changeSortingLayer();

private:
    Routine jumpIntoBag();
};

}  // namespace pipkin

#pragma once

#include <string>
#include <vector>

#include "core/kit/lists.h"
#include "modes/cake/steps/step_kit.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/graphics.h"
#include "platform/particles.h"

namespace pipkin {

/// Where the knife stands over one piece before it chops, and the height its edge comes down to.
struct knifeCuttingPosition {
    Vec2 knifeTopPosition{0};
    float knifeCutPoint = 0;
};

/// Where a piece, or its leaf, hops to before its cut.
struct PiecePlace {
    Vec2 position{0};
    Vec2 scale{1};
};

/// What both ways of chopping a strawberry share: the pieces and the knife over them, the chop button that chops
/// for as long as it is held, the choice of knife, and the board that leaves at the end. The chop button's image
/// catching touches means it is ready for a press: a release switches that off until the cut under way is done.
class StrawberryKnife : public CakeStep {
public:
    /// In cutting order, each with a rigid body that wakes at its cut.
    Refs<Object> strawberryPieces;
    Ref<SpriteRenderer> knifeObj;
    /// One per cut, in cutting order.
    std::vector<knifeCuttingPosition> knifePositions;
    /// Where the knife rests, before it comes and when it has done.
    Vec2 KnifeInitialPosition{0};
    Ref<Object> choppingBtn;
    Ref<SpriteRenderer> knifeOptionsBtn;
    /// The two knives to choose from, and their pictures.
    std::vector<Ref<Animator>> knifeBtns;
    std::vector<Art> knifesOptionSprites;
    Ref<Object> leavesObj;
    Ref<ParticleSystem> cutPartice;
    Sound NifeChop, Strabaryswip;
    Ref<Object> CuttingPad;
    /// What a piece flies into once cut, so that it stays behind when the board leaves.
    Ref<Object> thrownParent;
    std::string ScaneName;

    /// The knife's place among the pieces in drawing order: it starts over them all and sinks one per cut.
    int sliceIndex = 0;
    /// Pieces cut so far.
    int currentSliceIndex = 0;
    /// Each cut throws the next piece a little harder.
    float forceIndex = 0;
    /// The end has begun.
    bool CanknifeBackl = false;

    /// Where the knife steps aside to when pressed with nothing left to cut.
    static constexpr Vec2 kKnifeAside{-83, 77};
    /// Where the board leaves to.
    static constexpr Vec2 kBoardAway{1717, 156};

    void choppingBtnFun_OnMouseDown();
    void choppingBtnFun_OnMouseUp();
    /// Opens the knife choice in place of the chop button.
    void knifeOptionsButton();
    void knifeOption_1_Fun() { chooseKnife(0); }
    void knifeOption_2_Fun() { chooseKnife(1); }

    int pieces() const { return int(strawberryPieces.size()); }
    bool allCut() const { return currentSliceIndex >= pieces(); }
    /// Whether a press of the chop button would chop now.
    bool chopReady() const;

protected:
    void begin() override;
    /// What a press does before it chops.
    virtual void beforeChop() {}
    /// The knife's stroke over the next piece, and what follows the cut.
    virtual Routine stroke() = 0;
    /// How long the knife takes to step aside when there is nothing left to cut.
    virtual float asideSeconds() const = 0;
    /// Whatever the knife choice adds to bringing the knife back.
    virtual void knifeChosen() {}
    /// The knife's way back up after a choice of knife, and how long it takes.
    virtual float knifeReturnSeconds() const { return 0.25f; }
    /// The end, once: the knife goes home and the board leaves.
    virtual void knifeBack() = 0;

    void setReady(bool ready) const;
    /// After a cut: a button still held chops again at once; a released one is ready for the next press.
    void chopAgainIfHeld();
    void playFlying() const;
    /// The cut's juice, where the knife comes down.
    void splash() const;
    /// Wakes the body of a piece that has been cut and throws it.
    void throwOff(const Ref<Object>& piece, Vec2 impulse) const;
    /// The knife's top position for the next cut, or for the last once all are cut.
    Vec2 knifeTop(int cut) const;
    /// Puts the knife among the pieces at `sliceIndex`.
    void orderKnife() const;
    /// The knife down over the next piece, and the chop button offered.
    void bringKnife(float seconds, Action arrived);
    /// Sends the board off and then goes on to the next scene.
    void sendBoard(Ease ease, bool throughAd);

private:
    void chooseKnife(int knife);
    void offerKnives(bool on) const;

    int knifeBaseOrder_ = 0;
};

/// The strawberry's chopping as the cake levels play it: each piece, with its leaf, hops into place before its cut;
/// the piece flies off one way and the leaf the other. A tutorial shows how the first time, and again after two
/// seconds without a touch. It reports its start whenever the knife is ready, and its end.
class strawberryChoppingRef : public StrawberryKnife {
public:
    Refs<Object> LeafPieces;
    std::vector<PiecePlace> PiecessPosition, LeafPosition;
    /// The end goes through the ad protocol.
    bool CanIner = true;
    Ref<Object> TotorialHolds, TotorialHolds2;
    /// Shows the knife's chop; it moves `KnifePostion`, which goes back to its place when the tutorial ends.
    Ref<Animator> Knifenim;
    Ref<Object> KnifePostion;
    Vec2 KnifeInitialPositionToturial{0};

    bool IsToturial = false;
    float inactivityTime = 0;
    bool isInactive = false;
    static constexpr float inactivityThreshold = 2.0f;

    /// The knife comes over the first piece.
    void disbaleKnifeStart();
    /// The board leaves; called by name after the knife has gone home.
    void MoveCuttingBoard();

protected:
    void begin() override;
    void onUpdate() override;
    void beforeChop() override;
    Routine stroke() override;
    float asideSeconds() const override { return 0.17f; }
    void knifeChosen() override;
    void knifeBack() override;

private:
    /// The current piece and its leaf hop into place.
    void pieceIntoPlace();
    void cutPiece();
    void knifeUp();
    void showTutorial(bool all);
    void endTutorial();
};

/// The plainer chopping: the pieces lie in place and are cut from the last to the first, with no leaves to throw,
/// no tutorial and no reports; the knife comes only once one has been chosen.
class strawberryChopping : public StrawberryKnife {
public:
    /// The knife choice, shown when it starts.
    Ref<Object> TopBtns;

    /// Where the leaves are swept to before the end.
    static constexpr float kLeavesAway = -585;

    void MoveCuttingBoard();

protected:
    void begin() override;
    Routine stroke() override;
    float asideSeconds() const override { return 0.25f; }
    float knifeReturnSeconds() const override { return 0.5f; }
    void knifeBack() override;
};

}  // namespace pipkin

#pragma once

#include "modes/burger/kit/controller.h"
#include "modes/burger/kit/knife_picker.h"

namespace pipkin {

/// Runs the chopping scene: first the onion, then the meat.
class choppingGameplay : public BurgerController {
public:
    static inline Ref<choppingGameplay> instance;

    Ref<Image> transitionLayer;
    Ref<Object> onionPart, meatPart;
    Ref<Button> knifesBtn;
    /// The knife grid has closed once.
    bool isGameStarted = false;

    choppingGameplay() : BurgerController(burgerChain::kChopping) {}

    void nextBtnFun() override;
    void goToBackScene() override;
    void startTheMeatPart();
    void finishTheMeatPart();

private:
    void onCreated() override;
    Routine fadeToTheMeat();
};

/// One part of the chopping scene: each press of the cut button takes a piece off, which jumps onto the plate;
/// held down, the knife goes on cutting.
class cuttingVegiesScene : public Behaviour {
public:
    /// The onion's, which is where knives are chosen.
    static inline Ref<cuttingVegiesScene> instance;

    static constexpr Vec2 kBoardAt{-87, 207};
    static constexpr float kBoardZoom = 1.5f;
    /// High enough that the tip of the blade, which points down, clears the food.
    static constexpr float kKnifeRaisedY = 150;

    struct Cut {
        Vec2 knifePosition;
        /// Inactive until it is cut. Its first child has its particles.
        Ref<SpriteRenderer> piece;
        /// A hidden twin of the piece, lying where and how it will land.
        Ref<SpriteRenderer> placedPosition;
        /// Grows over the part of the food that the piece was.
        Ref<Object> maskImage;
    };

    bool isCuttingMeat = false;
    std::vector<Cut> cuts;
    /// The next cut.
    int indexPos = 0;

    Ref<Object> gameplayOBJ, myKnife, onionPiecesParent;
    Ref<SpriteRenderer> knifeImage;
    Ref<KnifePicker> knives;
    Ref<Image> cuttingBtn;
    Ref<Object> tapOnKnifeIndicator;
    Ref<SpriteRenderer> plateImage;
    Art plateSprite_1, plateSprite_2;
    Ref<AudioSource> cutSound;
    Refs<AudioSource> completionSounds;
    Ref<Object> completionParticles;

    void defaultKnifeOption() { chooseKnife(Knife::Blue, "Blue_knife_Selected"); }
    void knifeOptionFun_1(Ref<Object> button);
    void knifeOptionFun_2(Ref<Object> button);
    void knifeSelectionBtnFun();
    /// Closes the grid and keeps the knife, or takes the free one if there is none yet.
    void keepKnife();
    void pressBtn();
    void releaseBtnFun();
    void plateOptionFun_1() { plateImage->sprite = plateSprite_1; }
    void plateOptionFun_2() { plateImage->sprite = plateSprite_2; }

private:
    void onCreated() override;
    void onStarted() override;

    Routine zoomInAndOfferKnives();
    void chooseKnife(Knife knife, std::string_view word);
    Routine closeKnifeGrid();
    void showCutButton(bool shown);

    bool allCut() const { return indexPos >= std::ssize(cuts); }
    void cuttingTick();
    Routine cutOff(Cut cut);
    void sendToThePlate(const Cut& cut);
    void stopCutting();
    void raiseKnife(float x);
    Routine finishPart();

    bool cutInFlight_ = false;
    bool finished_ = false;
};

}  // namespace pipkin

#pragma once

#include "core/props/scene_controller.h"
#include "modes/icecream_donut/decoration/eating.h"
#include "platform/tween.h"

namespace pipkin {

/// Runs the decoration scene of the ice-cream and donut modes: the categories in their order, the tick, and the way
/// to the first bite.
class Scene4 : public SceneController {
public:
    static inline Ref<Scene4> instance;

    /// The entries of `listofthings`. The eat button hides the first, second and fourth and shows the third.
    enum Slot { EatButton, Categories, EatingExtras, ItemBars, Cone, Cream, SlotCount };

    bool isDonutDecorationScene = false;
    Refs<Object> listofthings;

    // The ice cream from the cone machine, by the indices chosen there.
    Refs<Object> myCones;
    std::vector<Art> myCreams;
    Ref<SpriteRenderer> cream_image;
    Ref<Object> icecreamObject;

    /// The categories that are still to be done; the first one pulses.
    Refs<Object> selectionBtns;
    Ref<Object> firstIndicator;
    Ref<Object> bigScrollerObject, bigScroller;
    Refs<Object> myDecorationScrollers;
    Ref<Canvas> myMainCanvas;
    Ref<Object> globalNextBtnClick;

    Ref<Object> tapToEatIndicator, tapToEatBtn;
    Ref<Object> biteobj;
    EatingMotion eating;
    Ref<AudioSource> eatingSound, taptoEatSound;

    void decoBtnClicked();
    void icecreamObjTo_Center();
    void showFirstIndicator() { firstIndicator->setActive(true); }
    void killTweenOfEnableBtn();
    /// Moves on to the next category, once for each bar.
    void nextBtnToScale();

    void globaleTickBtnFun();
    void taptoeatbtn_fun();
    void eatBtnFun();
    void letsCallTheSound();
    void letsStopTheSound() { cancelInvoke(&Scene4::taptoEatSoundFun); }
    void disableEatingSound() { eatingSound->setVolume(0); }
    void disableEndingParticles() { eating.disableEndingParticles(); }

    void nextBtnFun();
    void goToBackScene();

private:
    void onCreated() override;
    void onStarted() override;
    void showChosenIceCream();
    Tween slideDishTo(float x, float time);
    Routine serve();
    void taptoEatSoundFun() { taptoEatSound->play(); }

    bool decorated_ = false;
};

}  // namespace pipkin

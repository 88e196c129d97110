#pragma once

#include "core/props/scene_controller.h"
#include "platform/tween.h"

namespace pipkin {

/// Runs the ice-cream factory: moves the view from station to station, and shows each machine's button on arrival.
class Scene5 : public SceneController {
public:
    /// Where the whole factory lies on the canvas, and how many pixels one of its lengths covers.
    struct View {
        Vec2 position;
        float scale;
    };
    static constexpr float kCloseUp = 280.83f;
    static constexpr View kOverview{{100, 0}, 150};

    static inline Ref<Scene5> instance;

    /// The whole factory. Without it the view stays where it is.
    Ref<Object> mainObject;
    Ref<Object> flavourBtn, flavourBtn_hand;
    Ref<Object> creamBtn, creamBtn_hand;
    Ref<Object> nutsFillingBtn, nutsFillingBtn_hand;
    Ref<Object> topCreamIndicator;
    Ref<Animator> plateAnim;

    // The stations, in the order of the ride.
    void scaleTheFactory();
    void creamFilling();
    void nutsFilling();
    void creamSelectionFun();
    void decoration_1_Fun();
    void decoration_2_Fun();
    void coneInPlateFun();
    void goToDefPos();

    /// What the hop onto the plate reports as the scene's end begins.
    void reportFinished();
    void nextBtnFun();
    void goToBackScene();

private:
    void onCreated() override;
    void onStarted() override;
    Tween moveView(View view, float time, Ease ease = Ease::Linear);
};

/// Hands the ice cream from the conveyor to the drums that carry it.
class icecreamFactoryScene : public Behaviour {
public:
    static inline Ref<icecreamFactoryScene> instance;

    Ref<Object> mainIcecreamOBJ;
    Ref<Object> bottomCreamDrumOBJ, coolingDrumOBJ;

    void changeMainObjToBottomDrun();
    void changeMainObjToCoolingDrum() { mainIcecreamOBJ->setParent(coolingDrumOBJ); }

private:
    void onCreated() override;
};

}  // namespace pipkin

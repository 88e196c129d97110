#pragma once

#include "core/props/scene_controller.h"

namespace pipkin {

/// The counters of the donut scenes, which last for the whole run.
struct GameManager1 {
    /// In the shape scene: -1 at first, then the dough's stage while it is rolled, then the current mold's number.
    int Counter = 0;
    /// The shape scene's finished steps: the rolling, and each donut on the tray.
    int ShapeSceneCounter = 0;
    /// Set to 0 when the numbered game's cash desk opens; nothing reads them.
    int CashSum = 0, CashRNum = 0;

    static GameManager1& Instance();
};

namespace Donuts {

/// Runs the donut shape scene: the dough is rolled flat, and six rings are cut from it and set on the tray.
class Scene_Shape : public SceneController {
public:
    static inline Ref<Scene_Shape> instance;

    static constexpr std::string_view kModeWord = "Donut_Mode", kSceneWord = "Shape_Making_Scene";
    static constexpr int kDoughStages = 4, kMolds = 6, kVoices = 25;
    /// Local positions at which the tools wait, as the landscape table has them.
    static constexpr Vec2 kPinRest{-0.07f, 4.82f}, kCutterRest{5.84f, 2.01f};
    static constexpr std::string_view kDoneKey = "isDonutmakingSceneComplete";
    /// The anchored y at which Next is shown.
    static constexpr float kNextY = -82.5f;

    /// The unrolled dough, and its stages.
    Ref<Object> mainRoti;
    Refs<Object> RotiArray;
    /// The rolling pin, its hint, and the board that it is rolled over.
    Ref<Object> Belna, belnaIndicator, Tray;
    Ref<Object> trayParent;
    /// For each mold: its donut's place on the tray, and the hole that it leaves.
    Refs<Object> Positions, DonutMaskArray;
    /// Where each item of the hint list must go. The first is the hint's target.
    Refs<Object> indicatorTargetPositions;
    Ref<AudioSource> cutterPrompt, donutPrompt;
    Ref<ParticleSystem> belnaCompleteParticles, trayParticles;
    Refs<AudioSource> kidsSound;
    /// The numbered scenes' home button.
    Ref<Object> Home;
    Vec2 pinRest = kPinRest, cutterRest = kCutterRest;
    /// Where the pin flies off to, in the world, once the dough is flat: above the tallest view.
    Vec2 pinAway{0, 10};
    /// The stored key that shows Next at once on a later visit.
    std::string doneKey{kDoneKey};
    /// The scene that the finished tray leads to, loaded by its name. When empty, the scene goes on along its mode's
    /// road, through the loading scene.
    std::string leadsTo;

    Scene_Shape();

    /// The name of the mold that is to be cut, or carried to the tray.
    static std::string currentMold();

    // The steps, which `Shape_Collider` sets off.
    void rollTheDough();
    void cutDonut(Object& cutter, Object& mold);
    void placeDonut(Object& donut);

    void nextBtnFun();
    void goToBackScene();
    void NextButton();
    void AutoNextCall();
    void LoadNextScene();
    void HomeButton();
    void HomeButton1();

    void removeTheItemIndicatorFromList() override;

private:
    void onCreated() override;
    void onStarted() override;
    void onUpdate() override;

    void BelnaIn();
    void offerThePin();
    Routine swapPinForCutter();
    Routine turnTheCutter(Ref<Object> cutter, Ref<Object> mold);
    void offerTheDonut(Object& mold);
    /// Marks the next mold and hands the child the cutter.
    void DotShow();
    void NextCome();
    void VoiceSounds();
};

/// On the pin, the cutter and the tray. Tells the scene of the contacts that count, which it knows by the two names.
class Shape_Collider : public Behaviour {
    void onContact(Collider& other) override;
    void reportToFunnel(const Object& touched) const;
};

}  // namespace Donuts
}  // namespace pipkin

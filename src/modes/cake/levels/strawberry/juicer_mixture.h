#pragma once

#include <string>
#include <vector>

#include "modes/cake/steps/step_kit.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/collider.h"
#include "platform/particles.h"

namespace pipkin {

/// The strawberry juicer: the jug slides in, its cap is tapped open, strawberries drop from a pair of hands while
/// the child holds them until eleven are in the jug, milk and sugar pour in, the cap goes on, and the juicer blends
/// it all red before it leaves for the next scene. Each phase's button or target is taken away once used, so each
/// phase runs once.
class strawberryMixture : public CakeStep {
public:
    /// The first live juicer; once its scene is gone a new one takes its place.
    static inline Ref<strawberryMixture> instance;

    /// Anchored x from which the panel slides in, and to which it leaves.
    static constexpr float kOffScreenX = 1779;
    /// The dropping ends once more than this many strawberries are in the jug.
    static constexpr int kEnough = 10;
    /// Local y, under `strawberryParent`, at which a new strawberry appears.
    static constexpr float kDropHeight = 2311;
    /// The collision layer to which half of the strawberries move.
    static constexpr int kSecondLayer = 6;

    /// The juicer panel and its anchored working place.
    Ref<Object> Juicer;
    Vec2 JuicerInitialValue{0};
    /// The cap's button and hint, and the cap flying off.
    Ref<Button> CapOpenBtn;
    Ref<Object> CapIndicator;
    Ref<Animator> CapAnim;
    /// The hands holding strawberries, and their anchored rest and working places.
    Ref<Object> StrawberryHoldsHands;
    Vec2 HandInitialPostion{0}, HandsTargetPosition{0};
    /// Held down, it drops strawberries; the hint on it.
    Ref<Button> strawberryFallingBtn;
    Ref<Object> Indicator;
    /// The names of the strawberry templates, and where the dropped ones go.
    std::vector<std::string> strawberryPieces;
    Ref<Object> strawberryParent;
    /// Strawberries counted inside the jug.
    int strawberryCount = 0;
    /// Local x at which new strawberries appear, set by the hands' drag.
    float xValueOfStarbry = 0;

    /// Where the milk bottle and the sugar jar stand on the worktop, and the height over the jug to which each is
    /// lifted to pour; local positions.
    Vec2 milkHome{0}, sugarHome{0};
    float toolsOverY = 0;
    /// The milk bottle, its button and hint, its stream and its pouring loop.
    Ref<Object> milkObj;
    Ref<Button> milkButton;
    Ref<Object> IndicatorMalik;
    Ref<ParticleSystem> milkParticles;
    Ref<AudioSource> MalikDropClip;
    /// The sugar jar likewise.
    Ref<Object> sugarObj;
    Ref<Button> sugarButton;
    Ref<Object> IndicatorSuger;
    Ref<ParticleSystem> sugarParticles;
    Ref<AudioSource> SurgerDropClip;

    /// The milk in the jug once it has risen; the mask and the milk that rises inside it.
    Ref<Object> whiteLayerMilk;
    Ref<Object> spriteMaskMilk, visibleInsideMaskLayer;
    /// The strawberries in the jug, a canvas group; the same, which shakes; the pieces that shrink while juicing.
    Ref<Object> cuttingFruitsObj, cuttingFruitsObjRect, cuttingFruitsObj2;
    Ref<Object> jugCap;
    /// The juicer's start button and its hint.
    Ref<Button> JugButton;
    Ref<Object> MachineIndi;
    /// The shaking jug, the swirl and its picture, and the red juice.
    Ref<Animator> jugShakingAnim, mixingLayerAnim;
    Ref<Object> mixingLayerAnim_sprite, redLayer;
    Ref<AudioSource> JusiceShakeClip;
    Sound StrabryDropClip, ToolFinishClip;
    Ref<ParticleSystem> FinishParticele;
    std::string SceneName;

    // Bound to the scene's buttons and the hands' drag.
    void CapOpenFun();
    void strawberryFallingBtn_Press();
    void strawberryFallingBtn_Release();
    void milkBtnFun();
    void sugarButtonFun();
    void jugButtonFun();

    // Run by name.
    void instantiateStrawberries();
    void MoveJusiceEnd();
    void LoadNextScene();

    /// Whether the strawberries are dropping still.
    bool dropping() const { return !enough_; }

private:
    void onCreated() override;

    void showCapButton();
    void enoughStrawberries();
    Routine bringTheMilk();
    Routine pourTheMilk();
    Routine riseTheMilk();
    Routine bringTheSugar();
    Routine pourTheSugar();
    Routine closeTheJug();
    Routine blend();
    void endOfBlending();

    bool enough_ = false;
};

/// The jug's inside, a 2D trigger: every strawberry that comes into it counts.
class colliderScript : public Behaviour {
public:
    static constexpr std::string_view kStrawberryTag = "strawberryPieces";

private:
    void onContact(Collider& other) override;
};

/// The hands' drag: they follow the finger sideways, between two limits, and the strawberries drop below them.
class OnDragScripts : public Behaviour {
public:
    static constexpr float kLeftmost = -200, kRightmost = 350;

    Ref<Object> StrawberryHoldsHands;
    Ref<strawberryMixture> strawberry;

    void OnDrag();

private:
    void onPress() override;
    void onDrag() override { OnDrag(); }

    /// The finger's x in the last frame, in the hands' parent's space.
    float lastPointer_ = 0;
};

}  // namespace pipkin

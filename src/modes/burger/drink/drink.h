#pragma once

#include "core/kit/lists.h"
#include "modes/burger/kit/controller.h"
#include "platform/per_run.h"

namespace pipkin {

/// Marks a drink machine whose drink has lines in it.
class isRewardedDrink : public Component {};

namespace Grelvane {

/// Runs the drink-making scene: a machine slides behind the glass and fills it, and a straw is chosen.
class Scene3 : public BurgerController {
public:
    static inline Ref<Scene3> instance;
    // What the drinking scene is served.
    static inline PerRun<Art> juice_sp;
    static inline PerRun<int> strawIndex{0};
    static inline PerRun<bool> isLinesInDrink{false};

    /// The slot behind the glass, and its anchored x.
    static constexpr int kCentre = 2;
    static constexpr float kCentreX = 300;

    struct Machine {
        /// Named "btn_" and the slot it stands in.
        Ref<Button> button;
        Ref<ParticleSystem> pour;
        Art drink;
    };
    /// In slot order.
    std::vector<Machine> machine_objects;

    struct {
        Ref<SpriteRenderer> drink;
        /// Has the parameters "startJuice" and "reverseTheJuice".
        Ref<Animator> drinkAnimator;
        /// Shown once a straw is chosen.
        Ref<Object> doneBtn;
        /// Marks the first centre machine until another takes its place.
        Ref<SpriteRenderer> twinkle;
    } listofthings;
    Ref<Object> linesInDrink;
    Refs<Object> straws;
    Ref<Object> strawParticles;
    Refs<AudioSource> particlesSound;
    /// The hands: on the machines, on them again after a tap that poured nothing, on the straws, on the done button.
    Ref<Object> firstIndicator, machineHand, strawHand, doneHand;

    Scene3() : BurgerController(burgerChain::kDrinkMaking) {}

    void btn_fun(Ref<Object> button);
    void straw_fun(Ref<Object> button);
    /// The pour has ended.
    void enableAllBtns();
    void onCue(Cue cue) override;

private:
    void onCreated() override;
    void onStarted() override;
    void onUpdate() override;

    void getmachinePositions();
    Routine bringInTheMachines();
    void showFirstIndicator() { firstIndicator->setActive(!isDrinkClicked); }
    void disableIndicator() { firstIndicator->setActive(false); }
    void setMachinesEnabled(bool on);
    void disableAllDrinkBtns() { setMachinesEnabled(false); }
    void disableAllStraws() { each::setActive(straws, false); }
    void slideToTheCentre(int slot);
    void toggleGlass();
    void wait_btn();
    void wait_btn_reverse();
    void removeTheLines();
    void celebrate();

    std::vector<Vec2> drinkingMachinesPos;
    bool isJuiceFilled = false;
    bool isDrinkClicked = false;
    bool hasChosenDrink_ = false;
    bool pouring_ = false;
    /// Bought with a video while another machine was at work, and next to pour.
    Ref<Object> waitingMachine_;
    /// The indices last read from a machine's and a straw's name.
    int val = 0, strawValor = 0;
};

/// Runs the drinking scene, in which the drink that was made is sipped away.
class Scene31 : public BurgerController {
public:
    struct {
        Ref<Animator> drinking;
        Ref<Object> secondNext;
        /// Keeps the drink it was built with when none has been poured.
        Ref<SpriteRenderer> drink;
    } listofthings;
    Refs<Object> straws;
    Ref<Animator> lipAnimation;
    Ref<Object> liningInLiquid;
    Ref<AudioSource> drinkingSound;

    Scene31() : BurgerController(burgerChain::kDrinking) {}

    void animetrue_fun();
    void animefalse_fun();
    void disableLipAnimation() { lipAnimation->setEnabled(false); }
    void onCue(Cue cue) override;

private:
    void onCreated() override;
    void onStarted() override;
};

}  // namespace Grelvane
}  // namespace pipkin

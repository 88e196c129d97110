#pragma once

#include <array>

#include "modes/icecream_donut/kit/drag_scene.h"
#include "platform/per_run.h"

namespace pipkin {

/// Runs the cone machine: a machine is chosen and the mixture poured in, then a cone and a flavour are picked from
/// cards, and the handle fills the one with the other.
class Scene3 : public DragScene {
public:
    /// The places of `listofthings`. A hint's place may stay empty.
    enum Slot {
        ConePanel,
        CreamPanel,
        Cone,
        Cream,
        ConeButton,
        CreamButton,
        OnSwitch,
        RunningState,
        Handle,
        HandleLever,
        ConeButtonHint = 11,
        CreamButtonHint,
        SwitchHint,
        HandleHint,
        CreamPreview = 16,
        ConeChosen,
        CreamChosen,
        SlotCount
    };

    static constexpr float kFillingSeconds = 7;

    static inline Ref<Scene3> instance;
    /// The cone and the cream that were chosen last, for the decoration scene.
    static inline PerRun<std::array<Art, 2>> arrofsp;

    std::array<Ref<Object>, SlotCount> listofthings;
    /// Shifted aside while the grid is open.
    Ref<Object> Bg_main_Obj, conesPanel, creamspanel;
    Ref<Canvas> mainCanvas;
    Ref<Object> handIndicators;

    // The bowl of mixture. `bowl_obj` is dragged, and holds the three bowls it may be.
    Ref<Object> bowl_obj, bowl_obj_indicator;
    Ref<Object> gameplay_defBowl, gameplay_waterMelonBowl, gameplay_rabbitBowl;
    Art defaultBowlIndi, waterMelonBowlIndi, rabbitBowlIndi;
    Ref<SpriteRenderer> indicatorSprite;

    // The machines and their grid.
    Ref<Object> defaultMachine, rabbitMachine, dogMachine;
    /// The tank and fittings that every machine shares; inactive until one has appeared.
    Ref<Object> upSprite;
    Ref<Object> icecreamMachineGrid, gridCloseBtn, firstIndicator;
    Ref<Animator> machineGrid;
    Ref<Object> selectedMachineBtn;
    Ref<SpriteRenderer> selectedMachine;
    std::array<Art, 3> machines_png;
    Ref<ParticleSystem> smallParticles;

    // The cards, named "<kind>_<index>". The lists go by that index.
    Ref<Object> PanelConeClick, PanelCreamClick;
    /// A card's background: plain, and chosen.
    Art sp1, sp2;
    std::vector<Art> listofcone, listofcream;
    Refs<Object> myCones, myCones_ticks, creamConeParticles, creamConeParticles_tick;
    Ref<Object> coneHnad, creamHand, tapToSelectObj, coneIndicator, creamSelectIndicator;
    Refs<AudioSource> kidsSound;
    Ref<ParticleSystem> coneAndCreamSelectionPar;

    // The filling.
    Ref<Object> handleIndicator, machineHandleBtn;
    Ref<Animator> icecreamAnimator;
    Ref<SpriteRenderer> creamFilling, churnedMixture;
    /// The colour of each cream, that the mix in the tank takes on as it churns.
    std::vector<Color> creamColours;
    Ref<AudioSource> iceCreamMachineSound;

    Ref<AudioSource> dragTheMixtureToScreen, tapToSelectCone, tapToSelectFlavor, tapToStart;

    void select_defaultMachine();
    void select_rabbitMachine(Ref<Object> obj);
    void select_dogMachine(Ref<Object> obj);
    void closeGridBtn();
    void openMachinesGrid();
    void showFirstIndicator() { firstIndicator->setActive(true); }

    void cone_btn();
    void cream_btn();
    void cone_selection(Ref<Object> card);
    void cream_selection(Ref<Object> card);
    void enabletapToSelect() { invoke(&Scene3::showTapToSelect, 1.8f); }
    void flovr_btn();

    void on_btn();
    void machine_btn();
    void off_btn();

    void playTapToSelectCone() { tapToSelectCone->play(); }
    void playTapToFlavorCone() { tapToSelectFlavor->play(); }
    void playTapToStart() { tapToStart->play(); }

    void nextBtnFun();
    void goToBackScene();

    void hideHint(Object& indicator) override { indicator.setActive(false); }
    void showHint(Object& indicator) override { indicator.setActive(true); }

private:
    void onCreated() override;
    void onStarted() override;
    void onUpdate() override;
    bool onMessage(const Message& message) override;

    void keepChosenBowl();
    void offerMachines();
    void chooseMachine(int index, std::string_view action);
    void closeGrid();
    void moveMachineToCenter() { start(centreMachine()); }
    Routine centreMachine();
    void slideScene(Vec2 machineAt, float panelsX);
    void armBowl();

    bool takeCard(Object& card, std::string_view rewardKey, Object& cards);
    void showTapToSelect() { tapToSelectObj->setActive(true); }
    void startFillingTheCream();
    void stopConemaking();
    void playEndingParticles() { closeEffect->setActive(true); }
    Routine wait_fun();

    Object& thing(Slot slot) const { return *listofthings[slot]; }
    SpriteRenderer& picture(Slot slot) const { return *thing(slot).get<SpriteRenderer>(); }
    void setActive(std::initializer_list<Slot> slots, bool on) const;
    void setTappable(std::initializer_list<Slot> slots, bool on) const;

    Ref<Object> gameplayBowl;
    bool isGameStarted = false;
    /// Whether the bowl was showing when the grid opened.
    bool tempBool = false;
    /// The index of the card that was tapped last.
    int value = 0;
    int creamIndex = 0;
};

}  // namespace pipkin

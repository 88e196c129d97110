#pragma once

#include "core/props/vessel_choice.h"
#include "modes/burger/kit/controller.h"

namespace pipkin {

/// Runs the grinding scene: a grinder is chosen, filled and switched on. The grinding's animation ends the scene by
/// showing the closing effect.
class burgerMixtureGrindingScript : public DragSceneController {
public:
    static constexpr std::string_view kGridLeaves = "GrinderGridBackAnim";
    static inline Ref<burgerMixtureGrindingScript> instance;

    /// Pink, green and blue.
    VesselChoice grinders;
    /// Its object has a canvas group, and its first state brings it in.
    Ref<Animator> JugsGrid;
    Ref<Object> gridHand;
    /// Holds the other hands, which give way to the grid.
    Ref<Object> handsObject;
    Ref<Button> jugsGridBtn;
    Ref<Object> OnOffObject;
    Refs<Object> workingItems;
    Ref<ParticleSystem> selectionParticles;
    Refs<AudioSource> selectionSounds;

    burgerMixtureGrindingScript() : DragSceneController(burgerChain::kGrinding) {}

    /// The grid's buttons, and the rewards of the locked ones.
    void selectJug(Ref<Image> button);
    void openJugsGrid();
    void grinder_On_Btn_Event() { report("Grinder_On_Btn_Clicked"); }

    void nextBtnFun() override { completeScene(); }
    void playInvokeRepeating() override;
    void onCue(Cue cue) override;

private:
    void onCreated() override;
    void onStarted() override;
    void onUpdate() override;

    void setGridTouchable(bool on);
    void closeGrid();
    Routine openGridFirst();
    Routine openGridAgain();
    Routine revealItems();

    /// The grid's opening or closing. A choice cuts either short.
    TaskHandle gridMove;
    bool isGameStarted = false;
};

}  // namespace pipkin

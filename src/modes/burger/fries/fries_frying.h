#pragma once

#include "modes/burger/kit/controller.h"
#include "modes/burger/kit/oil_clock.h"

namespace pipkin {

/// Runs the fries' frying scene: the stove is lit, the oil heats, and the items are dragged in the hint's order.
class Scene12 : public DragSceneController {
public:
    /// The pan, which drops onto the stove with its own sound.
    Ref<Object> friesStove;
    Ref<Object> onOffBtn;
    Ref<Object> stoveIndicator;
    OilClock clock;
    /// They pop in when the oil is hot, and the first can then be dragged.
    Refs<Object> items;
    Ref<ParticleSystem> smallParticles;
    Refs<AudioSource> kidsSound;
    Ref<AudioSource> DragFriesToPlate;
    /// An optional second way on, shown when "nxtbtn12" is stored.
    Ref<Object> nxtbtn;

    Scene12() : DragSceneController(burgerChain::kFriesFrying) {}

    void onOffBtnFun();
    void playSmallParticles();
    void showInGameAdPanel() { start(showTheItems()); }
    void callProcessAfterAd() { start(showTheItems()); }
    /// Closes the scene and leaves, unless Next got there first.
    void goigToEndSceneNow();

    void nextBtnFun() override;
    void onCue(Cue cue) override;

private:
    void onStarted() override;
    void onUpdate() override;

    void showTheStoveButton();
    Routine heatTheOil();
    Routine showTheItems();
    void recordCompletionOnce();

    /// The completion has been recorded.
    bool isSceneSwitch = false;
};

}  // namespace pipkin

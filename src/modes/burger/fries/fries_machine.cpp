/*
 * Starts both potato scenes by offering the potato after a delay and ends them on the FinishScene
 * cue; Scene11 adds a machine whose button starts its animation.
 */
#include "modes/burger/fries/fries_machine.h"

#include "modes/burger/kit/idle_pulse.h"
#include "platform/platform.h"

namespace pipkin {

void PotatoSceneController::onStarted() {
    DragSceneController::onStarted();
    invoke(&PotatoSceneController::enablePotatoCollider, 1.8f);
}

void PotatoSceneController::enablePotatoCollider() {
    Grelvane::offerItem(potatoCollider);
    playInvokeRepeating();
}

void PotatoSceneController::onCue(Cue cue) {
    if (cue == Cue::FinishScene) nextBtnFun();
}

void Scene11::machine_fun() {
    report("Machine_Btn_Clicked");
    machinebtn->setEnabled(false);
    listofthings.machine->setEnabled(true);
    listofthings.buttonGlow->setEnabled(false);
    tapIndicator->setActive(false);
}

void Scene11::onCue(Cue cue) {
    if (cue == Cue::ShowHint) tapIndicator->setActive(true);
    // Passes the cue on because the base class handles FinishScene; without this call the machine
    // scene would not end on it.
    PotatoSceneController::onCue(cue);
}

}  // namespace pipkin

// How `Scene3` offers its three machines, and brings the chosen one to the middle.

#include "core/props/props.h"
#include "core/props/rewarded_lock.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/cone/cone_making.h"

namespace pipkin {
namespace {

// `centreMachine` waits this long as well, so that input returns only when the slide is over.
constexpr float kSlideSeconds = 0.5f;
constexpr Vec2 kMachineCentred{0.68f, -0.4f}, kMachineAside{2.671f, -0.4f};
constexpr float kPanelsInX = 422, kPanelsOutX = 1665;
constexpr float kMachineButtonY = -259.3f;

}  // namespace

// `openMachinesGrid` calls this after a second, so the grid takes touches only from then on.
void Scene3::offerMachines() {
    icecreamMachineGrid->setActive(true);
    icecreamMachineGrid->get<CanvasGroup>()->blocksRaycasts = true;
    showFirstIndicator();
    // The first time, there is no machine yet to go back to.
    gridCloseBtn->setActive(isGameStarted);
}

// Needs no video. Closing through `closeGridBtn` also stops touches on the grid and hides the
// first indicator.
void Scene3::select_defaultMachine() {
    chooseMachine(0, "Blue_Machine_Clicked");
    closeGridBtn();
}

void Scene3::select_rabbitMachine(Ref<Object> obj) {
    // When a video is asked for, the choice ends here: the machine stays as it was and the grid
    // stays open.
    if (askedForVideo(obj, "rabbitMachine_icecream", "Cone_Making_Rabbit_Machine")) return;
    chooseMachine(1, "Rabbit_Machine_Clicked");
    closeGrid();
}

void Scene3::select_dogMachine(Ref<Object> obj) {
    if (askedForVideo(obj, "dogMachine_icecream", "Cone_Making_Dog_Machine")) return;
    chooseMachine(2, "Dog_Machine_Clicked");
    closeGrid();
}

// `index` must be 0 to 2, in the order default, rabbit, dog; it is used unchecked for both the
// objects and the pictures.
void Scene3::chooseMachine(int index, std::string_view action) {
    const Refs<Object> machines{defaultMachine, rabbitMachine, dogMachine};
    // Has to come before `showOnly`, which activates the machine. Choosing the machine already in
    // place is not reported.
    if (!machines[index]->isActive()) report(action);
    burst(smallParticles);
    selectedMachine->sprite = machines_png[index];
    each::showOnly(machines, index);
    // The pop-in plays only until `upSprite` is showing; later choices just swap the machines.
    if (!upSprite->isActive()) popIn(machines[index], 0.25f).then(call(upSprite, &Object::setActive, true));
}

void Scene3::closeGridBtn() {
    icecreamMachineGrid->get<CanvasGroup>()->blocksRaycasts = false;
    firstIndicator->setActive(false);
    closeGrid();
}

void Scene3::closeGrid() {
    gridCloseBtn->setActive(false);
    machineGrid->play("machineGridANIM_Close");
    // An offer still pending from `openMachinesGrid` would bring the closing grid back.
    cancelInvoke(&Scene3::offerMachines);
    // A second close within the second restarts the wait instead of moving the machine twice.
    cancelInvoke(&Scene3::moveMachineToCenter);
    invoke(&Scene3::moveMachineToCenter, 1);
}

void Scene3::openMachinesGrid() {
    // Stays off until the machine is centred again. A second opening before then would find the
    // bowl already hidden and store that in `tempBool`.
    selectedMachineBtn->get<Button>()->setEnabled(false);
    icecreamMachineGrid->setActive(true);
    machineGrid->play("machineGridANIM");
    invoke(&Scene3::offerMachines, 1);
    handIndicators->setActive(false);
    mainCanvas->raycaster = false;
    // Read before the bowl is hidden; `centreMachine` uses it to put the bowl back as it was.
    tempBool = gameplayBowl->isActive();
    gameplayBowl->setActive(false);
    slideScene(kMachineAside, kPanelsOutX);
}

// Starts the three tweens and returns at once; a caller that needs the end waits `kSlideSeconds`
// itself.
void Scene3::slideScene(Vec2 machineAt, float panelsX) {
    tween(Bg_main_Obj).localMove(machineAt, kSlideSeconds);
    tween(conesPanel).anchorMoveX(panelsX, kSlideSeconds);
    tween(creamspanel).anchorMoveX(panelsX, kSlideSeconds);
}

Routine Scene3::centreMachine() {
    icecreamMachineGrid->setActive(false);
    slideScene(kMachineCentred, kPanelsInX);
    co_await seconds(kSlideSeconds);
    selectedMachineBtn->get<Button>()->setEnabled(true);
    handIndicators->setActive(true);
    mainCanvas->raycaster = true;

    // `exchange` gives the old value and sets the flag, so the first centring takes the entrance
    // below and later ones restore the bowl.
    if (std::exchange(isGameStarted, true)) {
        gameplayBowl->setActive(tempBool);
        if (tempBool) armBowl();
    } else {
        selectedMachineBtn->get<AudioSource>()->play();
        // One after the other: the machine's button arrives, the bowl pops in, and only then can
        // the bowl be gripped.
        co_await tween(selectedMachineBtn).anchorMoveY(kMachineButtonY, 1).ease(Ease::OutBack);
        co_await popIn(bowl_obj, 0.5f, Ease::OutBack);
        armBowl();
    }
}

/// A bowl that has been delivered has no collider any more.
void Scene3::armBowl() {
    const Ref<BoxCollider3D> grip = bowl_obj->get<BoxCollider3D>();
    if (!grip) return;
    grip->setEnabled(true);
    bowl_obj_indicator->setActive(true);
}

}  // namespace pipkin

/*
 * Runs the choice of a grinder and then brings in the ingredients. The grid opens by itself at
 * first and later on request, and a successful choice closes it. `gridMove` holds the opening or
 * the delayed hiding in progress, so that closing can stop it. Whether the grid object is active
 * decides if hints may play and if the grid may be opened.
 */
#include "modes/burger/patty/grinding.h"

#include "core/props/props.h"
#include "modes/burger/kit/idle_pulse.h"

namespace pipkin {

void burgerMixtureGrindingScript::onCreated() {
    instance = this;
    DragSceneController::onCreated();
}

void burgerMixtureGrindingScript::onStarted() {
    DragSceneController::onStarted();
    each::of(workingItems, hideForPopIn);
    gridMove = start(openGridFirst());
}

void burgerMixtureGrindingScript::onUpdate() {
    if (isNextBtnClicked() && completeScene()) gridHand->setActive(false);
}

void burgerMixtureGrindingScript::onCue(Cue cue) {
    if (cue == Cue::StepEnded || cue == Cue::ShowHint) playInvokeRepeating();
}

void burgerMixtureGrindingScript::playInvokeRepeating() {
    // No hints while the grid is up. It stays active for a second after a choice, so a request in
    // that second is dropped too.
    if (!JugsGrid->object().isActive()) DragSceneController::playInvokeRepeating();
}

void burgerMixtureGrindingScript::selectJug(Ref<Image> button) {
    static constexpr VesselWords kWords[] = {
        {"Pink_Grinder_Clicked"},
        {"Green_Grinder_Clicked", "grinder_1_burger", "Burger_Mixture_Making_Green_Grinder"},
        {"Blue_Grinder_Clicked", "grinder_2_burger", "Burger_Mixture_Making_Blue_Grinder"}};
    // The grid stays open when the choice is not granted.
    if (grinders.choose(button, *this, kWords)) closeGrid();
}

void burgerMixtureGrindingScript::setGridTouchable(bool on) {
    // The grid can be seen while it slides in, but takes no touches until this is on.
    JugsGrid->object().get<CanvasGroup>()->blocksRaycasts = on;
}

Routine burgerMixtureGrindingScript::openGridFirst() {
    co_await seconds(1);
    JugsGrid->object().setActive(true);
    co_await seconds(0.5f);
    setGridTouchable(true);
    co_await seconds(0.5f);
    gridHand->setActive(true);
}

void burgerMixtureGrindingScript::openJugsGrid() {
    // A leaving grid is still active, so a press during its last second does nothing, and the
    // pending hide cannot strike a grid that has just reopened.
    if (!JugsGrid->object().isActive()) gridMove = start(openGridAgain());
}

Routine burgerMixtureGrindingScript::openGridAgain() {
    handsObject->setActive(false);
    // Puts the animator back to its initial state, since the last closing left it in the leaving
    // animation.
    JugsGrid->rebind();
    JugsGrid->object().setActive(true);
    co_await seconds(1);
    gridHand->setActive(true);
    co_await seconds(0.5f);
    setGridTouchable(true);
}

void burgerMixtureGrindingScript::closeGrid() {
    // Must come first, or an opening still running would undo the lines below: on the first
    // opening touches work from 1.5 seconds, so after a choice at 1.7 the hand would still appear
    // at 2.
    gridMove.stop();
    setGridTouchable(false);
    gridHand->setActive(false);
    popIn(OnOffObject, 0.25f);
    JugsGrid->play(kGridLeaves);
    gridMove = after(1, call(JugsGrid->object(), &Object::setActive, false));
    handsObject->setActive(true);
    selectionParticles->play();

    // The exchange returns the old flag: the first choice goes to the branch that reveals the
    // items, later ones only resume the hints.
    if (std::exchange(isGameStarted, true)) {
        jugsGridBtn->setEnabled(true);
        playRandom(selectionSounds);
        hints->begin();
    } else {
        start(revealItems());
    }
}

Routine burgerMixtureGrindingScript::revealItems() {
    co_await bringInGridButton(jugsGridBtn, -185.4f);
    co_await popInTurn(workingItems, {.seconds = 0.3f, .ease = Ease::OutQuad, .gap = 0.15f});
    // Only the first item is woken, and only after the whole row has popped in, so the pulse does
    // not disturb the pop.
    Grelvane::wakePulses({workingItems.front()});
    jugsGridBtn->setEnabled(true);
    hints->begin();
}

}  // namespace pipkin

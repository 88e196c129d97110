/*
 * Makes sure that the mode's controller exists, then builds what the step scenes share: backdrop,
 * dialogs, reports, world, canvases and back button. The design number follows the running
 * controller where there is one and the caller's argument otherwise. That number goes into the
 * funnel name and back to the scene in the result.
 */
#include "modes/cake/frame/cake_frame.h"

#include <fmt/core.h>

#include "core/dialogs/system_dialogs.h"
#include "core/kit/players.h"
#include "core/props/scene_frame.h"
#include "core/props/sorting.h"
#include "modes/cake/controller/game_controller.h"
#include "modes/cake/controller/step_scene.h"
#include "modes/cake/sound/sound_manager.h"
#include "platform/scene.h"

namespace pipkin {

void ensureCakeMode(int design) {
    ensureSoundManager();
    // A running order is left alone: the design passed in counts only when the controller is made
    // here.
    if (GameController::Instance) return;
    Object& holder = createObject("GameController");
    GameController& controller = holder.add<GameController>();
    controller.opensHome = false;
    controller.CurrentLvlNo = design;
}

CakeFrame cakeFrame(Stage& stage, Art backdrop, int design) {
    ensureCakeMode(design);
    if (backdrop) stage.backdrop(backdrop);
    if (backdrop == Art(kCakeKitchen)) stage.marginColour(kCakeKitchenWall);
    addSystemDialogs(stage);
    addIdleCountdown(stage);
    // The scene word and the prefixes come first, so that the steps' first reports carry them.
    const Node reports = stage.root("step scene").with<StepScene>().with<ScenenamelvlWise>();
    auto& events = reports.add<GameEvents>();
    // A controller made just now for a scene opened alone wakes only after the build.
    const int levelDesign = GameController::Instance ? GameController::Instance->CurrentLvlNo : design;
    // Design 3 in a scene named "Oven" would give "Lvl3_Oven".
    events.ProgressionStartEvent = fmt::format("Lvl{}_{}", levelDesign, activeScene().name);
    events.isPrgessionStart = events.isProgressionComplete = true;
    const Node world = stage.root("world");
    const Node ui = stage.canvas("Canvas").order(kUiOrder);
    // The back button has a canvas and layer of its own, apart from the one that the scene fills.
    const Node corners = stage.canvas("corners").layer(Layer::Layer4);
    const Node back = backButton(corners).onClick([] {
        playClick();
        loadScene(kCakeHomeScene);
    });
    return {world, ui, back, events, levelDesign};
}

}  // namespace pipkin

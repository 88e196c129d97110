/*
 * Carries the player from a stage card into its scene, and out of a scene by Next or Back. A card
 * tap passes through `startTheScene`, `btn_click` and `wait_fun`, each invoked by the one before
 * after a delay, and the last loads the scene. `nxt_fun` does its reporting at once and leaves the
 * wait and the switch to a routine. Both entries give up when `claimCompletion` refuses.
 */
#include "modes/icecream_donut/stages/stage_buttons.h"

#include "core/props/scene_controller.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/kit/reports.h"
#include "modes/icecream_donut/kit/trigger_script.h"
#include "modes/icecream_donut/stages/stage_carousel.h"

namespace pipkin {
namespace {

/// A scene of the mode, its word in the funnel and, if a card starts it, the card to centre afterwards.
struct StageRow {
    std::string_view scene;
    std::string_view word;
    std::optional<int> nextCard;
};

// Scene4 and FinalSceneEating have no card, so starting them through `btn_click` neither moves the
// carousel nor reports a selection.
constexpr StageRow kStages[] = {
    {"Scene1", Events::IcecreamShopping, 1},   {"Scene2", Events::IcecreamMaking, 2},
    {"Scene3", Events::IcecreamDecoration, 3}, {"Scene4", Events::IcecreamDecoration, {}},
    {"Scene5", Events::IcecreamFactory, 3},    {"FinalSceneEating", Events::IcecreamEating, {}},
};

// Matches the whole name and gives null for a scene outside the table, which callers must check.
const StageRow* findStage(std::string_view scene) {
    const auto* row = std::ranges::find(kStages, scene, &StageRow::scene);
    return row == std::end(kStages) ? nullptr : row;
}

// Leaving the carousel counts as Back, leaving a listed stage as Skip; other scenes report
// nothing.
void reportBack(std::string_view scene) {
    if (scene == "SelectionScene") {
        reportIceCreamFunnel(Events::LevelSelection, Events::Back);
    } else if (const StageRow* stage = findStage(scene)) {
        reportIceCreamFunnel(stage->word, Events::Skip);
    }
}

// Either part may be missing, so it serves world buttons and UI buttons alike.
void stopTaps(const Object& control) {
    if (const auto box = control.get<BoxCollider2D>()) box->setEnabled(false);
    if (const auto button = control.get<Button>()) button->setEnabled(false);
}

}  // namespace

void sel_btn::startTheScene() {
    if (!claimCompletion()) return;
    if (handIndicator) handIndicator->setActive(false);
    closeEffect->setActive(true);
    // By name, since the screen that holds the card may be closed meanwhile.
    invoke(&sel_btn::btn_click, kClosingSeconds);
}

void sel_btn::btn_click() {
    log::info("show Ints : {} Ad Khatam kia hay {}", name(), activeScene().name);
    // A scene that is unlisted or has no card still loads below; only the count and the report are
    // skipped.
    if (const StageRow* stage = findStage(scene_name); stage && stage->nextCard) {
        SelectionScene::count = *stage->nextCard;
        reportIceCreamFunnel(stage->word, Events::Select);
    }
    stopTaps(*btn);
    invoke(&sel_btn::wait_fun, 1.5f);
}

void sel_btn::wait_fun() {
    loadScene(scene_name);
}

void nxt_btn::nxt_fun() {
    if (!claimCompletion()) return;
    log::info("AdCall : {}", name());
    if (name() == "back") reportBack(activeScene().name);
    if (nxtbtn) {
        stopTaps(*nxtbtn);
        tween(nxtbtn).kill();
    }
    each::setEnabled(listofsp, false);
    TriggerScript::val = 0;
    start(wait_fun());
}

Routine nxt_btn::wait_fun() {
    if (particle) particle->play();
    co_await seconds(wait_val);
    switchScene(scene_name);
}

void nxt_btn::back_fun() {
    TriggerScript::val = 0;
    loadScene(scene_name);
}

}  // namespace pipkin

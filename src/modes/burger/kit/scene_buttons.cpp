/*
 * Turns button presses into funnel reports and delayed scene loads. The dish buttons, `wait_fun`
 * and `back_fun` each start a routine that waits, loads a scene by name and then runs `onLoaded`.
 * `nxt_fun` loads nothing: it disables a button, reports, and zeroes the static
 * `TriggerScript::val`. The words for going back and going on come from a table keyed by the
 * running controller's chain link, and a scene without a row goes unreported there.
 */
#include "modes/burger/kit/scene_buttons.h"

#include "core/scene_kit.h"
#include "modes/burger/kit/chain.h"
#include "modes/burger/kit/controller.h"
#include "modes/burger/kit/drop_target.h"
#include "modes/burger/kit/event_fun.h"
#include "modes/burger/kit/idle_pulse.h"
#include "monetization/funnel.h"

namespace pipkin::Grelvane {
namespace {

using namespace burgerChain;

/// What the funnel calls a scene of the chain.
struct FunnelRow {
    // Matched by address in `activeRow`, so it must point at the very link that the controller
    // returns; an equal copy would not be found.
    const ChainLink* link;
    std::string_view dish;
    std::string_view level;
    // Read by `back_fun` alone: where it is false, as for potato cutting, Skip is sent without the
    // level. `nxt_fun` sends the level either way.
    bool skipNamesLevel = true;
};

constexpr FunnelRow kFunnel[] = {
    {&kGrinding, Events::BurgerMaking, BurgerLevel::BurgerMakingSubLevel1},
    {&kPattyFrying, Events::BurgerMaking, BurgerLevel::BurgerMakingSubLevel2},
    {&kDecoration, Events::BurgerMaking, BurgerLevel::BurgerMakingSubLevel3},
    {&kPotatoCutting, Events::BurgerFriesMaking, BurgerLevel::FriesMakinfSubLevel1, false},
    {&kFriesMachine, Events::BurgerFriesMaking, BurgerLevel::FriesMakinfSubLevel2},
    {&kFriesFrying, Events::BurgerFriesMaking, BurgerLevel::FriesMakinfSubLevel3},
    {&kFriesDecoration, Events::BurgerFriesMaking, BurgerLevel::FriesMakinfSubLevel4},
    {&kDrinkMaking, Events::BurgerColdDrink, BurgerLevel::ColdDrinkSubLevel1},
    {&kDrinking, Events::BurgerColdDrink, BurgerLevel::ColdDrinkSubLevel2},
};

/// The row of the running scene's controller, which knows its own link. The donut mode's frying has none.
const FunnelRow* activeRow() {
    const auto scene = BurgerController::live();
    if (!scene) return nullptr;
    const auto* row = std::ranges::find(kFunnel, &scene->link(), &FunnelRow::link);
    return row == std::end(kFunnel) ? nullptr : row;
}

// The level is joined straight onto the action, with no separator, and both travel as one
// argument. Left empty, the action goes alone.
void reportFunnel(std::string_view place, std::string_view action, std::string_view level = {}) {
    AppMetricaReportEvent::ReportCustomEvent1(Events::NewUsers, Events::Burger, place,
                                              std::string(action).append(level));
}

}  // namespace

void nxt_btn::LoadFriesScene() {
    startDish(Events::BurgerFriesMaking, kPotatoCutting.scene);
}

void nxt_btn::LoadColdDrinkScene() {
    startDish(Events::BurgerColdDrink, kDrinkMaking.scene);
}

void nxt_btn::startDish(std::string_view word, std::string_view firstScene) {
    playFinalParticles(particle);
    reportFunnel(word, Events::Select);
    start(loadAfterASecond(std::string(firstScene)));
}

// The name is taken by value, so the routine holds its own copy through the wait.
Routine nxt_btn::loadAfterASecond(std::string scene) {
    co_await seconds(1);
    loadScene(scene);
    if (onLoaded) onLoaded();
}

void nxt_btn::wait_fun() {
    playFinalParticles(particle);
    if (object().get<Scale_script>() || object().get<iTweenScaleHelper>()) motion(*this).kill();
    start(loadAfterTheFinale());
}

// Reads `scene_name` only after the wait, so a change made within those 1.5 seconds decides what
// is loaded. `back_fun` copies the name at the press.
Routine nxt_btn::loadAfterTheFinale() {
    co_await seconds(1.5f);
    loadScene(scene_name);
    if (onLoaded) onLoaded();
}

void nxt_btn::back_fun() {
    // Off before the one-second wait, so that a second press cannot start a second load.
    if (const auto button = object().get<Button>()) button->interactable = false;
    if (!adNotShow) ShowAd();
    if (const FunnelRow* row = activeRow())
        reportFunnel(row->dish, Events::Skip, row->skipNamesLevel ? row->level : "");
    start(loadAfterASecond(scene_name));
}

void nxt_btn::nxt_fun() {
    nxtbtn->get<Button>()->setEnabled(false);
    if (const FunnelRow* row = activeRow()) reportFunnel(row->dish, Events::Select, row->level);
    TriggerScript::val = 0;
}

void nxt_btn::BurgerSetPref() {
    prefs().setInt("BurgerSceneNextBtn", 1);
}

void nxt_btn::ShowAd() {
    log::info("AdCall : {}", name());
}

void splash::nxt_scene() {
    loadScene(scene_name);
}

}  // namespace pipkin::Grelvane

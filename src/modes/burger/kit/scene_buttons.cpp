#include "modes/burger/kit/scene_buttons.h"

#include "core/scene_kit.h"
#include "modes/burger/kit/chain.h"
#include "modes/burger/kit/drop_target.h"
#include "modes/burger/kit/event_fun.h"
#include "modes/burger/kit/idle_pulse.h"
#include "modes/burger/selection/selection.h"
#include "monetization/funnel.h"

namespace pipkin::Grelvane {
namespace {

using namespace burgerChain;

/// What the funnel calls a scene of the chain.
struct FunnelRow {
    std::string_view scene;
    std::string_view dish;
    std::string_view level;
    bool skipNamesLevel = true;
};

constexpr FunnelRow kFunnel[] = {
    {kGrinding.scene, Events::BurgerMaking, BurgerLevel::BurgerMakingSubLevel1},
    {kPattyFrying.scene, Events::BurgerMaking, BurgerLevel::BurgerMakingSubLevel2},
    {kDecoration.scene, Events::BurgerMaking, BurgerLevel::BurgerMakingSubLevel3},
    {kPotatoCutting.scene, Events::BurgerFriesMaking, BurgerLevel::FriesMakinfSubLevel1, false},
    {kFriesMachine.scene, Events::BurgerFriesMaking, BurgerLevel::FriesMakinfSubLevel2},
    {kFriesFrying.scene, Events::BurgerFriesMaking, BurgerLevel::FriesMakinfSubLevel3},
    {kFriesDecoration.scene, Events::BurgerFriesMaking, BurgerLevel::FriesMakinfSubLevel4},
    {kDrinkMaking.scene, Events::BurgerColdDrink, BurgerLevel::ColdDrinkSubLevel1},
    {kDrinking.scene, Events::BurgerColdDrink, BurgerLevel::ColdDrinkSubLevel2},
};

const FunnelRow* activeRow() {
    const auto* row = std::ranges::find(kFunnel, std::string_view(activeScene().name), &FunnelRow::scene);
    return row == std::end(kFunnel) ? nullptr : row;
}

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

Routine nxt_btn::loadAfterASecond(std::string scene) {
    co_await seconds(1);
    loadScene(scene);
    if (isUnder(kFriesCard)) SwapSelection::LevelControl = SwapSelection::kOfferColdDrink;
    if (isUnder(kColdDrinkCard)) SwapSelection::LevelControl = SwapSelection::kOfferBurger;
}

void nxt_btn::wait_fun() {
    playFinalParticles(particle);
    if (object().get<Scale_script>() || object().get<iTweenScaleHelper>()) motion(*this).kill();
    start(loadAfterTheFinale());
}

Routine nxt_btn::loadAfterTheFinale() {
    co_await seconds(1.5f);
    loadScene(scene_name);
    if (isUnder(kBurgerCard)) SwapSelection::LevelControl = SwapSelection::kOfferFries;
}

bool nxt_btn::isUnder(std::string_view card) const {
    return object().parent() && object().parent()->name == card;
}

void nxt_btn::back_fun() {
    if (const auto button = object().get<Button>()) button->interactable = false;
    if (!adNotShow) ShowAd();
    if (activeScene().name == kBurgerSelectionScene) {
        reportFunnel(Events::LevelSelection, Events::Back);
    } else if (const FunnelRow* row = activeRow()) {
        reportFunnel(row->dish, Events::Skip, row->skipNamesLevel ? row->level : "");
    }
    start(loadAfterASecond(scene_name));
}

void nxt_btn::nxt_fun() {
    nxtbtn->get<Button>()->setEnabled(false);
    if (preflag) {
        invoke(&nxt_btn::ShowAd, 0.1f);
        if (!playrpref.empty()) storeButtonKey(playrpref);
    }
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

#include "modes/icecream_donut/stages/stage_buttons.h"

#include "core/props/fly_in.h"
#include "core/props/scene_controller.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/kit/event_fun.h"
#include "modes/icecream_donut/kit/funnel_step.h"
#include "modes/icecream_donut/kit/trigger_script.h"
#include "modes/icecream_donut/stages/stage_carousel.h"
#include "monetization/ads_manager.h"

namespace pipkin {
namespace {

/// A scene of the mode, its word in the funnel and, if a card starts it, the card to centre afterwards.
struct StageRow {
    std::string_view scene;
    std::string_view word;
    std::optional<int> nextCard;
};

constexpr StageRow kStages[] = {
    {"Scene1", Events::IcecreamShopping, 1},   {"Scene2", Events::IcecreamMaking, 2},
    {"Scene3", Events::IcecreamDecoration, 3}, {"Scene4", Events::IcecreamDecoration, {}},
    {"Scene5", Events::IcecreamFactory, 3},    {"FinalSceneEating", Events::IcecreamEating, {}},
};

const StageRow* findStage(std::string_view scene) {
    const auto* row = std::ranges::find(kStages, scene, &StageRow::scene);
    return row == std::end(kStages) ? nullptr : row;
}

void reportBack(std::string_view scene) {
    if (scene == "SelectionScene") {
        reportIceCreamFunnel(Events::LevelSelection, Events::Back);
    } else if (const StageRow* stage = findStage(scene)) {
        reportIceCreamFunnel(stage->word, Events::Skip);
    }
}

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
    if (activeScene().name == "FinalSceneEating" && EventFun::Readyicecream) EventFun::Readyicecream->setActive(false);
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

bool IcecreamSubSelction::isOpen(int panel) {
    constexpr std::string_view kKeys[] = {"icecreamMaking", "icecreamDecoration", "icecreamFactory"};
    return panel == 0 || prefs().getInt(kKeys[panel - 1]) == 1;
}

void IcecreamSubSelction::onEnabled() {
    const Ref<Object> locks[] = {Making, Decoration, Factory};
    for (int panel = 1; panel <= std::ssize(locks); ++panel) {
        if (isOpen(panel)) locks[panel - 1]->setActive(false);
    }
    if (initLevelPositions.empty()) initLevelPositions = gatherForFlyIn(gameLevels);
    // Closing the screen cuts the intro short, so it runs again until it has been seen through.
    if (!introduced_) start(flyThePanelsIn());
}

Routine IcecreamSubSelction::flyThePanelsIn() {
    constexpr Vec2 kPanelScale{1.03f, 1};
    co_await seconds(1);
    for (std::size_t i = 0; i < gameLevels.size(); ++i) {
        flyIn(gameLevels[i], shadows[i], initLevelPositions[i], kPanelScale, 0.5f);
        gameLevels[i]->get<AudioSource>()->play();
        co_await seconds(0.2f);
    }
    co_await seconds(0.25f);
    for (int panel = 0; panel < std::ssize(gameLevels); ++panel) {
        gameLevels[panel]->get<Animator>()->setEnabled(isOpen(panel));
    }
    handIndicator->setActive(!PreviousPanel->activeSelf());
    introduced_ = true;
}

void IcecreamSubSelction::Home() {
    reportIceCreamFunnel(Events::LevelSelection, Events::Back);
    loadScene(kHubScene);
}

void IcecreamSubSelction::showPreviousPanel(Art background, Art header) {
    PanelBg->sprite = background;
    Panel_Header->sprite = header;
    PreviousPanel->setActive(true);
}

void IcecreamSubSelction::plesaeSelectTheItemFun() {
    handIndicator->setActive(true);
    pleaseSelectTheItem->play();
}

void IcecreamSubSelction::btnSelected() {
    cancelInvoke(&IcecreamSubSelction::plesaeSelectTheItemFun);
    handIndicator->setActive(false);
}

void IcecreamSubSelction::ShowAd() {
    offerInterstitial();
}

}  // namespace pipkin

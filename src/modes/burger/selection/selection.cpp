#include "modes/burger/selection/selection.h"

#include "core/props/fly_in.h"
#include "monetization/analytics_manager.h"
#include "monetization/funnel.h"
#include "platform/tween.h"

namespace pipkin {
namespace {

using levels = SwapSelection::levels;

/// Counts round the order burger, fries, cold drink.
levels stepped(levels from, int steps) {
    constexpr int kCards = 3;
    return levels((int(from) + steps + kCards) % kCards);
}

/// Sends a card to its slot. It shrinks at once, and grows to its new size on the way.
Tween deal(Object& card, Vec2 slot, bool toFront) {
    constexpr float kSeconds = 0.5f;
    card.setScale(toFront ? 0.6f : 0.3f);
    tween(card).localMove(slot, kSeconds).ease(Ease::Linear);
    const float scale = toFront ? SwapSelection::kFrontScale : SwapSelection::kSideScale;
    return tween(card).scale(scale, kSeconds).ease(Ease::Linear);
}

}  // namespace

void BurgerSelectionScene::onStarted() {
    // Each rises from below its own slot, so that none passes over another on the way.
    constexpr Vec2 kStart{0, -300};
    AnalyticsManager::ReportProgressionEvent(ProgressionStatus::Start, kBurgerSelectionScene);
    for (std::size_t i = 0; i < gameLevels.size(); ++i) {
        initLevelPositions.push_back(gatherForFlyIn(*gameLevels[i]));
        gameLevels[i]->setAnchoredPosition(kStart);
    }
    start(flyThePanelsIn());
}

Routine BurgerSelectionScene::flyThePanelsIn() {
    co_await flyInTurn(gameLevels, shadows, initLevelPositions);
    for (const auto& panel : gameLevels) panel->get<Animator>()->setEnabled(true);
}

void BurgerSelectionScene::sceneCompletedFun() {
    AnalyticsManager::ReportProgressionEvent(ProgressionStatus::Complete, kBurgerSelectionScene);
}

void SwapSelection::onStarted() {
    if (SelectionTest) return;
    selectedPos = BurgerButton->localPosition();
    friesPos = FriesButton->localPosition();
    colddrinkPos = ColdDrinkButton->localPosition();
    Selected = levels::burger;
    if (*LevelControl == kOfferFries) BackBtn->onClick();
    if (*LevelControl == kOfferColdDrink) NextBtn->onClick();
}

void SwapSelection::Next() {
    start(turn(-1, NextBtn));
}

void SwapSelection::Previous() {
    start(turn(1, BackBtn));
}

Object& SwapSelection::card(levels level) const {
    return *(level == levels::burger ? BurgerButton : level == levels::fries ? FriesButton : ColdDrinkButton);
}

Routine SwapSelection::turn(int steps, Ref<Button> arrow) {
    arrow->interactable = false;
    const levels front = stepped(Selected, steps);
    // From back to front: the card that crosses from side to side passes behind the other two.
    card(stepped(Selected, -steps)).setParent(object());
    card(Selected).setParent(object());
    card(front).setParent(object());

    deal(card(stepped(front, 1)), friesPos, false);
    deal(card(stepped(front, 2)), colddrinkPos, false);
    co_await deal(card(front), selectedPos, true);
    Selected = front;
    arrow->interactable = true;
}

void SwapSelection::ReportBurgerSelection() {
    AppMetricaReportEvent::ReportCustomEvent1(Events::NewUsers, Events::Burger, Events::BurgerMaking, Events::Select);
}

void SwapSelection::ReportBack() {
    AppMetricaReportEvent::ReportCustomEvent1(Events::NewUsers, Events::Burger, Events::LevelSelection, Events::Back);
}

namespace Grelvane {

void SelectionScene::Next() {
    count = count < 2 ? count + 1 : 0;
    show(count);
}

void SelectionScene::Back() {
    count = std::max(count - 1, 0);
    show(count);
}

void SelectionScene::ClosePanel(Ref<Object> panel) {
    closepanelSound->play();
    panel->setActive(false);
}

void SelectionScene::show(int panel) {
    each::showOnly({BurgerPanel, FriesPanel, ColdDrinkPanel}, panel);
}

}  // namespace Grelvane
}  // namespace pipkin

/*
 * Runs the hub's carousel: one class moves four cards round by a place, the other sits on each
 * icon and handles taps. A tap on a card in front loads its scene; a tap on another card presses
 * the turning button again and again until that card arrives. The shared `click` flag blocks
 * further taps meanwhile.
 */
#include "core/hub/carousel.h"

#include "core/hub/game_selection.h"
#include "core/scene_kit.h"
#include "monetization/analytics_manager.h"
#include "monetization/funnel.h"

namespace pipkin {

void LevelSelectionTest::onStarted() {
    AnalyticsManager::ReportProgressionEvent(ProgressionStatus::Start, "SelectionScene");
}

void LevelSelectionTest::IconClick() {
    turn(0.2f);
}

void LevelSelectionTest::IconClick2() {
    turn(0);
}

void LevelSelectionTest::turn(float time) {
    struct Place {
        Vec2 position, scale;
        int order;
    };
    // The order of the four sets the direction of the turn.
    const std::array cards{g1, g2, g3, g4};
    // Places read in mid-turn would be kept for good, and no card would ever be in front again.
    if (tween(g1).any()) return;

    std::array<Place, cards.size()> places;
    // All places are copied before any card changes, since each card needs the old place of its
    // neighbour.
    std::ranges::transform(cards, places.begin(), [](const Ref<Object>& card) {
        return Place{card->position(), card->scale(), card->sortingOrder()};
    });
    const Ref<Button> button = object().get<Button>();
    button->interactable = false;
    Tween lastMove;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Takes the place of the card before: for i = 0, (0 + 4 - 1) % 4 = 3, so g1 goes where g4
        // was and g2 where g1 was.
        const Place& to = places[(i + cards.size() - 1) % cards.size()];
        cards[i]->order = to.order;
        tween(cards[i]).scale(to.scale, time);
        lastMove = tween(cards[i]).move(to.position, time);
    }
    // All moves last equally long, so the end of the last one stands for all four.
    lastMove.then([button] { button->interactable = true; });
}

void LevelSelectionTest::SimpleLevelSelect(int final) {
    tween(g1).moveX(float(final), 0.5f);
}

void LevelSelectionTest::OrderSetting(Ref<Object> g) {
    if (g->sortingOrder() == 3) g->order = -1;
}

void LevelSelectionTest::OrderSetting1(Ref<Object> g) {
    if (g->sortingOrder() == -1) g->order = 2;
}

void LevelSelectionTest::disableThePopup(Ref<Animator> obj) {
    if (const auto sound = obj->object().get<AudioSource>()) sound->play();
    obj->play("specialvlBackAnim");
    // The delay leaves the closing animation time to play before the parent is hidden.
    HelperFunctions::Invoke(this, call(obj->object().parent(), &Object::setActive, false), 0.8f);
}

void GameSelectionEzrith::onCreated() {
    // A scene left in mid-turn would otherwise leave every later carousel deaf.
    click = false;
    // Only the object named "Load" goes on to remove the music.
    if (name() != "Load") return;
    if (const auto music = findObject("BgSound")) music->destroy();
}

void GameSelectionEzrith::setClick(bool on) {
    click = on;
    log::info("click : {}", on);
}

void GameSelectionEzrith::onUpdate() {
    if (DialogEnable::isDialogEnable || click || !Utility::isClicked_2D(*this) || isPointerOverUi()) return;
    setClick(true);
    playClick();
    // A card further back keeps `click` set until IconButtonSelect finds it in front.
    if (!isInFront()) return IconButtonSelect();
    LoadScene(name());
    sound->play();
    AppMetricaReportEvent::SelectionEvt(ReportEvent);
}

void GameSelectionEzrith::IconButtonSelect() {
    // The test compares the scale exactly with kFrontScale, so a card still on its way does not
    // pass.
    if (isInFront()) return setClick(false);
    (card().sortingOrder() == kNextOrder ? next : back)->IconClick();
    // Longer than the 0.2 seconds of a turn, so the cards can settle before the next look. A press
    // that comes too early is dropped by turn().
    invoke(&GameSelectionEzrith::IconButtonSelect, 0.3f);
}

void GameSelectionEzrith::LoadScene(std::string_view sceneName) {
    GameSelection::noteDirectLoad(sceneName);
    // The flag is shared by all cards and outlives this object, so it is freed before leaving.
    click = false;
    loadScene(sceneName);
    if (card().name == "Donut") log::info("Donut Game");
}

}  // namespace pipkin

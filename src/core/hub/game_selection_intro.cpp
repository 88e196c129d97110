// How the hub opens: the event panel, the cards' entrance and the first-run tutorial.

#include "core/hub/game_selection.h"
#include "core/props/fly_in.h"
#include "core/scene_kit.h"
#include "monetization/analytics_manager.h"
#include "monetization/event_analytics.h"

namespace pipkin {

namespace {

constexpr std::string_view kTutorialKey = "TortivoTutorialShowed";
constexpr std::string_view kEventSeenKey = "Tortivo_Event_Panel_Skipped";

}  // namespace

bool GameSelection::tutorialShowed() {
    return prefs().getInt(kTutorialKey) == 1;
}

void GameSelection::gatherTheCards() {
    // The cards are built for a first run, with the outer two at x -300 and 300. After the
    // tutorial they move to -650 and 650 here, before the loop below gathers them.
    if (tutorialShowed() && std::min(gameLevels.size(), shadows.size()) >= kTopRow.size()) {
        for (std::size_t i = 0; i < kTopRow.size(); ++i) {
            gameLevels[i]->setAnchoredPosition(kTopRow[i]);
            shadows[i]->setAnchoredPosition({kTopRow[i].x, kTopShadowY});
        }
    }
    for (std::size_t i = 0; i < gameLevels.size(); ++i) {
        Object& card = *gameLevels[i];
        const bool staysInView = i == kCakeCard && !tutorialShowed();
        // One entry is pushed for each card, the cake's included, so that a card's index also
        // finds its place in flyInCard.
        initLevelPositions.push_back(staysInView ? card.anchoredPosition() : gatherForFlyIn(card));
    }
}

void GameSelection::showEventPanelOrIntro() {
    const bool hasButtons = prefs().getInt("tortivoEventTest") != 1;
    if (!hasButtons) tortivoEventBtns->setActive(false);

    const auto remote = FirebaseInitialize::Instance;
    // The panel needs the remote flag and an unset key. The key is stored as soon as the panel
    // shows, so a visit that leaves by the Try button counts as seen too.
    if (!remote || !remote->tortivo_event_panel || prefs().getInt(kEventSeenKey) != 0) {
        start(diretStartTheGame());
        return;
    }
    prefs().setInt(kEventSeenKey, 1);
    report({"Tortivo_Banner", "Show"});
    eventScreenPanel->object().setActive(true);
    GameManager::eventScreenPanel = true;
    // With no buttons, nothing else could close it.
    if (!hasButtons) invoke(&GameSelection::skipBtnFun, 3);
}

void GameSelection::skipBtnFun() {
    if (std::exchange(isEventSkipped, true)) return;
    prefs().setInt(kEventSeenKey, 1);
    tween(eventScreenPanel).fade(0, 0.5f).then(call(eventScreenPanel->object(), &Object::setActive, false));
    // This does not wait for the fade: after its own 0.3 s pause the first card flies while the
    // panel still has 0.2 s to fade.
    start(animateMyLevelPanels_oldModel());
}

void GameSelection::tryThisEventCalled() {
    report({"Tortivo_Banner", "Try_Btn_Clicked"});
    AnalyticsManager::ReportDesignEvent("TryThisEventTortivo");
}

void GameSelection::tryThisEventSkipCalled() {
    report({"Tortivo_Banner", "Skip_Btn_Clicked"});
    AnalyticsManager::ReportDesignEvent("SkipTryThisEventTortivo");
}

Routine GameSelection::diretStartTheGame() {
    co_await seconds(0.2f);
    co_await animateMyLevelPanels_oldModel();
}

Routine GameSelection::animateMyLevelPanels_oldModel() {
    co_await seconds(0.3f);
    // No flight is awaited. Cards leave 0.15 s apart and take 0.3 s each, so their flights
    // overlap. On a first run the cake's card is passed over, as it already stands in view.
    for (std::size_t i = 0; i < gameLevels.size(); ++i) {
        if (i == kCakeCard && !tutorialShowed()) continue;
        flyInCard(i, 0.3f);
        buttonAppearSound->play();
        co_await seconds(0.15f);
    }
    tortivoBackParticles->play();
    finishTheEntrance();
    if (tutorialShowed()) {
        startHandTuto();
    } else {
        invoke(&GameSelection::showFirstTimeTutorialTortivo, 0.25f);
    }
}

void GameSelection::flyInCard(std::size_t card, float time) {
    // gatherTheCards must have run first: at() throws when a card has no shadow or no stored
    // place.
    flyIn(gameLevels[card], shadows.at(card), initLevelPositions.at(card), kCardScale, time);
}

void GameSelection::finishTheEntrance() {
    for (const auto& card : gameLevels) card->get<Animator>()->setEnabled(true);
    ++*GlobalScript::isGameSelectionShow;
    tween(settingsBtn).scale(1, 0.3f);
}

void GameSelection::showFirstTimeTutorialTortivo() {
    // Stored before the cards move, so leaving halfway does not bring the tutorial back; the next
    // visit opens with the parted row.
    prefs().setInt(kTutorialKey, 1);
    start(raiseTheCakeCard());
}

Routine GameSelection::raiseTheCakeCard() {
    Tween parting;
    // A step of two takes cards 0 and 2 and skips the cake's. Both tweens last 0.5 s, so awaiting
    // the last one covers the pair.
    for (std::size_t side = 0; side < kTopRow.size(); side += 2) {
        tween(shadows.at(side)).localMoveX(kTopRow[side].x, 0.5f).ease(Ease::OutBack);
        parting = tween(gameLevels.at(side)).localMoveX(kTopRow[side].x, 0.5f).ease(Ease::OutBack);
    }
    co_await parting;
    invoke(&GameSelection::startHandTuto, 1);
    tween(gameLevels[kCakeCard]).localMoveY(kTopRow[kCakeCard].y, 0.5f).ease(Ease::OutBack);
    // Awaiting the shadow's 0.3 s fade, not the card's 0.5 s rise, sets the particles off while
    // the card is still moving. The hand follows 1 s after the parting.
    co_await tween(shadows[kCakeCard]).fade(0.149f, 0.3f);
    tortivoBackParticles->play();
    tortivoParticles->play();
    tortivoParticlesSound->play();
}

void GameSelection::startHandTuto() {
    main_Canvas->raycaster = true;
    showHandIndicator();
    GlobalScript::isSelectionSceneHandIndicator = true;
}

Routine GameSelection::animateMyLevelPanels() {
    // The spoken part runs only when its first sound is set. Its waits add up to 6 s before the
    // first card: 1 + 0.5 + 2.5 + 1.5 + 0.5.
    if (welocomeToCookingSound) {
        co_await seconds(1);
        tween(whiteLogo).fade(1, 1.5f).ease(Ease::Linear);
        co_await seconds(0.5f);
        welocomeToCookingSound->play();
        tween(welcomeTo).anchorMoveY(281, 0.5f);
        tween(gameTitle).scale(1, 0.4f).delay(0.5f);
        co_await seconds(2.5f);
        todayWeWantToShow->play();
        co_await seconds(1.5f);
        co_await tween(logoCanvas).fade(0, 0.5f);
    }
    for (std::size_t i = 0; i < gameLevels.size(); ++i) {
        flyInCard(i, 0.5f);
        gameLevels[i]->get<AudioSource>()->play();
        co_await seconds(0.75f);
    }
    finishTheEntrance();
    if (!welocomeToCookingSound) co_return;
    main_Canvas->raycaster = true;
    handIndicator->setActive(prefs().getInt("isIcecreamModeComplete") != 1 ||
                             prefs().getInt("isBurgerModeComplete") != 1);
}

}  // namespace pipkin

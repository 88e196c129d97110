/*
 * Runs the hub scene through whole visits: the intro and tutorial, the hand that points to the
 * next mode, the event and privacy panels, the settings menu and the ways into a mode. Each test
 * first sets saved values, scenes or services, then launches, taps objects by name and compares
 * what is shown, which scene is active and which events, links and sounds were recorded. Saved
 * values carry over from one launch to the next, while a launch starts a new run; several tests
 * rest on that difference.
 */
#include "core/hub/modes.h"
#include "core/hub_fixture.h"
#include "monetization/ads_manager.h"

namespace pipkin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class Hub : public HubFixture {
protected:
    /// The name of what the hand's fingertip is on; empty while it is hidden.
    static std::string underTheHand() {
        // The hub is looked up on each call because loading the scene again replaces it. While the
        // hand is active it has to be over a UI element, since the result of the lookup is used
        // directly.
        const Ref<Object> hand = GameSelection::Instance->handIndicator;
        return hand->isActive() ? uiAt(hand->position())->name() : "";
    }
    void openPrivacyPanel() {
        openHub();
        // The ad layer's start-up ends by showing the banner.
        run(10);
        use("settings");
        use("privacy");
    }
    // Comes back to the hub within the same run, where openHub would begin a new one. The two
    // ticks let the new hub take over first; the wait could otherwise be met by the old one, whose
    // touches are already on.
    void revisit() {
        loadScene(kHubScene);
        tick(2);
        waitForTheCards();
    }
};

TEST_F(Hub, TheTutorialPlaysOnceAndEndsInTheLayoutOfLaterVisits) {
    // Copies the positions, so they can still be compared after the next launch has replaced the
    // cards.
    const auto layout = [] {
        std::vector<Vec2> places;
        for (const auto& card : GameSelection::Instance->gameLevels) places.push_back(card->localPosition());
        return places;
    };
    launch(kHubScene);
    // The wait for the cards is left out here because the checks concern the tutorial's opening
    // state: the first card is still hidden while the second already has its full size.
    EXPECT_EQ(GameSelection::Instance->gameLevels[0]->scale(), Vec2(0));
    EXPECT_EQ(GameSelection::Instance->gameLevels[1]->scale(), GameSelection::kCardScale);
    run(2);
    use("DonutShoppingScene");
    EXPECT_FALSE(GameSelection::Instance->closeEffect->isActive()) << "touches wait for the hand";
    waitForTheCards();
    EXPECT_THAT(soundsPlayed, Contains("common/success"));
    const std::vector<Vec2> afterTheTutorial = layout();

    // Emptied so that the check below covers the second visit alone.
    soundsPlayed.clear();
    openHub();
    EXPECT_THAT(soundsPlayed, Not(Contains("common/success")));
    EXPECT_EQ(layout(), afterTheTutorial);
}

TEST_F(Hub, TheHandMovesOnAsModesAreCompletedAndSkipsOnesThatAreMissing) {
    openHub();
    EXPECT_EQ(underTheHand(), "Scene1");
    revisit();
    EXPECT_EQ(underTheHand(), "") << "with nothing complete it shows once in a run";

    // The completion keys add up from step to step. With ice cream and burger complete, for
    // example, the hand goes to the donut card. After pasta it stays away, because the next mode's
    // scene is not in the list yet.
    const std::pair<const char*, const char*> steps[] = {{"isIcecreamModeComplete", "BurgerCuttingVegiesScene"},
                                                         {"isBurgerModeComplete", "DonutShoppingScene"},
                                                         {"isDonutModeComplete", "19 PastaMaking"},
                                                         {"isPastaModeComplete", ""}};
    for (const auto& [completed, next] : steps) {
        saved.setInt(completed, 1);
        revisit();
        EXPECT_EQ(underTheHand(), next);
    }
    // Nothing but the scene list changes, yet the hand now has a target: a mode is passed over for
    // its absent scene, not for its place in the order.
    options.scenes.push_back({20, "12 Making", [](Stage&) {}});
    openHub();
    EXPECT_EQ(underTheHand(), "12 Making");
}

TEST_F(Hub, WithNothingLeftToSuggestTheHandStaysAwayEvenAfterAPanel) {
    // Opening and closing a panel is part of the check because the hand normally returns once a
    // panel has closed.
    const auto expectNoHand = [this] {
        openHub();
        EXPECT_EQ(underTheHand(), "");
        use("settings");
        use("rate");
        use("close", 1.1f);
        EXPECT_EQ(underTheHand(), "");
    };
    // First round: three modes are complete and the next one has no scene. The second round below
    // adds the scenes but marks the modes complete, so the hand stays away for the other reason.
    std::erase_if(options.scenes, [](const SceneInfo& scene) { return scene.name == "19 PastaMaking"; });
    for (const char* key : {"isIcecreamModeComplete", "isBurgerModeComplete", "isDonutModeComplete"})
        saved.setInt(key, 1);
    expectNoHand();

    for (const HubMode& mode : kHubModes) {
        // The list grows with each scene added, so each new index is one higher than the last and
        // no two of them collide.
        if (!findScene(mode.firstScene))
            options.scenes.push_back({20 + int(options.scenes.size()), std::string(mode.firstScene), [](Stage&) {}});
    }
    for (const char* key : {"isPastaModeComplete", "isPancakeModeComplete"}) saved.setInt(key, 1);
    expectNoHand();
}

TEST_F(Hub, TheSpokenIntroEndsWithEveryCardInPlaceAndTouchesOn) {
    // The event panel holds the usual intro back.
    saved.remove("Tortivo_Event_Panel_Skipped");
    saved.setInt("TortivoTutorialShowed", 1);
    launch(kHubScene);
    GameSelection& hub = *GameSelection::Instance;
    // The logo parts are built by hand and assigned before the intro is started, so that it finds
    // them in place.
    const Node logo = Node(hub.object()).child("logo layer");
    hub.logoCanvas = logo.add<CanvasGroup>();
    hub.whiteLogo = logo.sprite("white", "hub/splash/logo").alpha(0);
    hub.welcomeTo = logo.child("welcome");
    hub.gameTitle = logo.child("title").scale(0);
    hub.welocomeToCookingSound = logo.sound("hub/jingle");
    hub.todayWeWantToShow = logo.sound("common/chime");

    hub.start(hub.animateMyLevelPanels());
    // The two waits bracket the end of the intro: touches are still off at 10.3 seconds and must
    // be on by 10.8.
    run(10.3f);
    EXPECT_FALSE(hub.main_Canvas->raycaster);
    run(0.5f);
    EXPECT_TRUE(hub.main_Canvas->raycaster && hub.handIndicator->isActive());
    EXPECT_EQ(hub.logoCanvas->alpha, 0);
    EXPECT_EQ(hub.gameLevels[2]->anchoredPosition(), GameSelection::kTopRow[2]);
}

TEST_F(Hub, ACardStartsItsModeOnceThroughTheLoadingScene) {
    openHub();
    // This card is dimmed because the fixture lists no scene for its mode.
    use("12 Making");
    EXPECT_FALSE(GameSelection::Instance->closeEffect->isActive()) << "a dimmed card takes no tap";

    tap(object("DonutShoppingScene"));
    // Asks for another mode while the donut card's start is under way. The first choice must win,
    // and the exact event lists below would show a second start.
    GameSelection::Instance->StartTheScene("Scene1");
    // The hub stays for 2.3 seconds after the tap, and the loading scene has to follow within
    // another 0.4.
    run(2.3f);
    EXPECT_EQ(activeScene().name, kHubScene);
    ASSERT_TRUE(runUntilScene(kLoadingScene, 0.4f));
    EXPECT_TRUE(runUntilScene("DonutShoppingScene"));
    EXPECT_THAT(customEvents(), ElementsAre("_Game_Start_", "Main_Screen_Events/Donut_Mode_Clicked"));
    EXPECT_THAT(gameEvents(), ElementsAre("Complete/SelectionScene", "donut_game_click"));
}

TEST_F(Hub, TheStageButtonsLoadDirectlyAndOfflineOnlyTheIceCreamsDoes) {
    openHub();
    use("Burger");
    EXPECT_EQ(underTheHand(), "");
    // This tap comes half a second after the burger button's and must be ignored. Together the
    // waits make 2.1 seconds, the same time the offline taps below are given.
    use("DonutShoppingScene", 1.6f);
    EXPECT_THAT(soundsPlayed, Not(Contains("hub/say_donut")));
    EXPECT_EQ(activeScene().name, "BurgerSelectionScene");
    EXPECT_EQ(*GameSelection::SelectedGame, 2);

    options.adFacade = false;
    openHub();
    // The connection is cut only after the hub has opened, so the buttons alone meet the offline
    // state.
    game->standIns().settings.online = false;
    use("Burger", 2.1f);
    EXPECT_EQ(activeScene().name, kHubScene);
    use("Icecream", 2.1f);
    EXPECT_EQ(activeScene().name, "SelectionScene");
    EXPECT_EQ(*GameSelection::SelectedGame, 1);
    EXPECT_EQ(saved.getInt("Icecream_firstTime"), 1);
}

TEST_F(Hub, TheEventPanelHoldsTheCardsBackAndShowsOnlyOnce) {
    saved.remove("Tortivo_Event_Panel_Skipped");
    launch(kHubScene);
    run(5);
    EXPECT_EQ(GameSelection::Instance->gameLevels[0]->scale(), Vec2(0));
    use("skip");
    // A second skip while the first is being carried out must do no harm to the closing or to the
    // cards.
    GameSelection::Instance->skipBtnFun();
    waitForTheCards();
    EXPECT_FALSE(shown("EventPanel"));
    EXPECT_EQ(*GlobalScript::isGameSelectionShow, 1);
    EXPECT_THAT(customEvents(), Contains("Tortivo_Banner/Skip_Btn_Clicked"));

    // Checked straight after the launch, without waiting for the cards, so a panel that appeared
    // only briefly would be noticed too.
    launch(kHubScene);
    EXPECT_FALSE(shown("EventPanel"));
}

TEST_F(Hub, TheEventPanelsTryButtonStartsTheCakeMode) {
    saved.remove("Tortivo_Event_Panel_Skipped");
    options.scenes.push_back({20, "Loading_Tortivo", [](Stage&) {}});
    launch(kHubScene);
    run(1);
    use("try");
    EXPECT_TRUE(runUntilScene("Loading_Tortivo"));
    // The lists are exact and ordered: the banner's own events come before the mode's click, and
    // nothing is reported twice.
    EXPECT_THAT(customEvents(), ElementsAre("_Game_Start_", "Tortivo_Banner/Show", "Tortivo_Banner/Try_Btn_Clicked",
                                            "Main_Screen_Events/Tortivo_Mode_Clicked"));
    EXPECT_THAT(gameEvents(), ElementsAre("TryThisEventTortivo", "Complete/SelectionScene"));
}

TEST_F(Hub, WithAnalyticsOffTheCakePanelShowsAndItsHandLeadsOnToTheCards) {
    saved.remove("Tortivo_Event_Panel_Skipped");
    // The capture copies the fixture's function before the assignment replaces it. Calling that
    // copy first keeps the links in place.
    options.prepareServices = [links = options.prepareServices](StandIns& standIns) {
        links(standIns);
        standIns.settings.analyticsAvailable = false;
    };
    launch(kHubScene);
    run(1);
    ASSERT_TRUE(shown("EventPanel"));
    // The test names no button itself; the skip event below shows which one the hand led to.
    followHandsUntil([] { return GameSelection::Instance->main_Canvas->raycaster; });
    EXPECT_FALSE(shown("EventPanel"));
    EXPECT_THAT(customEvents(), Contains("Tortivo_Banner/Skip_Btn_Clicked"));
}

TEST_F(Hub, AnEventPanelWithoutButtonsClosesByItself) {
    saved.remove("Tortivo_Event_Panel_Skipped");
    saved.setInt("tortivoEventTest", 1);
    launch(kHubScene);
    // The panel is still up after 2.9 seconds and offers no skip button, so the wait below can end
    // only if it closes unaided.
    run(2.9f);
    EXPECT_TRUE(shown("EventPanel"));
    EXPECT_FALSE(shown("skip"));
    waitForTheCards();
    EXPECT_FALSE(shown("EventPanel"));
}

TEST_F(Hub, MutingLastsForTheRunOnly) {
    openHub();
    use("settings");
    use("sound");
    // The same run keeps the mute across a scene load; the new launch further down brings the
    // sound and its icon back.
    revisit();
    EXPECT_EQ(masterVolume(), 0);
    EXPECT_EQ(GameSelection::Instance->SoundBtn->sprite.name(), "hub/buttons/sound_off");
    EXPECT_THAT(customEvents(), Contains("Main_Screen_Events/Menu_Drop_Down/Volume_Off"));

    openHub();
    EXPECT_EQ(masterVolume(), 1);
    EXPECT_EQ(GameSelection::Instance->SoundBtn->sprite.name(), "hub/buttons/sound_on");
}

TEST_F(Hub, ThePrivacyPanelOffersItsAnswersUntilItIsAccepted) {
    openPrivacyPanel();
    EXPECT_FALSE(AdsManager::Instance->BannerStatus);
    use("Visit", 1.1f);
    EXPECT_THAT(links, ElementsAre("https://example.org/privacy"));
    // Visiting closes the panel but does not count as an answer, so Accept is offered again the
    // next time. Once accepted, VisitCenter takes the place of both.
    EXPECT_FALSE(saved.has("privacyAccept"));

    use("privacy");
    use("Accept", 1.1f);
    use("privacy");
    EXPECT_TRUE(shown("VisitCenter") && !shown("Accept"));
    use("close", 1.1f);
    EXPECT_FALSE(shown("PrivacyPanel"));
    EXPECT_TRUE(AdsManager::Instance->BannerStatus);
    EXPECT_THAT(customEvents(), IsSupersetOf({"Main_Screen_Events/Privacy_Panel/Visit_Clicked",
                                              "Main_Screen_Events/Privacy_Panel/Accept_Clicked",
                                              "Main_Screen_Events/Privacy_Panel/Cross_Btn_Clicked"}));
}

TEST_F(Hub, TheHandLeadsOutOfThePrivacyPanelByItsCrossWithoutAnswering) {
    openPrivacyPanel();
    followHandsUntil([] { return !shown("PrivacyPanel"); });
    EXPECT_FALSE(saved.has("privacyAccept"));
    EXPECT_THAT(links, testing::IsEmpty());
    const auto panelEvents = [this] {
        std::vector<std::string> events = customEvents();
        // Other events are dropped so that the exact comparison concerns the panel alone.
        std::erase_if(events,
                      [](const std::string& event) { return !event.starts_with("Main_Screen_Events/Privacy"); });
        return events;
    };
    EXPECT_THAT(panelEvents(), ElementsAre("Main_Screen_Events/Privacy_Panel/Cross_Btn_Clicked"));
    EXPECT_TRUE(AdsManager::Instance->BannerStatus);
    // The hand comes back a frame after the panel has gone.
    tick();
    EXPECT_EQ(underTheHand(), "Scene1");
}

TEST_F(Hub, AControlWhoseLinkIsEmptyIsNotShown) {
    using Links = AppConfig::Links;
    const std::pair<std::string Links::*, std::vector<std::string_view>> cases[] = {
        {&Links::privacyPolicy, {"Visit"}},
        {&Links::moreGames, {"moreGames"}},
        {&Links::storePrefix, {"rate"}},
    };
    for (const auto& [emptied, absent] : cases) {
        // A plain reference can be captured by the lambda below under older rules too; capturing a
        // structured binding is allowed only since C++20.
        const std::vector<std::string_view>& missing = absent;
        // The member pointer is copied into the function, which is kept beyond this statement. All
        // links are filled in first and then one is blanked, so each case differs in a single
        // link.
        options.prepareServices = [emptied = emptied](StandIns& standIns) {
            standIns.settings.app.links = {"https://example.org/privacy", "https://example.org/games", "store:"};
            standIns.settings.app.links.*emptied = "";
        };
        const auto expectShown = [&](std::string_view where, std::initializer_list<std::string_view> names) {
            for (const std::string_view name : names) {
                // Checks both directions: with moreGames emptied, that button must be gone while
                // Visit and rate must still be there.
                EXPECT_EQ(shown(name), std::ranges::find(missing, name) == missing.end()) << name << where;
            }
        };
        openPrivacyPanel();
        expectShown(" at the hub", {"Visit", "rate", "moreGames"});
        loadScene("MenuScene");
        tick(2);
        expectShown(" on the menu page", {"rate", "moreGames"});
    }
}

TEST_F(Hub, AClosingPanelTakesNoSecondTap) {
    openPrivacyPanel();
    tap(object("Accept"));
    // The second tap lands while the panel is closing, and so does the one beside it. Had either
    // started another close, it could hide the panel opened again below; the 1.5 second wait
    // leaves time for that to show.
    use("Accept", 0.5f);
    tap(Vec2{-8, 0});
    run(0.5f);
    use("privacy", 1.5f);
    EXPECT_TRUE(shown("PrivacyPanel"));
    EXPECT_THAT(customEvents(), Contains("Main_Screen_Events/Privacy_Panel/Accept_Clicked").Times(1));
}

TEST_F(Hub, TheMenuOpensItsLinksAndFoldsAwayAgain) {
    openHub();
    // Two taps with no wait between them must count as one, or the menu would fold up again and
    // moreGames could not be used.
    tap(object("settings"));
    use("settings");
    use("moreGames");
    use("rate");
    use("Rate", 1.1f);
    EXPECT_THAT(links, ElementsAre("https://example.org/games", "store:pipkin"));
    EXPECT_EQ(saved.getInt("Rate"), 1);
    use("settings");
    // Folding squeezes the height to 0 and leaves the width at 1.
    EXPECT_EQ(object("settingBtnsGrid").scale(), Vec2(1, 0));
}

TEST_F(Hub, TheFrameRateIsRaisedOnlyWithMoreThanTwoGigabytes) {
    for (const auto& [megabytes, rate] : {std::pair{2048, 30}, {2049, 60}}) {
        // Starts in another scene so that memory size and remote settings are in place before the
        // hub loads. The rate is set to 30 first, so a 60 can only come from the hub. Exactly 2048
        // megabytes is not enough; 2049 is.
        launch("Scene1");
        application().targetFrameRate = 30;
        game->standIns().settings.memoryMegabytes = megabytes;
        AdsManager::SetRemoteSettings({.isTargetFPS_60_New = true, .TargetFPS_2GB_New = true});
        loadScene(kHubScene);
        tick();
        EXPECT_EQ(application().targetFrameRate, rate);
    }
}

}  // namespace
}  // namespace pipkin

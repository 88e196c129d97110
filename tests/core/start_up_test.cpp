/*
 * Follows the way from the splash to the hub, the change between scenes with and without ads, and
 * the hub's card carousel. Tests tap objects by name and watch which scene is active, how long it
 * takes and what is stored. The splash and switching tests set options or saved values before they
 * launch, whereas the menu tests begin with the menu already open. Static members such as the
 * chosen game carry results across scenes, so they are read after the change.
 */
#include "core/hub/age_gate.h"
#include "core/hub/carousel.h"
#include "core/hub/screen_holders.h"
#include "core/hub_fixture.h"
#include "monetization/ads_manager.h"

namespace pipkin {
namespace {

using testing::ElementsAre;

using SplashScene = HubFixture;

TEST_F(SplashScene, TheAgeGateWaitsForItsAnswerWhileTheAdLayerStarts) {
    launch();
    // Twenty seconds without an answer must leave the first scene open, though the ads have been
    // set up meanwhile.
    run(20);
    EXPECT_EQ(activeScene().index, 0);
    EXPECT_TRUE(AdsManager::Instance->Initialized);

    use("age_3_to_5");
    // The second choice replaces the first, both in the stored age group and in the two radio
    // pictures.
    use("age_6_to_8");
    EXPECT_EQ(*AgeGate::age, AgeGate::Ages::ageGroup6to8);
    EXPECT_EQ(object("age_3_to_5").get<Image>()->sprite.name(), "hub/gate/radio");
    EXPECT_EQ(object("age_6_to_8").get<Image>()->sprite.name(), "hub/gate/radio_active");
    use("Continue");
    EXPECT_EQ(activeScene().name, kHubScene);
    EXPECT_EQ(saved.getInt("AgeGate"), 1);
}

TEST_F(SplashScene, AnyStoredAnswerLetsTheBarLeadToTheHub) {
    // Even 0 counts as an answer: it is the presence of the key that skips the gate.
    saved.setInt("AgeGate", 0);
    launch();
    // Still on the splash after 6.5 s and in the hub within one more, so the bar takes between 6.5
    // and 7.5 s.
    run(6.5f);
    EXPECT_FALSE(shown("AgeGate"));
    EXPECT_EQ(activeScene().index, 0);
    EXPECT_TRUE(runUntilScene(kHubScene, 1));
}

TEST_F(SplashScene, AnAnimatedSplashWaitsASecondAndLeavesWithItsLastFrame) {
    options.scenes.push_back({20, "Animated", [](Stage& stage) {
                                  const Node root = stage.root("splash");
                                  auto& splash = root.add<Splash>();
                                  splash.sceneToLoad = kHubScene;
                                  // The clip lasts 2 s and calls LoadScene at its very end; its
                                  // animator starts switched off. One second of waiting plus two
                                  // of clip make 3 s, which lies between the 2.9 s and 3.2 s
                                  // checked below.
                                  splash.loadingObject =
                                      root.animate(Clip{2}.event(2, splash, &Splash::LoadScene)).off<Animator>();
                              }});
    launch("Animated");
    run(2.9f);
    EXPECT_EQ(activeScene().name, "Animated");
    EXPECT_TRUE(runUntilScene(kHubScene, 0.3f));
}

using SceneSwitch = HubFixture;

TEST_F(SceneSwitch, GoesThroughTheLoadingSceneWithItsAdsWhenThereIsAFacade) {
    launch("Scene1");
    // Gives the interstitial time to load. The assertion after it stops the test early if there is
    // none to show.
    run(60);
    ASSERT_TRUE(AdsManager::Instance->HasInterstitial());
    switchScene(findScene("SelectionScene")->index);
    run(0.5f);
    EXPECT_EQ(activeScene().name, kLoadingScene);
    EXPECT_TRUE(AdsManager::Instance->MrecStatus);
    EXPECT_TRUE(runUntil([this] { return adIsShowing(); }, 2));

    EXPECT_TRUE(runUntilScene("SelectionScene"));
    EXPECT_FALSE(AdsManager::Instance->MrecStatus);
    // The target is cleared on arrival, so it cannot leak into a later visit to the loading scene.
    EXPECT_EQ(*LoadingSceneScript::sceneToBeLoadedNum, -1);
}

TEST_F(SceneSwitch, GoesStraightThereWithoutOne) {
    options.adFacade = false;
    launch("Scene1");
    switchScene("SelectionScene");
    // One frame is enough, as no loading scene comes between.
    tick();
    EXPECT_EQ(activeScene().name, "SelectionScene");
}

TEST_F(SceneSwitch, TheLoadingSceneOpenedByItselfLeadsToTheHub) {
    // No target has been set here, so the hub is the fallback.
    launch(kLoadingScene);
    EXPECT_TRUE(runUntilScene(kHubScene, 2.2f));
}

class MenuScene : public HubFixture {
protected:
    MenuScene() { launch("MenuScene"); }

    // An exact comparison, so a card that is still growing does not count as being in front.
    bool isInFront(std::string_view card) { return object(card).scale().x == GameSelectionEzrith::kFrontScale; }
};

TEST_F(MenuScene, ATapBringsACardToTheFrontAndASecondOpensIt) {
    // After 0.25 s the turn is still under way, which is why the tap on Burger that follows is
    // dropped and Home arrives instead.
    use("Home", 0.25f);
    EXPECT_FALSE(isInFront("Home"));
    use("Burger");
    EXPECT_TRUE(isInFront("Home")) << "a tap during the turn is ignored";
    use("Burger");
    use("Burger");
    EXPECT_EQ(activeScene().name, "BurgerSelectionScene");
    EXPECT_EQ(*GameSelection::SelectedGame, 2);
}

TEST_F(MenuScene, ATurnAskedForDuringAnotherLeavesEveryCardInAPlace) {
    // A bare tap leaves the turn running, so back arrives in the middle of it.
    tap(object("next"));
    use("back");
    EXPECT_TRUE(isInFront("Burger"));
    for (int turn = 0; turn < 3; ++turn) use("next");
    EXPECT_TRUE(isInFront("Icecream"));
}

TEST_F(MenuScene, LeavingInMidTurnDoesNotDeafenTheNextCarousel) {
    // The scene goes away in mid-turn. A busy mark that outlived it would swallow the tap on
    // Donut.
    tap(object("Home"));
    loadScene("MenuScene");
    tick(2);
    use("Donut");
    EXPECT_TRUE(isInFront("Donut"));
}

TEST_F(MenuScene, PanelsShieldTheCardsAndChoicesAreKept) {
    use("soundOn");
    use("privacy");
    // This tap falls on the open privacy panel and must not reach the card behind it.
    use("Icecream");
    use("Accept");
    loadScene("MenuScene");
    tick(2);
    EXPECT_TRUE(shown("soundOff") && !shown("soundOn"));
    EXPECT_EQ(masterVolume(), 0);
    use("privacy");
    // Once accepted, the terms are not put up for acceptance again after a reload.
    EXPECT_FALSE(shown("Accept"));
    use("VisitCenter");
    EXPECT_THAT(links, ElementsAre("https://example.org/privacy"));
}

}  // namespace
}  // namespace pipkin

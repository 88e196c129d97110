/*
 * Checks which parts of a cake visit outlast a scene change, an exit or a restart, and which begin
 * afresh. The order and customer counters are written to the saved settings and read back by the
 * next controller, whereas the cake's own choices are reset. Other tests hold the controller to
 * one instance, to removing its scene listener when it goes, and to leaving its static report
 * prefixes readable afterwards. The last two follow an extra level, served as order 8, into the
 * normal sequence and out again.
 */
#include "core/kit/scene_switch.h"
#include "modes/cake/cake_fixture.h"
#include "platform/prefs.h"
#include "platform/scene.h"

namespace pipkin {
namespace {

using CakeRun = CakeTest;

TEST_F(CakeRun, TheOrderCounterAdvancesAcrossOrdersVisitsAndRestarts) {
    enterMode();
    EXPECT_EQ(controller().LvlEncounterd, 1);
    EXPECT_EQ(controller().chr_index, 0);
    // Two advances take the order from 1 to 3 and the customer from 0 to 2, the pair the next
    // visit has to read back.
    controller().SetPrefes();
    controller().SetPrefes();

    // A new visit starts its cake afresh, but goes on with the orders.
    controller().CholateOrVanellaIndux = 0;
    controller().isPlayBtnClicked = true;
    controller().IsObjectActive = {true};
    leaveCakeMode();
    ASSERT_TRUE(runUntilScene(kHubScene, 2));
    EXPECT_FALSE(GameController::Instance);
    enterMode();
    EXPECT_EQ(controller().LvlEncounterd, 3);
    EXPECT_EQ(controller().chr_index, 2);
    // The flavour was set to 0, the button flag to true and the list to one entry before leaving,
    // so these values can only come from a reset.
    EXPECT_EQ(controller().CholateOrVanellaIndux, 1);
    EXPECT_FALSE(controller().isPlayBtnClicked);
    EXPECT_TRUE(controller().IsObjectActive.empty());

    controller().SetPrefes();
    // This time the whole game is started again, so order 4 and customer 3 must come from the
    // saved settings.
    launch();
    enterMode();
    EXPECT_EQ(controller().LvlEncounterd, 4);
    EXPECT_EQ(controller().chr_index, 3);
}

TEST_F(CakeRun, AStoredOrderBelowOneReadsAsTheFirstOrder) {
    for (int stored : {0, -3}) {
        saved.setInt(cakeKeys::kOrder, stored);
        // Opening the entry scene makes a controller read the stored number; 0 and -3 both have to
        // come out as 1.
        launch(kCakeEntryScene);
        ASSERT_TRUE(runUntilScene(kCakeHomeScene, 2));
        EXPECT_EQ(controller().LvlEncounterd, 1) << "stored " << stored;
    }
}

TEST_F(CakeRun, ALaterCopyDestroysItselfAndLeavesTheFirstInCharge) {
    enterMode();
    GameController* first = GameController::Instance.get();
    controller().SetPrefes();
    // The entry scene brings a controller of its own, which meets the one already in charge. Two
    // frames later only the first may be left.
    goTo(kCakeEntryScene);
    ASSERT_TRUE(runUntilScene(kCakeEntryScene, 1));
    tick(2);
    EXPECT_EQ(GameController::Instance.get(), first);
    EXPECT_EQ(findAll<GameController>().size(), 1u);
    // The copy did not take over and send the child home again with a fresh count.
    EXPECT_EQ(activeScene().name, kCakeEntryScene);
    EXPECT_EQ(controller().LvlEncounterd, 2);
}

TEST_F(CakeRun, TheSceneLoadSubscriptionEndsWithTheController) {
    launch("GameSelection");
    ASSERT_TRUE(activeSceneChanged().empty()) << "the fixture expects no other listener";
    // Two visits, because a listener left behind by the first would still be registered when the
    // second is checked.
    for (int visit = 0; visit < 2; ++visit) {
        enterMode();
        goTo("Oven");
        EXPECT_EQ(controller().BuildIndux, 303);
        EXPECT_FALSE(activeSceneChanged().empty());
        leaveCakeMode();
        ASSERT_TRUE(runUntilScene(kHubScene, 2));
        EXPECT_TRUE(activeSceneChanged().empty()) << "visit " << visit;
    }
}

/// Leaves the mode from within a frame, as the home screen's exit button does, and reports as the home screen's
/// event component does when it is switched off.
class HomeExit : public Behaviour {
public:
    // Both are static so that the test can read them after the object and its scene have gone.
    inline static std::string prefix;
    // Starts as true, so reading false proves that the switch-off code ran and found no
    // controller.
    inline static bool controllerWasThere = true;
    bool leave = false;

private:
    void onUpdate() override {
        // The flag is cleared as it is read, so later frames do not ask to leave again while the
        // scene is still up.
        if (std::exchange(leave, false)) leaveCakeMode();
    }
    void onDisabled() override {
        // Goes through the static members and not through the instance, which no longer exists at
        // this point.
        prefix = *GameController::LevelName + "/" + *GameController::SceneNameLvlWise;
        controllerWasThere = bool(GameController::Instance);
    }
};

TEST_F(CakeRun, HomeReportsWithItsPrefixesAfterTheControllerHasGone) {
    home = [](Stage&) { createObject("Exit").add<HomeExit>(); };
    enterMode();
    GameController::LevelName = "Cake_Home_Sq_0_F";
    GameController::SceneNameLvlWise = "_Home_Scane";
    object("Exit").get<HomeExit>()->leave = true;
    ASSERT_TRUE(runUntilScene(kHubScene, 2));
    EXPECT_FALSE(HomeExit::controllerWasThere);
    EXPECT_EQ(HomeExit::prefix, "Cake_Home_Sq_0_F/_Home_Scane");
}

TEST_F(CakeRun, OfferedFirstTheNewLevelIsServedOnceAndTheSequenceStartsAtOrderOne) {
    // With this flag false the extra level comes before order 1; the next test leaves the flag
    // alone and gets it after order 4.
    configure = [](GameController& c) { c.NewLvlSpotedPlace0Or5 = false; };
    enterMode();
    controller().CheckAbTextingForNewLvlStart();
    EXPECT_EQ(controller().LvlEncounterd, 8);
    EXPECT_EQ(saved.getInt(cakeKeys::kOrder), 8);
    EXPECT_EQ(saved.getInt(cakeKeys::kCustomer), controller().chr_index);
    EXPECT_THAT(controller().chr_index, testing::AllOf(testing::Ge(0), testing::Le(3)));

    controller().CanPlayedFirsTimeNewLvl = 1;
    EXPECT_TRUE(controller().CheckAbTextingForNewLvlAfterPlayed());
    EXPECT_EQ(controller().CanPlayedFirsTimeNewLvl, 2);
    // Once played, the level gives way to order 1 and is marked as played. That mark is saved, so
    // after the restart below the same check leaves the order at 1 instead of moving it to 8.
    EXPECT_EQ(saved.getInt(cakeKeys::kOrder), 1);
    EXPECT_EQ(saved.getInt(cakeKeys::kNewLevelPlayed), 1);

    launch();
    enterMode();
    controller().CheckAbTextingForNewLvlStart();
    EXPECT_EQ(controller().LvlEncounterd, 1);
}

TEST_F(CakeRun, OfferedAfterOrderFourTheNewLevelGivesWayToOrderFive) {
    enterMode();
    controller().CheckAbTextingForNewLvlStart();
    EXPECT_EQ(controller().LvlEncounterd, 1);
    // Orders 1 to 4 each turn the level down and then advance, so the loop ends at order 5, where
    // the next check accepts it and moves to 8.
    for (int order = 1; order <= 4; ++order) {
        EXPECT_FALSE(controller().CheckAbTextingForNewLvlAfterStart()) << "order " << order;
        controller().SetPrefes();
    }
    EXPECT_TRUE(controller().CheckAbTextingForNewLvlAfterStart());
    EXPECT_EQ(controller().LvlEncounterd, 8);

    controller().CanPlayedFirsTimeNewLvl = 1;
    // While this flag is set, the return to the sequence is refused and the play count stays at 1.
    // Once it is cleared, the same call succeeds and resumes at order 5, the one the level had
    // displaced.
    controller().Repleated = true;
    EXPECT_FALSE(controller().CheckAbTextingForNewLvlAfterPlayed());
    EXPECT_EQ(controller().CanPlayedFirsTimeNewLvl, 1);
    controller().Repleated = false;
    EXPECT_TRUE(controller().CheckAbTextingForNewLvlAfterPlayed());
    EXPECT_EQ(controller().LvlEncounterd, 5);
    EXPECT_EQ(controller().chr_index, 5);
    EXPECT_EQ(saved.getInt(cakeKeys::kOrder), 5);
}

}  // namespace
}  // namespace pipkin

/*
 * Plays the cone making scene by following its hints and tapping its controls, then checks the
 * objects shown, the values stored and the events sent. The scene runs from a machine grid through
 * pouring the bowl to a cone menu and a cream menu. The choices leave it through statics that the
 * next scene reads, while unlocks and completion go through saved keys. Tests that need an earlier
 * unlock or visit write the key before launch().
 */
#include "modes/icecream_donut/cone/cone_making.h"

#include "core/kit/global_script.h"
#include "core/kit/scene_switch.h"
#include "core/props/rewarded_lock.h"
#include "modes/icecream_donut/scenes/ice_cream.h"
#include "support/game_test.h"

namespace pipkin {
namespace {

using testing::Contains;

class ConeMakingTest : public GameTest {
protected:
    static std::string event(const std::string& action) { return "Icecream_Mode/Cone_Making_Scene/" + action; }

    /// Plays until that object shows, and lets it come to rest.
    void playUntilShown(std::string_view name) {
        followHandsUntil([&] { return bool(findObject(name)); });
        run(1.2f);
    }
    // Leaves the grid closed and two seconds of play behind it, so the caller can check at once
    // whether the bowl came back. The bowl must be gone while the grid is open, whether or not it
    // was full before.
    void reopenAndCloseGrid() {
        tap(object("machineBtn"));
        run(1.2f);
        EXPECT_FALSE(findObject("steel"));
        tap(object("closeBtn"));
        run(2);
    }
};

TEST_F(ConeMakingTest, TheChosenConeIsFilledWithTheChosenCreamAndBothAreHandedOn) {
    launch("Scene3");
    playUntilShown("cone_3");
    tap(object("cone_1"));
    // The later tap wins: cone 3 is handed on, though cone_1 has already sent its own click event.
    tap(object("cone_3"));
    playUntilShown("cream_2");
    tap(object("cream_2"));
    followHandsUntil([] { return Scene3::instance->isNextBtnClicked(); });
    EXPECT_EQ(Scene3::instance->creamFilling->sprite, creamArt(2));
    EXPECT_TRUE(findObject("chocolate"));

    ASSERT_TRUE(runUntilScene(kLoadingScene, 3.2f));
    EXPECT_EQ(*LoadingSceneScript::sceneToBeLoaded, "Scene4");
    EXPECT_EQ(*GlobalScript::selectedConeInMaking, 3);
    EXPECT_EQ(*GlobalScript::selectedCreamInMaking, 2);
    // The cone comes first and the cream second; the decoration scene is given the pair in this
    // same order.
    EXPECT_THAT(*Scene3::arrofsp, testing::ElementsAre(coneArt(3), creamArt(2)));
    EXPECT_EQ(saved.getInt("IcecreamMakingScene"), 1);
    // ElementsAre fixes the order and allows no extra event, so a step reported twice fails here
    // too.
    EXPECT_THAT(customEvents(), testing::ElementsAre(
                                    event("Start"), event("Blue_Machine_Clicked"), event("mixtureBowl_start"),
                                    event("mixtureBowl_complete"), event("Cone_Btn_Clicked"), event("cone_1_clicked"),
                                    event("cone_3_clicked"), event("conePanel_tick_clicked"), event("cream_2_clicked"),
                                    event("creamPanel_tick_clicked"), event("machine_btn_clicked"), event("Complete")));
}

TEST_F(ConeMakingTest, AVideoUnlocksAnItemForGoodAndChoosesIt) {
    // Pairs the object to tap with the action it reports. Cones and creams report their object
    // name plus "_clicked", while the machines use a different spelling, so the action can't be
    // derived from the name.
    const std::pair<const char*, const char*> items[] = {{"rabbitMachine", "Rabbit_Machine_Clicked"},
                                                         {"dogMachine", "Dog_Machine_Clicked"},
                                                         {"cone_7", "cone_7_clicked"},
                                                         {"cream_8", "cream_8_clicked"}};
    for (const auto& [item, action] : items) {
        SCOPED_TRACE(item);
        launch("Scene3");
        waitForVideo();
        playUntilShown(item);
        tap(object(item));
        // The tap on a locked item must not count as a choice; the click event may come only after
        // the video has been earned.
        EXPECT_THAT(customEvents(), testing::Not(Contains(event(action))));
        earnVideo();
        EXPECT_THAT(customEvents(), Contains(event(action)));

        // A fresh launch shows that the unlock is read back from storage and isn't just state of
        // the scene that played the video.
        launch("Scene3");
        playUntilShown(item);
        EXPECT_FALSE(isLocked(object(item)));
    }
}

TEST_F(ConeMakingTest, EveryMachinePopsInAndADoubleTapDoesNotShrinkIt) {
    // The key is the item's name followed by "icecream". Storing it beforehand lets the tap choose
    // the machine without a video.
    saved.setInt("dogMachineicecream", 1);
    launch("Scene3");
    playUntilShown("dogMachine");
    tap(object("dogMachine"));
    EXPECT_LT(object("dog machine").scale().x, 1);
    // Clicks the button directly while the machine is still growing. If that restarted or reversed
    // the growth, the scale four seconds later would not be exactly 1.
    object("dogMachine").get<Button>()->click();
    run(4);
    EXPECT_EQ(object("dog machine").scale(), Vec2(1));
    EXPECT_TRUE(findObject("tank"));
}

TEST_F(ConeMakingTest, TheBowlIsTheOneFromTheMixtureScene) {
    saved.setInt("rabbitBowlicecream", 1);
    launch("Scene2");
    playUntilShown("rabbitBowl");
    tap(object("rabbitBowl"));
    followHandsToScene("Scene3");
    playUntilShown("mixtureBowl");
    EXPECT_TRUE(findObject("rabbit"));
    // With the rabbit bowl chosen in Scene2, the reference to the default bowl must be empty here.
    EXPECT_FALSE(Scene3::instance->gameplay_defBowl);
}

TEST_F(ConeMakingTest, TheBowlReturnsAfterTheGridOnlyWhileItIsFull) {
    launch("Scene3");
    playUntilShown("mixtureBowl");
    reopenAndCloseGrid();
    EXPECT_TRUE(findObject("steel"));

    // Pouring into the tank empties the bowl, so the second visit to the grid must not bring it
    // back. Following the hints to the end then shows that the visit didn't stall the scene.
    drag(object("mixtureBowl"), object("tank"));
    run(4);
    reopenAndCloseGrid();
    EXPECT_FALSE(findObject("steel"));
    followHandsToScene(kLoadingScene);
}

TEST_F(ConeMakingTest, TheGridCannotBeOpenedInTheMomentBetweenTheTwoMenus) {
    launch("Scene3");
    playUntilShown("coneTick");
    tap(object("coneTick"));
    // Stops on the first tick without the cone dialog, before the cream menu has come up, so the
    // tap lands in that short gap.
    ASSERT_TRUE(runUntil([] { return !findObject("coneDialog"); }));
    tap(object("machineBtn"));
    EXPECT_FALSE(findObject("machineGrid"));
}

TEST_F(ConeMakingTest, BackAndNextLeaveWithoutCompleting) {
    launch("Scene3");
    EXPECT_FALSE(findObject("nextBtn"));
    tap(object("backBtn"));
    ASSERT_TRUE(runUntilScene("Scene2"));
    EXPECT_THAT(gameEvents(), Contains("back_btn_click_IcecreamMakingScene"));

    saved.setInt("IcecreamMakingScene", 1);
    launch("Scene3");
    tap(object("nextBtn"));
    ASSERT_TRUE(runUntilScene(kLoadingScene, 3));
    EXPECT_EQ(*LoadingSceneScript::sceneToBeLoaded, "Scene4");
    // Leaving by Next sends no Complete. The single Start also shows that the list covers just the
    // latest launch.
    EXPECT_THAT(customEvents(), testing::ElementsAre(event("Start")));
}

}  // namespace
}  // namespace pipkin

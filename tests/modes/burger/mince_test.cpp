/*
 * Plays three scenes that each end with a click on Next, and checks locks, turn order, spoon load,
 * hints, saved progress and reported words. Most tests follow the hint hands to a chosen moment,
 * make a move the scene should refuse or handle specially, and then often follow the hands to the
 * end. That last stretch shows that the odd move did not block the scene. The scene under test is
 * reached through its live controller or static instance, so it has to be launched first.
 */
#include "core/props/rewarded_lock.h"
#include "modes/burger/kit/drop_target.h"
#include "modes/burger/patty/grinding.h"
#include "modes/burger/patty/patty_making.h"
#include "modes/burger/patty/pouring.h"
#include "support/game_test.h"

// From meat to patty: the grinding, pouring and patty-making scenes.

namespace pipkin {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsSupersetOf;
using testing::Not;

constexpr std::string_view kGrinding = "BurgerMixtureMakingScene", kPouring = "BurgerMixturePouringScene",
                           kPatties = "BurgerPattyMakingScene";

class Mince : public GameTest {
protected:
    // Takes the parents into account: an active object under an inactive parent does not count as
    // shown.
    bool shown(std::string_view name) { return object(name).isActiveInTree(); }
    void followHandsUntilShown(std::string_view name) {
        followHandsUntil([&] { return shown(name); });
    }
    void followHandsToTheEnd() {
        followHandsUntil([] { return BurgerController::live()->isNextBtnClicked(); });
        run(1);
    }
};

TEST_F(Mince, AVideoUnlocksItsOwnGrinderOrBowlForGood) {
    const struct {
        std::string_view scene;
        std::string item, other, key, word;
    } cases[] = {{kGrinding, "greenGrinder", "blueGrinder", "grinder_1_burger", "/Green_Grinder_Clicked"},
                 {kGrinding, "blueGrinder", "greenGrinder", "grinder_2_burger", "/Blue_Grinder_Clicked"},
                 {kPouring, "melonBowl", "rabbitBowl", "bowl_1_burger", "/Green_Bowl_Selected"},
                 {kPouring, "rabbitBowl", "melonBowl", "bowl_2_burger", "/Blue_Bowl_Selected"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.item);
        // Clears the unlocks of the row before. The second launch below does not clear, since the
        // unlock must outlast it.
        saved = {};
        launch(row.scene);
        waitForVideo();
        tap(object(row.item + "Btn"));
        // The tap alone must give nothing; the item appears once the video has been earned.
        EXPECT_FALSE(shown(row.item));
        earnVideo();
        EXPECT_TRUE(shown(row.item));
        EXPECT_THAT(gameEvents(), Contains("reward_" + row.key));
        EXPECT_THAT(customEvents(), Contains(EndsWith(row.word)));

        launch(row.scene);
        run(3);
        EXPECT_FALSE(isLocked(object(row.item + "Btn")));
        // The other item must still be locked, which would fail if both shared one key.
        EXPECT_TRUE(isLocked(object(row.other + "Btn")));
    }
}

TEST_F(Mince, TheGrinderTakesItsFoodInTurnAndRunsOnlyWhenFull) {
    launch(kGrinding);
    followHandsUntilShown("herbs");
    run(1);
    const Vec2 onionAt = object("onion").position();
    // It is the herbs' turn, so the onion has to return to exactly where it was, and the switch
    // has to stay dead while food is missing.
    drag(object("onion"), object("hopper"));
    tap(object("OnOffObject"));
    run(1);
    EXPECT_EQ(object("onion").position(), onionAt);
    EXPECT_THAT(customEvents(), Not(Contains(EndsWith("/Grinder_On_Btn_Clicked"))));

    followHandsToTheEnd();
    EXPECT_EQ(saved.getInt("BurgerMixtureGrindingScene"), 1);
    EXPECT_THAT(customEvents(), Contains(EndsWith("/Grinder_On_Btn_Clicked")).Times(1));
    EXPECT_THAT(customEvents(), Contains("Burger_Mode/Mixture_Making_Scene/Complete").Times(1));
}

TEST_F(Mince, ChoosingAgainReportsNoWordKeepsTheSizeAndBringsTheHintBack) {
    const struct {
        std::string_view scene;
        std::string item, reopen, word;
    } cases[] = {{kGrinding, "pinkGrinder", "jugsGridBtn", "/Pink_Grinder_Clicked"},
                 {kPouring, "yellowBowl", "bowlGridBtn", "/Yellow_Bowl_Selected"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.item);
        launch(row.scene);
        run(2.5f);
        tap(object(row.item + "Btn"));
        run(3);
        tap(object(row.reopen));
        run(2);
        EXPECT_FALSE(BurgerController::live()->hints->running());
        // Two quick taps: the second lands while the first choice is still being carried out, and
        // must neither leave the item at a wrong scale nor report the word again.
        tap(object(row.item + "Btn"));
        tap(object(row.item + "Btn"));
        run(1.5f);

        EXPECT_EQ(object(row.item).scale(), Vec2(1));
        EXPECT_THAT(customEvents(), Contains(EndsWith(row.word)).Times(1));
        EXPECT_TRUE(BurgerController::live()->hints->running());
    }
}

TEST_F(Mince, TheSpoonServesOnlyWhatItHasScoopedAndTheHintFollowsItsLoad) {
    launch(kPouring);
    followHandsUntilShown("spoon");
    run(1);
    const auto scene = Grelvane::Scene2::instance;
    // Reads the spoon's position afresh at each press, since an earlier trip may have left it
    // elsewhere. The second spent at each point lets the spoon arrive before the next move.
    const auto carry = [&](std::initializer_list<Vec2> path) {
        press(object("spoon").position());
        for (const Vec2 point : path) {
            moveTo(point);
            run(1);
        }
        release();
        run(0.5f);
    };
    const Vec2 plate = object("plate").position(), bowl = object("scoop1").position();

    // Goes to the plate by way of two far corners and never visits the bowl, so the spoon arrives
    // empty and no ball may appear.
    carry({{-7, 4}, {7, 4}, plate});
    EXPECT_FALSE(shown("ball1"));
    carry({bowl});
    // The hint points to where the spoon is needed next: the plate once it is loaded, the bowl
    // again once it has served.
    EXPECT_LT(distance(scene->hints->target->position(), plate), 0.1f);
    carry({plate});
    EXPECT_TRUE(shown("ball1"));
    EXPECT_FALSE(shown("ball2"));
    EXPECT_LT(distance(scene->hints->target->position(), bowl), 0.5f);

    followHandsToTheEnd();
    EXPECT_EQ(saved.getInt(kPouring), 1);
    EXPECT_THAT(customEvents(), Contains("Burger_Mode/Mixture_Pouring_Scene/Complete").Times(1));
}

TEST_F(Mince, ADropThatAsksAfterATargetWithNoDragItemIsSkipped) {
    launch(kPouring);
    followHandsUntilShown("yellowBowl");
    run(2);
    object("minceJug").get<Grelvane::TriggerScript>()->IS_SHOW_NEXT_INDI_SUDDEN = true;
    tap(object("minceJug"));
    run(0.5f);
    // The flag asks for a hint on the next target, which has no drag item to point with. The hint
    // stays off, but the step must still go on to the egg.
    EXPECT_FALSE(Grelvane::Scene2::instance->hints->running());
    EXPECT_TRUE(runUntil([&] { return shown("egg"); }));
}

TEST_F(Mince, ThreeTapsFlattenOnePortionAtATime) {
    launch(kPatties);
    followHandsUntilShown("portion1");
    Object& ball = object("portion1");
    // Kept as a fixed point so that later taps do not depend on how the squash moves or scales the
    // ball.
    const Vec2 at = ball.position();

    tap(at);
    tap(at);
    run(0.4f);
    // Two taps were made but one squash shows, so two more are needed to reach three.
    EXPECT_EQ(ball.parent()->scale(), Vec2(1.3f, 0.9f)) << "a tap during the squash is not taken";
    // The second ball is not open for taps while the first is unfinished.
    tap(object("ball2"));
    run(1);
    EXPECT_FALSE(shown("portion2"));

    // patty1 is checked before each tap: still hidden after one and after two counted taps, shown
    // after the third.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(shown("patty1"));
        tap(at);
        run(0.4f);
    }
    EXPECT_TRUE(shown("patty1"));
    // Back at 0, so the next portion starts its own count of three.
    EXPECT_EQ(*dragS20::count, 0);

    followHandsToTheEnd();
    EXPECT_EQ(saved.getInt(kPatties), 1);
    const std::string words = "Burger_Mode/Patty_Making_Scene/";
    EXPECT_THAT(customEvents(), IsSupersetOf({words + "portion1_Tap_Start", words + "portion1_Tap_Start/Tap_3",
                                              words + "portion3_Tap_Start/Tap_1", words + "Complete"}));
}

}  // namespace
}  // namespace pipkin

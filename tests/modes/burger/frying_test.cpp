/*
 * Plays the frying scene by following its hint hands or by steering the spoon directly, then
 * checks the reported events, the stored key and what reaches the plate. One scene serves two
 * links, patty and donut, which differ in piece name, mode word, key and next scene. The spoon
 * tests first play on to the moment the spoon can be taken, then press, carry and look at the
 * scene while the finger is still down. Releasing comes last, because serving must not depend on
 * it.
 */
#include "modes/burger/patty/frying.h"

#include "modes/burger/kit/drag.h"
#include "support/game_test.h"

namespace pipkin {
namespace {

using namespace burgerChain;
using testing::Contains;
using testing::ElementsAreArray;

const Vec2 kPan{0, 0}, kOverThePlate{6.7f, -2};

class FryingTest : public GameTest {
protected:
    Scene21& scene() { return *object("Scene21").get<Scene21>(); }
    int piecesServed() { return int(findAll<friedPatty>().size()); }

    // Stops as soon as the spoon's collider is live, so a press made right after this call can
    // pick the spoon up.
    void fryTheFirstPiece() {
        launch(kPattyFrying.scene);
        followHandsUntil([&] { return scene().spoon->object().get<Collider>()->isLive(); });
    }

    // Leaves the finger down, so callers can check what the carrying alone has done.
    void carrySpoonTo(Vec2 world) {
        moveTo(world);
        run(1);
    }
};

TEST_F(FryingTest, EachModeReportsItsOwnWordsAndStoresItsOwnKey) {
    for (const auto& [link, piece, next] : {std::tuple(kPattyFrying, "patty", "BurgerDecorationScene"),
                                            std::tuple(kDonutFrying, "donut", "DonutDecorationScene")}) {
        // The match is exact and ordered: 8 opening events, 3 pieces with 6 events each, then
        // Complete, 27 in all. Both links report under Patty_Frying_Scene; the mode word in front
        // tells them apart.
        std::vector<std::string> expected{
            "Start",          "On_Btn_Clicked",    "pan_drag_Start",   "pan_drag_Complete",
            "oil_drag_Start", "oil_drag_Complete", "Oil_Frying_Start", "Oil_Frying_Complete"};
        for (int number = 1; number <= 3; ++number) {
            for (const char* action : {"drag_Start", "drag_Complete", "timer_Start", "timer_Complete"}) {
                expected.push_back(fmt::format("{}{}_{}", piece, number, action));
            }
            expected.insert(expected.end(), {"spoon_drag_Start", "spoon_drag_Complete"});
        }
        expected.push_back("Complete");
        for (auto& action : expected) action = fmt::format("{}/Patty_Frying_Scene/{}", link.modeWord, action);

        launch(link.scene);
        // On the second pass the patty key is already stored, which is what gives this check its
        // force.
        EXPECT_FALSE(scene().nextBtn->isActive()) << "the other mode's key must not show Next";
        followHandsToScene("LoadingScene");
        // Compared while the loading scene is up, before the next scene can add events of its own.
        EXPECT_THAT(customEvents(), ElementsAreArray(expected));
        EXPECT_EQ(prefs().getInt(link.doneKey), 1);
        EXPECT_TRUE(runUntilScene(next));
    }
}

TEST_F(FryingTest, TheDonutsGoBackToTheirShapeScene) {
    launch(kDonutFrying.scene);
    tap(object("backBtn"));
    EXPECT_TRUE(runUntilScene("DonutShapeMakingScene"));
    EXPECT_THAT(gameEvents(), Contains("back_btn_click_DonutFryingScene"));
}

TEST_F(FryingTest, TheStoveButtonWorksOnce) {
    launch(kPattyFrying.scene);
    run(2);
    tap(object("stove_OnBtn"));
    tap(object("stove_OnBtn"));
    EXPECT_THAT(customEvents(), Contains("Burger_Mode/Patty_Frying_Scene/On_Btn_Clicked").Times(1));
}

TEST_F(FryingTest, AnEmptySpoonServesNothing) {
    fryTheFirstPiece();
    press(object("spoon").position());
    carrySpoonTo(kOverThePlate);
    EXPECT_FALSE(scene().plateIndicator->isActive());
    release();
    run(1);
    EXPECT_EQ(piecesServed(), 0);
    EXPECT_TRUE(scene().hints->running());
}

TEST_F(FryingTest, APieceCarriedToThePlateIsServedFromTheHandAndRaisesNext) {
    fryTheFirstPiece();
    press(object("spoon").position());
    carrySpoonTo(kPan);
    EXPECT_TRUE(scene().spoon_meat->enabled());
    EXPECT_TRUE(scene().plateIndicator->isActive());

    carrySpoonTo(kOverThePlate);
    EXPECT_EQ(piecesServed(), 1);
    EXPECT_FALSE(scene().plateIndicator->isActive());
    // True although the test's finger is still down, so the release below finds nothing left to
    // serve.
    EXPECT_TRUE(scene().spoon->isMouseUp) << "the spoon was put away before its release";
    // One piece of three is enough for Next; the other two can still be fried.
    EXPECT_TRUE(scene().nextBtn->isActive());

    release();
    followHandsUntil([&] { return scene().isNextBtnClicked(); });
    EXPECT_EQ(piecesServed(), 3);
}

}  // namespace
}  // namespace pipkin

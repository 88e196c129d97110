#include "core/scene_kit.h"
#include "modes/icecream_donut/stages/stage_buttons.h"
#include "modes/icecream_donut/stages/stage_carousel.h"
#include "modes/icecream_donut/stages/stage_panels.h"
#include "support/game_test.h"

namespace pipkin {
namespace {

class StageSelectionTest : public GameTest {
protected:
    void openAt(int card) {
        SelectionScene::count = card;
        loadScene("SelectionScene");
        run(1);
    }
    void pressAndWait(std::string_view button, float seconds = 1) {
        tap(object(button));
        run(seconds);
    }
    /// The cards that can be seen.
    std::vector<int> onScreen() {
        std::vector<int> cards;
        for (int i = 0; i <= SelectionScene::kLastCard; ++i) {
            if (std::abs(SelectionScene::instance->listofbtn[i]->position().x) < 14) cards.push_back(i);
        }
        return cards;
    }
};

TEST_F(StageSelectionTest, OnlyTheFirstOpeningOfARunStepsBackACard) {
    launch("Scene5");
    openAt(2);
    EXPECT_EQ(onScreen(), std::vector{1});
    openAt(2);
    EXPECT_EQ(onScreen(), std::vector{2});
}

TEST_F(StageSelectionTest, TheArrowsStopAtBothEndsHoweverFastTheyAreTapped) {
    launch("SelectionScene");
    EXPECT_FALSE(object("left").isActive());
    for (int i = 0; i < 5; ++i) SelectionScene::instance->right_fun();
    run(1);
    EXPECT_EQ(onScreen(), std::vector{3});
    EXPECT_FALSE(object("right").isActive());
    pressAndWait("left");
    EXPECT_EQ(onScreen(), std::vector{2});
    EXPECT_TRUE(object("right").isActive());
}

TEST_F(StageSelectionTest, ACardLoadsItsSceneDirectlyAndBackLeadsToTheHub) {
    launch("SelectionScene");
    openAt(1);
    pressAndWait("stage_1", 3.8f);
    EXPECT_EQ(activeScene().name, "SelectionScene");
    ASSERT_TRUE(runUntilScene("Scene2", 0.3f));
    EXPECT_EQ(*SelectionScene::count, 2);

    openAt(0);
    pressAndWait("backBtn", 0.2f);
    EXPECT_EQ(activeScene().name, "LoadingScene");
    EXPECT_EQ(*LoadingSceneScript::sceneToBeLoaded, "GameSelection");
}

TEST_F(StageSelectionTest, ALockedSubLevelShowsTheStageBeforeItAndAnOpenOneStarts) {
    saved.setInt("icecreamMaking", 1);
    launch("SelectionScene");
    openAt(3);
    // Closed in the middle of the fly-in, and opened again.
    pressAndWait("stage_3", 1.1f);
    tap(*SelectionScene::instance->making->findChild("closeBtn"));
    pressAndWait("stage_3", 3);
    EXPECT_TRUE(object("level_1").get<Animator>()->enabled());
    EXPECT_FALSE(object("level_3").get<Animator>()->enabled());

    pressAndWait("level_3", 5);
    const auto levels = SelectionScene::instance->making->get<IcecreamSubSelction>();
    EXPECT_TRUE(levels->PreviousPanel->isActive());
    EXPECT_EQ(levels->Panel_Header->sprite, levels->head_factory);

    followHandsToScene("Scene2");
}

}  // namespace
}  // namespace pipkin

#include "modes/pasta_pancake/pancake/drag.h"
#include "modes/pasta_pancake/pancake/pancake_scene.h"
#include "modes/pasta_pancake/pancake/scene_switch.h"
#include "support/game_test.h"

namespace pipkin {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

constexpr std::string_view kScene = "13 Boil";
constexpr std::string_view kWords = "Pan_Cake_Mode/Boiling_Scene/";

class PancakeBoil : public GameTest {
protected:
    PanCakemakingScene& scene() { return *PanCakemakingScene::instance; }
    bool shown(std::string_view name) { return object(name).isActiveInTree(); }
    bool loading() { return object("Loading").isActiveInTree(); }
    std::string words(std::string_view action) { return std::string(kWords) + std::string(action); }
};

TEST_F(PancakeBoil, EachStepMovesTheCursorOnceAndBringsUpTheNextStepOnly) {
    // What must be true once each step is done: the cursor, and the step that comes up next while the one after
    // it still waits.
    const struct {
        const char* done;
        int cursor;
        const char* next;
        const char* notYet;
    } kSteps[] = {
        {"stove lit", 1, "Oil_Bottle", "Batter_Jug_1"},
        {"pan oiled", 2, "Batter_Jug_1", "Batter_Jug_2"},
        {"batter poured", 3, "Pancake_1_flip", "Batter_Jug_2"},
        {"pancake flipped", 4, "Pancake_1", "Batter_Jug_2"},
        {"pancake on the plate", 5, "Batter_Jug_2", "Batter_Jug_3"},
    };
    launch(std::string(kScene));
    const std::function<bool()> reached[] = {
        [&] { return shown("fire"); },           [&] { return !shown("oil pouring") && shown("Batter_Jug_1"); },
        [&] { return shown("Pancake_1_flip"); }, [&] { return object("Pancake_1").get<PanCakeDrag>()->enabled(); },
        [&] { return shown("stacked 1"); },
    };
    for (std::size_t i = 0; i < std::size(kSteps); ++i) {
        SCOPED_TRACE(kSteps[i].done);
        followHandsUntil(reached[i]);
        run(0.5f);
        EXPECT_EQ(scene().id, kSteps[i].cursor);
        EXPECT_TRUE(shown(kSteps[i].next));
        EXPECT_FALSE(shown(kSteps[i].notYet));
    }
}

TEST_F(PancakeBoil, FourPancakesAreStackedAndTheFourthLeadsOnTwoSecondsLater) {
    launch(std::string(kScene));
    followHandsUntil([&] { return shown("stacked 4"); });
    EXPECT_EQ(scene().id, int(scene().items.size()));
    for (const char* pancake : {"stacked 1", "stacked 2", "stacked 3"}) EXPECT_TRUE(shown(pancake)) << pancake;
    // The golden side is what goes to the plate: the batter it cooked from is gone from the pan.
    for (const char* batter : {"batter_1", "batter_4"}) EXPECT_FALSE(shown(batter)) << batter;

    run(1.9f);
    EXPECT_FALSE(loading());
    run(0.2f);
    EXPECT_TRUE(loading());
    EXPECT_TRUE(object("nextBtn").get<PanCakeloadescene>()->pending());

    EXPECT_THAT(customEvents(),
                IsSupersetOf({words("Start"), words("Stove_On_Btn_Clicked"), words("Oil_Bottle_drag_start"),
                              words("Oil_Bottle_drag_complete"), words("Batter_Jug_4_drag_complete"),
                              words("Pancake_1_flip_clicked"), words("Pancake_4_drag_complete"), words("Complete")}));
    EXPECT_THAT(customEvents(), Contains(words("Complete")).Times(1));
}

TEST_F(PancakeBoil, TouchingTheBatterWhileItPoursDoesNotFlipIt) {
    launch(std::string(kScene));
    followHandsUntil([&] { return shown("batter pouring 1"); });
    for (int touch = 0; touch < 4; ++touch) {
        tap(object("batter_1"));
        run(0.1f);
    }
    EXPECT_FALSE(shown("Pancake_1"));
    // The pour still fills the pan, and only then may the pancake be flipped.
    ASSERT_TRUE(runUntil([&] { return shown("Pancake_1_flip"); }, 5));
    EXPECT_FALSE(shown("batter pouring 1"));
}

TEST_F(PancakeBoil, NextShowsFromTheStartOnceTheSceneHasBeenPlayedAndCompletesItOnce) {
    launch(std::string(kScene));
    run(0.5f);
    EXPECT_FALSE(shown("nextBtn"));

    saved.setInt("PanCakeBoilingScene", 1);
    launch(std::string(kScene));
    run(0.5f);
    EXPECT_TRUE(shown("nextBtn"));
    // Pressed by the child and then by the fourth pancake, it completes the scene once.
    tap(object("nextBtn"));
    object("nextBtn").get<Button>()->onClick();
    EXPECT_TRUE(loading());
    EXPECT_THAT(customEvents(), Contains(words("Complete")).Times(1));
}

}  // namespace
}  // namespace pipkin

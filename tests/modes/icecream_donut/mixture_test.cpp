#include "modes/icecream_donut/mixture/mixture.h"

#include "core/kit/global_script.h"
#include "core/kit/scene_switch.h"
#include "core/props/rewarded_lock.h"
#include "support/game_test.h"

namespace pipkin {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct Dish {
    std::string scene, mode, playedKey, previous, next, backEvent;
};

class MixtureTest : public GameTest {
protected:
    void waitForGrid() {
        ASSERT_TRUE(runUntil([] { return Scene2::instance->bowlsIndicator->isActiveInTree(); }));
    }
    bool canDrag(std::string_view item) { return object(item).get<BoxCollider3D>()->isLive(); }
    void playUntilDraggable(std::string_view item) {
        followHandsUntil([&] { return canDrag(item); });
    }
};

class EitherMixtureTest : public MixtureTest, public testing::WithParamInterface<Dish> {
protected:
    const Dish& dish = GetParam();
    std::string event(const char* action) const { return dish.mode + "/Making_Scene/" + action; }
};

INSTANTIATE_TEST_SUITE_P(Dishes, EitherMixtureTest,
                         testing::Values(Dish{"Scene2", "Icecream_Mode", "isIcecreamMixtureScenePlayed",
                                              "IcecreamCashScene", "Scene3", "back_btn_click_IcecreamMixtureScene"},
                                         Dish{"DonutMixtureMakingScene", "Donut_Mode", "isDonutMixtureScenePlayed",
                                              "DonutCashScene", "DonutShapeMakingScene",
                                              "back_btn_click_DonutMixtureScene"}),
                         [](const auto& info) { return info.param.scene; });

TEST_P(EitherMixtureTest, TheBeaterCompletesTheSceneAndTheNextVisitCanBeSkipped) {
    launch(dish.scene);
    EXPECT_FALSE(object("nextBtn").isActive());
    followHandsToScene(kLoadingScene);
    EXPECT_EQ(*LoadingSceneScript::sceneToBeLoaded, dish.next);
    EXPECT_THAT(customEvents(), testing::IsSupersetOf({event("Start"), event("milk_start"), event("egg_complete"),
                                                       event("beater_complete"), event("Complete")}));
    EXPECT_EQ(saved.getInt(dish.playedKey), 1);
    EXPECT_EQ(saved.getInt("icecreamDecoration"), dish.scene == "Scene2");

    launch(dish.scene);
    tap(object("nextBtn"));
    ASSERT_TRUE(runUntilScene(kLoadingScene, 3));
    EXPECT_EQ(*LoadingSceneScript::sceneToBeLoaded, dish.next);
    EXPECT_THAT(customEvents(), ElementsAre(event("Start"), event("Complete")));
}

TEST_P(EitherMixtureTest, BackLeadsToTheCashierAndCompletesNothing) {
    launch(dish.scene);
    tap(object("backBtn"));
    ASSERT_TRUE(runUntilScene(dish.previous));
    EXPECT_THAT(gameEvents(), Contains(dish.backEvent));
    EXPECT_FALSE(saved.has(dish.playedKey));
}

TEST_F(MixtureTest, NextAndTheBeaterTogetherCompleteOnce) {
    saved.setInt("isIcecreamMixtureScenePlayed", 1);
    for (const float delay : {4.0f, 5.5f}) {  // Just before the beating ends, and just after.
        launch("Scene2");
        playUntilDraggable("beater");
        drag(object("beater"), object("bowl"));
        run(delay);
        tap(object("nextBtn"));
        ASSERT_TRUE(runUntilScene("Scene3"));
        EXPECT_THAT(customEvents(), Contains("Icecream_Mode/Making_Scene/Complete").Times(1));
    }
}

TEST_F(MixtureTest, AVideoUnlocksABowlForGoodAndChoosesIt) {
    const std::tuple<const char*, int, const char*> bowls[] = {{"waterMelonBowl", 1, "Green_Bowl_Clicked"},
                                                               {"rabbitBowl", 2, "Blue_Bowl_Clicked"}};
    for (const auto& [button, index, action] : bowls) {
        launch("Scene2");
        waitForVideo();
        tap(object(button));
        EXPECT_EQ(*GlobalScript::bowlForIcecreamMixtureIndex, 0);
        earnVideo();
        EXPECT_EQ(*GlobalScript::bowlForIcecreamMixtureIndex, index);
        EXPECT_THAT(customEvents(), Contains(std::string("Icecream_Mode/Making_Scene/") + action));

        launch("DonutMixtureMakingScene");
        waitForGrid();
        EXPECT_FALSE(isLocked(object(button)));
    }
}

TEST_F(MixtureTest, ADoubleTapOnABowlStartsTheGameOnceAndShrinksNothing) {
    launch("Scene2");
    waitForGrid();
    object("yellowBowl").get<Button>()->click();
    run(0.1f);
    object("yellowBowl").get<Button>()->click();
    run(1);
    EXPECT_FALSE(object("bowlBtn").get<Button>()->enabled()) << "the ingredients are not out yet";
    run(3);
    EXPECT_EQ(object("yellow bowl").scale(), Vec2(1));
    EXPECT_THAT(soundsPlayed, Contains("icecream/say_add_milk").Times(1));
}

TEST_F(MixtureTest, IngredientsWaitTheirTurn) {
    launch("Scene2");
    playUntilDraggable("milk");
    const Vec2 home = object("egg").position();
    drag(object("egg"), object("bowl"));
    run(1);
    EXPECT_EQ(object("egg").position(), home);
    EXPECT_FALSE(Scene2::instance->bowls.food->get<SpriteRenderer>()->enabled());
}

TEST_F(MixtureTest, TheBowlCanBeSwappedWithItsMilkUntilTheBeaterIsOut) {
    saved.setInt("rabbitBowlicecream", 1);
    launch("Scene2");
    playUntilDraggable("sugar");
    tap(object("bowlBtn"));
    waitForGrid();
    tap(object("rabbitBowl"));
    EXPECT_TRUE(object("blue bowl").isActive());
    EXPECT_EQ(object("blue bowl").scale(), Vec2(1)) << "a full bowl does not pop in";

    // A second finger can open the grid while the last ingredient is on its way.
    playUntilDraggable("strawberries");
    drag(object("strawberries"), object("bowl"));
    Scene2::instance->showTheBowlsGrid();
    run(4);
    tap(object("closeBtn"));
    run(1);
    EXPECT_TRUE(canDrag("beater"));
    EXPECT_FALSE(object("bowlBtn").get<Button>()->enabled());
}

}  // namespace
}  // namespace pipkin

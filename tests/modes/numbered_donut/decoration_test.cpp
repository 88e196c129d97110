/*
 * Plays the decoration scene as a user would, tapping a category and then a choice, and checks the
 * donut, the reports and the scene that follows. The fixture's open launches the scene and waits
 * until it can be used; pick and decorate then bring it to the state a test needs. One choice in
 * each of the four categories makes the donut edible, and from there both eating it and tapping
 * Next lead to the hub. A last test checks the drawing lookup by itself, without a scene.
 */
#include "modes/numbered_donut/decoration/decoration.h"
#include "core/dialogs/static_ref.h"
#include "modes/numbered_donut/buttons.h"
#include "modes/numbered_donut/decoration/decoration_scene.h"
#include "platform/clock.h"
#include "platform/collider.h"
#include "platform/graphics.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "road_fixture.h"
#include "support/game_test.h"

namespace pipkin::Donuts {
namespace {

// One tap target in a category. The choice is appended to the list's name, so CreamList with 3
// taps the object CreamList3.
struct Pick {
    std::string_view category, list;
    int choice;
};
constexpr Pick kPlate{"PlateButton", "PlateList", 2}, kCream{"CreameButton", "CreamList", 3},
    kSprinkles{"SparkButton", "SprinklesList", 1}, kSauce{"KetchupButton", "SauceList", 6};

/// The decoration scene as the game builds it, beside the scenes that it leads to.
class Decoration : public GameTest {
protected:
    /// With `finishedBefore`, the scene opens a second time after being finished.
    void open(bool finishedBefore = false) {
        options.adFacade = false;
        options.scenes = roadBuilding({{75, "7 Scene_Decoration", buildNumberedDecorationScene}});
        launch("7 Scene_Decoration");
        if (finishedBefore) {
            // Stored between the two launches, so that only the second one starts with the key
            // set.
            prefs().setInt("7 Scene_Decoration", 1);
            launch("7 Scene_Decoration");
        }
        log::setEnabled(true);
        tick();
        scene = object("Scene_Decoration").get<Scene_Decoration>();
        // Three seconds in, the category buttons are live and can be tapped.
        run(3);
    }

    /// Opens the category's list and taps one of its choices.
    void pick(const Pick& pick) {
        tap(object(pick.category));
        tap(object(fmt::format("{}{}", pick.list, pick.choice)));
    }

    void decorate() {
        for (const Pick& each : {kPlate, kCream, kSprinkles, kSauce}) pick(each);
        tick();
    }

    // The mask and its collider must both be enabled; one of them alone counts as not edible.
    bool edible() { return scene->eating->get<EatMask>()->enabled() && scene->eating->get<Collider>()->enabled(); }

    /// How many times the log holds that report.
    long reportsOf(std::string_view line) {
        // Compares whole lines, so the text must match the report exactly after the prefix.
        return std::ranges::count(diagnostics, "Custom Event: " + std::string(line));
    }

    Ref<Scene_Decoration> scene;
};

TEST_F(Decoration, AllFourCategoriesOpenWithTheGrid) {
    open();
    for (const auto* name : {"PlateButton", "CreameButton", "SparkButton", "KetchupButton"}) {
        EXPECT_TRUE(NumberedScene::isLive(scene->object().findChild(name))) << name;
    }
    EXPECT_TRUE(scene->HandIndication1->isActive());
}

TEST_F(Decoration, AChoicePutsItsDrawingOnTheDonutAndAnotherReplacesIt) {
    open();
    pick(kCream);
    // TopLayer1 is the one renderer for every cream choice. Choice 3 gives it the drawing
    // Donut/TopLayer3 and choice 5 then swaps in Donut/TopLayer5.
    const auto cream = object("TopLayer1").get<SpriteRenderer>();
    EXPECT_EQ(cream->sprite, decorationArt("Donut/TopLayer3"));
    EXPECT_TRUE(scene->pk2);
    pick({kCream.category, kCream.list, 5});
    EXPECT_EQ(cream->sprite, decorationArt("Donut/TopLayer5"));
    // The report names the layer and not the choice, so a report for the second choice would be
    // the same line and raise the count to 2.
    EXPECT_EQ(reportsOf("Donut : key: DonutDecoration : value: TopLayer1"), 1)
        << "only the first choice of a layer reports";
    // The tile of the current choice shows sp2, and the one chosen before goes back to sp1.
    EXPECT_EQ(object("CreamList5 tile").get<SpriteRenderer>()->sprite, scene->sp2);
    EXPECT_EQ(object("CreamList3 tile").get<SpriteRenderer>()->sprite, scene->sp1);
}

TEST_F(Decoration, TheDonutBecomesEdibleOnceEachCategoryHasAChoiceInAnyOrder) {
    open();
    // Four picks but only three categories, as the sauce comes twice. This tells a scene that
    // checks categories from one that merely counts taps.
    for (const Pick& each : {kSauce, kSprinkles, kCream, kSauce}) pick(each);
    tick();
    EXPECT_FALSE(edible());
    tap(scene->eating->position());
    run(1);
    EXPECT_FALSE(object("bite 0").isActive()) << "the donut must not be bitten before it is decorated";

    pick(kPlate);
    tick();
    EXPECT_TRUE(scene->pka);
    EXPECT_TRUE(edible());
    EXPECT_TRUE(scene->eatingHand->isActive());
    run(1.2f);
    // With the donut complete, Next has reached its resting place nextX within about 1.2 s.
    EXPECT_NEAR(scene->Next->localPosition().x, scene->nextX, 0.01f);
}

TEST_F(Decoration, EatingTheDonutBiteByBiteLeadsToTheHub) {
    open();
    decorate();
    tap(scene->eating->position());
    EXPECT_FALSE(edible()) << "a second press must not start the bites again";
    tap(scene->Next);
    EXPECT_TRUE(NumberedScene::isLive(scene->Next)) << "the wall keeps other touches off while the donut is eaten";
    // The first bite shows within one bite's time, while the second is still hidden.
    ASSERT_TRUE(runUntil([&] { return object("bite 0").isActive(); }, EatMask::kBiteSeconds));
    EXPECT_FALSE(object("bite 1").isActive()) << "one bite at a time";
    ASSERT_TRUE(runUntil([&] { return object("scraps").isActive(); }, 5));
    // The scene stays for at least 2.8 s after the scraps appear and changes within the second
    // after that.
    run(2.8f);
    EXPECT_EQ(activeScene().name, "7 Scene_Decoration");
    ASSERT_TRUE(runUntilScene("GameSelection", 1));
    EXPECT_EQ(prefs().getInt("7 Scene_Decoration"), 1);
}

TEST_F(Decoration, NextLeadsToTheHubAfterItsDelayEvenWhenTheDonutIsEatenToo) {
    open();
    decorate();
    run(1.2f);
    tap(scene->Next);
    EXPECT_FALSE(NumberedScene::isLive(scene->Next));
    EXPECT_FALSE(scene->Canvas->isActive());
    // Starts the eating while Next is already counting down, so two ways to the hub run at once.
    tap(scene->eating->position());
    run(4.1f);
    EXPECT_EQ(activeScene().name, "7 Scene_Decoration");
    ASSERT_TRUE(runUntilScene("GameSelection", 0.5f));
    // Both ways finish the scene, yet the completion may be reported only once.
    EXPECT_EQ(reportsOf("NewUsers : key: Donut : value: DonutDecoration : Status: Complete"), 1);
}

TEST_F(Decoration, HomeGoesBackToTheFryingWithoutTheKey) {
    open();
    tap(scene->Home);
    ASSERT_TRUE(runUntilScene("6 Scene_Frying", 1));
    EXPECT_EQ(prefs().getInt("7 Scene_Decoration"), 0);
}

TEST_F(Decoration, ADecorationFinishedBeforeShowsNextAtOnce) {
    open(true);
    EXPECT_NEAR(scene->Next->localPosition().x, scene->nextX, 0.01f);
    EXPECT_TRUE(NumberedScene::isLive(scene->Next));
}

TEST_F(Decoration, TheHandsLeadThroughTheWholeScene) {
    open();
    followHandsToScene("GameSelection");
}

TEST_F(Decoration, AnOpenPopupHoldsTheSceneStill) {
    open();
    StaticRef::instnace->ShowConformationVideo();
    // Time is stopped by hand, as it would be under a popup. While the dialog is open a tick must
    // leave it at 0 and keep Blocking in place; once the dialog closes, the next tick restores 1
    // and moves Blocking away.
    gameClock().timeScale = 0;
    tick();
    EXPECT_EQ(gameClock().timeScale, 0);
    EXPECT_NEAR(object("Blocking").position().y, 0, 0.01f);
    StaticRef::instnace->VideoConformiation->setActive(false);
    tick();
    EXPECT_EQ(gameClock().timeScale, 1);
    EXPECT_GT(object("Blocking").position().y, 40);
}

TEST(DecorationArt, EachCategoryHasSixDrawingsAndOtherPathsNone) {
    // One sample from each category, with numbers inside 1 to 6.
    for (const auto* path : {"Donut/Plate1", "Donut/TopLayer6", "Donut/SparkLayer3", "Donut/KetchupLayer2"}) {
        EXPECT_TRUE(decorationArt(path)) << path;
    }
    EXPECT_NE(decorationArt("Donut/Plate1"), decorationArt("Donut/Plate2"));
    // The numbers just outside the range, a missing number, a trailing letter and an unknown name
    // must all give no drawing.
    for (const auto* path : {"Donut/Plate0", "Donut/Plate7", "Donut/Plate", "Donut/Plate1x", "Donut/Bowl1"}) {
        EXPECT_FALSE(decorationArt(path)) << path;
    }
}

}  // namespace
}  // namespace pipkin::Donuts

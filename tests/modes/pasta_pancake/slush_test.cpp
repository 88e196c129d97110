/*
 * Plays the slush side scene from lever to meal. A lever sends the head to its place, the pour
 * starts there and holds `IsWorking`, and its end lifts the wall and gives Next back. The chosen
 * flavour lives in the machine's `index` until Next stores it in the meal's `SlushID`, which is
 * how the tests tell leaving by Next from leaving by Back.
 */
#include "modes/pasta_pancake/pancake/slush/slush_machine.h"
#include "modes/pasta_pancake/pancake/steps.h"
#include "modes/pasta_pancake/side_scene_fixture.h"
#include "platform/ui.h"

namespace pipkin {
namespace {

class Slush : public PancakeSideTest {
protected:
    static PanCakeUseSlush& machine() { return *PanCakeUseSlush::instance; }
    Button& next() { return *object("nextBtn").get<Button>(); }

    /// Pulls a lever and runs until its pour has begun.
    void pull(std::string_view flavour) {
        tap(object(fmt::format("Lever_{}", flavour)));
        // Three seconds leave time for the head to travel first. A failed assertion here ends only
        // this helper, and the calling test runs on.
        ASSERT_TRUE(runUntil([] { return machine().IsWorking; }, 3)) << flavour << " never poured";
    }
    void runPourOut() {
        ASSERT_TRUE(runUntil([] { return !machine().IsWorking; }, PanCakeUseSlush::kPourSeconds + 0.5f));
    }
};

TEST_F(Slush, ALeverPoursItsFlavourAndNextTakesItToTheMeal) {
    open("16 Slush");
    EXPECT_FALSE(object("nextBtn").isActive()) << "not played before";
    pull("blueberry");
    EXPECT_FALSE(next().interactable);
    // Cups count from 0 and `SlushID` from 1, so blueberry is cup 4 here and slush 5 in the meal.
    EXPECT_TRUE(machine().InsideJuice[4]->isActive());
    EXPECT_TRUE(machine().Wall->isActive());
    runPourOut();
    EXPECT_TRUE(next().usable()) << "the end of the pour gives Next back";
    EXPECT_FALSE(machine().Back->isActive());
    EXPECT_FALSE(machine().Wall->isActive());
    EXPECT_EQ(meal().SlushID, 0) << "only Next stores the slush";

    tap(object("nextBtn"));
    ASSERT_TRUE(runUntilScene(kMeal, 1));
    EXPECT_EQ(meal().SlushID, 5);
    EXPECT_EQ(reports("Slush_Scene", "Start"), 1);
    EXPECT_EQ(reports("Slush_Scene", "blueberry_clicked"), 1);
    EXPECT_EQ(reports("Slush_Scene", "Complete"), 1);
}

TEST_F(Slush, TheHeadStandsOnEachLeverItIsSentToAndPoursThere) {
    open("16 Slush");
    // From one lever to the next, the head comes by steps that do not add up to the lever's place.
    for (const std::string_view flavour : {"orange", "apple", "strawberry", "lemon", "blueberry", "lemon"}) {
        pull(flavour);
        const int lever = object(fmt::format("Lever_{}", flavour)).get<FriesAndSlush>()->number;
        // A lever's number is its x in hundredths, so 380 means 3.8. The comparison is exact: the
        // head must be set on the spot, not merely come near it.
        EXPECT_EQ(machine().Slush->position().x, float(lever) / 100) << flavour;
        EXPECT_EQ(machine().slushes_colors[std::size_t(machine().index)], flavour);
        runPourOut();
        EXPECT_TRUE(next().usable()) << flavour;
    }
    const int shown =
        int(std::ranges::count_if(machine().InsideJuice, [](const Ref<Object>& cup) { return cup->isActive(); }));
    EXPECT_EQ(shown, 1) << "only the last flavour is in the cup";
}

TEST_F(Slush, ALeverPressedWhileItPoursTurnsTheHeadButPoursOnlyWhenPressedAgain) {
    open("16 Slush");
    pull("strawberry");
    // Calls the machine directly while the strawberry pour is running. The index and the head
    // follow the new lever, but no second pour starts by itself.
    machine().CreateSlushFlavor(380);
    EXPECT_EQ(machine().index, 4) << "the flavour changes at once";
    runPourOut();
    run(1);
    EXPECT_EQ(machine().Slush->position().x, 3.8f);
    EXPECT_FALSE(machine().IsWorking) << "the wall went with the first pour";
    pull("blueberry");
}

TEST_F(Slush, BackLeavesWithoutASlushAndTheStartIsReportedOncePerVisit) {
    open("16 Slush");
    tap(object("backBtn"));
    ASSERT_TRUE(runUntilScene(kMeal, 1));
    EXPECT_EQ(meal().SlushID, 0);
    open("16 Slush");
    EXPECT_EQ(reports("Slush_Scene", "Start"), 1);
    EXPECT_EQ(reports("Slush_Scene", "Complete"), 0);
}

TEST_F(Slush, AReplayOffersNextFromTheStart) {
    open("16 Slush");
    followHandsUntil([&] { return activeScene().name == kMeal; });
    // Clears what the first visit stored, so the 1 found at the end can only come from the second.
    meal().SlushID = 0;
    open("16 Slush");
    run(0.5f);
    EXPECT_TRUE(object("nextBtn").isActive());
    tap(object("nextBtn"));
    ASSERT_TRUE(runUntilScene(kMeal, 1));
    EXPECT_EQ(meal().SlushID, 1) << "the first flavour, untouched";
    EXPECT_EQ(reports("Slush_Scene", "Complete"), 1) << "once per visit";
}

}  // namespace
}  // namespace pipkin

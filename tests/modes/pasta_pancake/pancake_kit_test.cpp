/*
 * Exercises the shared pieces of the pancake scenes: dragging cakes, the plate that counts them,
 * the delayed scene switch, the timed sound and the state kept between scenes. PancakeKit builds a
 * tiny boiling scene and a hub, and hands its tests references to the pan, the plate and the first
 * cake. Touches and time are simulated, so each wait is placed just before or just after the
 * moment a delayed action is due. PancakeVisit uses the real scenes instead.
 */
#include "core/props/props.h"
#include "modes/pasta_pancake/pancake/drag.h"
#include "modes/pasta_pancake/pancake/effects.h"
#include "modes/pasta_pancake/pancake/pancake_scene.h"
#include "modes/pasta_pancake/pancake/pancake_state.h"
#include "modes/pasta_pancake/pancake/scene_switch.h"
#include "modes/pasta_pancake/pancake/steps.h"
#include "support/game_test.h"

namespace pipkin {
namespace {

using testing::Contains;

// kFar lies well away from the pan and from the plate at (5, 0), so a cake let go there has
// nowhere to land.
constexpr Vec2 kPan{0, 0}, kCakeHome{-5, -2}, kFar{-6, 3};

/// A pan with a plate of four pancakes to carry onto it, beside the hub.
class PancakeKit : public GameTest {
protected:
    // The scene list is replaced before the launch. Both scenes add a PanCakeGameManager, so going
    // to the hub also tests what happens when a second one appears.
    void open() {
        options.adFacade = false;
        options.scenes = {
            {1, "GameSelection", [](Stage& stage) { stage.root("PanCakeGameManager").add<PanCakeGameManager>(); }},
            {68, "13 Boil", [this](Stage& stage) { build(stage); }}};
        launch("13 Boil");
        run(0.3f);
    }

    void build(Stage& stage) {
        const SceneFrame frame = sceneFrame(stage);
        stage.root("PanCakeGameManager").add<PanCakeGameManager>();
        scene = frame.world.sprite("pan", "common/tick").at(kPan).box2D({300, 300}).add<PanCakemakingScene>();
        scene->is_panCake_boiling = true;
        const Node plate = frame.world.sprite("plate", "common/tick").at(5, 0).box2D({200, 200});
        plate_ = plate.add<PanCakeeventCall>();
        plate_->is_panCake_boiling = true;
        plate_->next = frame.next;
        // These stand for the cakes on the plate. They start hidden, and the one whose index
        // matches the plate's id shows when a cake is placed.
        for (int cake = 0; cake < 4; ++cake)
            plate_->Food.push_back(plate.sprite(fmt::format("stack{}", cake), "common/tick").inactive());
        cake_ =
            frame.world.sprite("cake", "common/tick").at(kCakeHome).tag("Cake").box2D({150, 150}).add<PanCakeDrag>();
        for (int cake = 1; cake < 4; ++cake) {
            frame.world.sprite(fmt::format("cake{}", cake), "common/tick")
                .at(-5, float(cake))
                .tag("Cake")
                .box2D({150, 150})
                .add<PanCakeDrag>();
        }
        // Counts presses from the code as well as from a finger, so the tests can see Next being
        // pressed by itself.
        frame.next.onClick([this] { ++nextPresses; });
    }

    // The short first move and its tick begin the drag before the long one. The finger is lifted
    // one unit below the goal: for the plate at (5, 0) that is (5, -1).
    void carry(Vec2 from, Vec2 to) {
        press(from);
        moveTo(from + Vec2(0, 0.5f));
        tick();
        moveTo(to - Vec2(0, 1));
        tick(3);
        release();
        tick();
    }

    Ref<PanCakemakingScene> scene;
    Ref<PanCakeeventCall> plate_;
    Ref<PanCakeDrag> cake_;
    int nextPresses = 0;
};

TEST_F(PancakeKit, APancakeLetGoAnywhereGoesHome) {
    open();
    carry(kCakeHome, kFar);
    EXPECT_EQ(cake_->object().position(), kCakeHome);
    EXPECT_FALSE(cake_->Draging);
}

TEST_F(PancakeKit, APancakeLetGoOverAButtonGoesHomeToo) {
    open();
    const Vec2 back = object("backBtn").position();
    press(kCakeHome);
    moveTo(kCakeHome + Vec2(0, 0.5f));
    tick();
    // Unlike in carry, the finger goes right onto the button, so the release happens over it.
    moveTo(back);
    tick(3);
    release();
    tick();
    EXPECT_EQ(cake_->object().position(), kCakeHome);
    EXPECT_EQ(activeScene().name, "13 Boil") << "the button under the finger is not pressed by a drag";
}

TEST_F(PancakeKit, APancakeThatOnlyLiesOverThePlateIsNotPlaced) {
    open();
    cake_->object().setPosition(object("plate").position());
    run(0.2f);
    // -1 means an empty plate. Setting the position skips the press and release, and without them
    // nothing is placed.
    EXPECT_EQ(plate_->id, -1);
}

TEST_F(PancakeKit, TheFourthPancakeOnThePlatePressesNextTwoSecondsLater) {
    open();
    const Vec2 plate = object("plate").position();
    carry(kCakeHome, plate);
    for (int cake = 1; cake < 4; ++cake) carry(object(fmt::format("cake{}", cake)).position(), plate);
    // The id starts at -1 and goes up by one with each cake, so four cakes give 3.
    EXPECT_EQ(plate_->id, 3);
    EXPECT_TRUE(object("stack3").isActive());
    EXPECT_EQ(nextPresses, 0);
    run(2.1f);
    EXPECT_EQ(nextPresses, 1);
    EXPECT_THAT(customEvents(), Contains("Pan_Cake_Mode/Boiling_Scene/cake_drag_complete"));
}

TEST_F(PancakeKit, ASecondPressWhileTheNextSceneLoadsIsIgnoredAndThePanelShowsItsWholeTime) {
    open();
    auto& loader = object("pan").add<PanCakeloadescene>();
    // Scene 1 is the hub and 68 the scene already open. The first request wins, and the load comes
    // about four seconds later, between the two checks.
    loader.LoadeScene(1);
    loader.LoadeScene(68);
    run(3.9f);
    EXPECT_EQ(activeScene().name, "13 Boil");
    run(0.3f);
    EXPECT_EQ(activeScene().name, "GameSelection");
}

TEST_F(PancakeKit, TheFriesReportTheirEndOnceAVisitButLeadBackEveryTime) {
    open();
    // The small scene is built without this link, and the final particles need it to lead on.
    scene->nextButton = object("nextBtn");
    scene->PlayFinalParticles();
    run(2);
    // The second call presses Next again but adds no report, because the completed flag is still
    // set from the first.
    scene->PlayFinalParticles();
    run(2);
    EXPECT_EQ(nextPresses, 2);
    EXPECT_EQ(std::ranges::count(customEvents(), "Pan_Cake_Mode/Fries_Scene/Complete"), 1);
}

TEST_F(PancakeKit, TheHubForgetsTheVisitButKeepsTheToppings) {
    open();
    PanCakeGameManager& state = *PanCakeGameManager::instance;
    state.IsFriesCreated = true;
    state.SlushID = 3;
    state.IsEated = 2;
    state.selectedvalue[1] = 7;
    PanCakeGameManager::isFriesSceneCompleted = true;
    // The reference to the state stays in use after this load, which holds because the manager
    // outlives its scene.
    loadScene(1);
    run(0.5f);
    EXPECT_FALSE(state.IsFriesCreated);
    EXPECT_EQ(state.SlushID, 0);
    EXPECT_EQ(state.selectedvalue[1], 7);
    // The hub has built a manager of its own, yet the first one is still the instance.
    EXPECT_EQ(PanCakeGameManager::instance.get(), &state);
}

TEST_F(PancakeKit, ALoopingSoundPlaysAtItsStartAndThenEachLoopOnceItsWaitIsOver) {
    open();
    const Node bell = Node(object("plate")).child("bell").audio("common/tap");
    auto& timer = bell.add<PanCakeSoundPlayTime1>();
    // Set before any further frame runs, so the sound's start already sees them.
    timer.playOnAwake = timer.loopCheck = true;
    timer.waitTime = 1;
    timer.loopWaitTime = 0.5f;
    timer.sound01 = "common/tap";
    // Drops whatever the launch played, so that the bell alone is counted.
    soundsPlayed.clear();
    // After the first wait of 1 s the loop repeats every 0.5 s; stopping at 2.1 s leaves out the
    // play due at 2.5 s.
    run(2.1f);
    EXPECT_EQ(std::ranges::count(soundsPlayed, "common/tap"), 4) << "at 0, 1, 1.5 and 2 s";
}

struct PancakeVisit : GameTest {};

TEST_F(PancakeVisit, TheHubForgetsAHalfEatenMealAndTheOnceFlags) {
    options.adFacade = false;
    launch("12 Making");
    tick();
    // Pointers to the static flags, so the same ones are set before and read after the trip. In
    // the check the first star reaches the PerRun and the second its bool.
    const std::array flags{&PanCakeGameManager::isDecorationSceneStarted, &PanCakeGameManager::isFriesSceneStarted,
                           &PanCakeGameManager::isSlushSceneStarted, &PanCakeGameManager::isFriesSceneCompleted,
                           &PanCakeGameManager::isSlushSceneCompleted};
    PanCakeGameManager::instance->IsEated = 2;
    for (PerRun<bool>* flag : flags) *flag = true;
    loadScene("GameSelection");
    run(1);
    EXPECT_EQ(PanCakeGameManager::instance->IsEated, 0);
    for (PerRun<bool>* flag : flags) EXPECT_FALSE(**flag);
}

TEST(PancakeCategories, EachPictureBelongsToOneCategory) {
    // Mostly the first and last sprite of each range, where a slip by one would show: 4 is still
    // category 0 and 5 already category 1. Outside 0 to 34 the answer is -1.
    const std::pair<int, int> cases[] = {{0, 0},  {4, 0},  {5, 1},  {11, 1},  {12, 2}, {22, 2},
                                         {23, 3}, {29, 4}, {34, 4}, {35, -1}, {-1, -1}};
    for (const auto& [sprite, category] : cases) EXPECT_EQ(PanCakeGameManager::categoryOf(sprite), category) << sprite;
}

}  // namespace
}  // namespace pipkin

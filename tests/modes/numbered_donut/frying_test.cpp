/*
 * Fries and serves donuts in the numbered frying scene and checks the hints, the burning and the
 * ways out. The fixture launches the scene before each test and waits for the plate, so a test can
 * start dragging at once. Donuts go through in batches of three: fry puts a batch in the oil and
 * waits for it to brown, then serve drags it to the second plate. The donuts count from 1, so
 * fry(4) and serve(4) handle the second batch, and a first batch has to be served before them.
 */
#include "modes/numbered_donut/frying/frying.h"
#include "modes/icecream_donut/kit/donut_drag.h"
#include "modes/numbered_donut/buttons.h"
#include "modes/numbered_donut/frying/frying_scene.h"
#include "platform/animator.h"
#include "platform/platform.h"
#include "road_fixture.h"
#include "support/game_test.h"

namespace pipkin::Donuts {
namespace {

/// Past the bar's last key frame, from the batch's start.
constexpr float kPastBurnt = 17.5f;

/// The frying scene between the scenes that it leads to.
class Frying : public GameTest {
protected:
    void SetUp() override {
        options.adFacade = false;
        options.scenes = roadBuilding({{74, "6 Scene_Frying", buildNumberedFryingScene}});
        launch("6 Scene_Frying");
        waitForPlate();
    }

    void waitForPlate() { run(Scene_Frying::kPlateInDelay + 1.2f); }
    Scene_Frying& scene() { return *object("Scene_Frying").get<Scene_Frying>(); }
    Object& raw(int n) { return *scene().rawDonut(n); }
    Object& fried(int n) { return *scene().friedDonut(n); }
    bool barRuns() { return object("Bar").get<Animator>()->enabled(); }

    void intoOil(int n) {
        // The one at the back of the plate is taken by its top, which the two in front leave free.
        const Vec2 top{0, n % Scene_Frying::kBatch == 0 ? 0.5f : 0};
        // In batches of three, donuts 3 and 6 are gripped half a unit above their centre and the
        // others at the centre itself.
        drag(raw(n).position() + top, object("Bowl").position());
        run(0.4f);
    }
    void onto(int n) {
        drag(fried(n), object("Plate2"));
        run(0.3f);
    }
    /// Puts a batch in the oil and waits until it is fried.
    void fry(int first) {
        for (int n = first; n < first + Scene_Frying::kBatch; ++n) intoOil(n);
        // Browning runs from the last donut's drop. intoOil has already used 0.4 s of it, so the
        // batch is done by the end of this wait.
        run(Scene_Frying::kBrownSeconds + 0.2f);
    }
    void serve(int first) {
        for (int n = first; n < first + Scene_Frying::kBatch; ++n) onto(n);
        // Leaves time for the next raw donuts to be offered before a test goes on.
        run(1.2f);
    }
    // Donuts count from 1 and the hands from 0, so donut 4 has the hand at index 3.
    bool shown(const Refs<Object>& hands, int n) { return hands[n - 1]->isActive(); }
};

TEST_F(Frying, TheBatchStartsOnTheThirdDonutInWhateverOrder) {
    for (const std::array<int, 3> order : {std::array{1, 2, 3}, std::array{3, 1, 2}}) {
        SCOPED_TRACE(order[0]);
        // SetUp has opened the scene already, but each order needs a fresh plate and an empty
        // bowl.
        launch("6 Scene_Frying");
        waitForPlate();
        EXPECT_TRUE(shown(scene().rawHands, 1));
        intoOil(order[0]);
        intoOil(order[1]);
        EXPECT_FALSE(scene().isFrying());
        EXPECT_FALSE(barRuns());
        intoOil(order[2]);
        EXPECT_TRUE(scene().FirstFry);
        EXPECT_TRUE(scene().isFrying());
        EXPECT_TRUE(barRuns());
        EXPECT_TRUE(scene().BubblesAnim->isActive());
        for (std::size_t place = 0; place < order.size(); ++place) {
            // Places in the oil are filled by arrival and not by donut number. In the order 3, 1,
            // 2, donut 3 lies at BowlPositions[0].
            EXPECT_LT(distance(raw(order[place]).position(), scene().BowlPositions[place]->position()), 0.01f);
            EXPECT_FALSE(scene().rawHands[place]->isActive()) << "nothing to do while it fries";
        }
    }
}

TEST_F(Frying, FriedDonutsAreOfferedAndOnePressSavesTheWholeBatch) {
    fry(1);
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(fried(n).get<Drag_1>()) << n;
    EXPECT_TRUE(shown(scene().friedHands, 1));
    EXPECT_EQ(scene().friedHands[0]->name, "HandIndication2");

    // A burnt batch reloads the scene under the same name, so only the number of loads can show
    // that it happened.
    const int loads = engine().sceneLoads();
    // Pressed and let go without a drag: the touch alone stops the bar for the whole batch.
    press(fried(2).position());
    tick();
    release();
    EXPECT_FALSE(barRuns());
    run(kPastBurnt);
    EXPECT_EQ(engine().sceneLoads(), loads) << "a pressed batch must not burn";
    onto(3);
    onto(1);
    onto(2);
    // The search starts at Plate2, so the donut is found only once it hangs under the plate.
    EXPECT_EQ(object("Plate2").findChild("SecondCake1")->name, "SecondCake1");
}

TEST_F(Frying, AnUntouchedBatchBurnsAndTheSceneStartsAgain) {
    // The first round lets batch one burn; the second serves batch one and lets batch two burn.
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second);
        launch("6 Scene_Frying");
        waitForPlate();
        const int loads = engine().sceneLoads();
        if (second) {
            fry(1);
            serve(1);
            fry(4);
        } else {
            fry(1);
        }
        // kBrownSeconds cancels out against the wait in fry. The batch has been in the oil for 0.4
        // + 0.2 + 15.5 = about 16.1 s here, short of burning, and the 3 s below take it past 17.5.
        run(kPastBurnt - Scene_Frying::kBrownSeconds - 2);
        EXPECT_EQ(engine().sceneLoads(), loads);
        run(3);
        EXPECT_EQ(engine().sceneLoads(), loads + 1);
        EXPECT_EQ(activeScene().name, "6 Scene_Frying");
        // The starting value, which shows that the reloaded scene counts from the beginning.
        EXPECT_EQ(scene().Counter, -1);
        EXPECT_FALSE(scene().FirstFry || scene().SecondFry);
        EXPECT_EQ(prefs().getInt("6 Scene_Frying"), 0);
    }
}

TEST_F(Frying, TheSecondBatchIsHintedAtEveryStep) {
    fry(1);
    serve(1);
    EXPECT_TRUE(NumberedScene::isLive(scene().Next)) << "three served are enough to leave";
    EXPECT_TRUE(shown(scene().rawHands, 4));
    EXPECT_EQ(scene().rawHands[3]->name, "HandIndication3");
    fry(4);
    EXPECT_TRUE(scene().SecondFry);
    EXPECT_TRUE(shown(scene().friedHands, 4)) << "a child who waits must be shown the way before it burns";
    onto(4);
    EXPECT_TRUE(shown(scene().friedHands, 5));
}

TEST_F(Frying, TheSixthServedSendsThePlateAwayAndLeadsOn) {
    fry(1);
    serve(1);
    fry(4);
    serve(4);
    // The last serve starts the plate's exit. Next is dead by now, so a tap cannot compete with
    // the automatic change awaited below.
    run(2);
    EXPECT_FALSE(NumberedScene::isLive(scene().Next));
    EXPECT_GT(object("Plate2").position().x, 10) << "the plate leaves with the donuts";
    EXPECT_EQ(object("Plate2").findChild("SecondCake6")->name, "SecondCake6");
    run(kFrying.autoDelay);
    EXPECT_EQ(activeScene().name, "7 Scene_Decoration");
    EXPECT_EQ(prefs().getInt("6 Scene_Frying"), 1);
}

TEST_F(Frying, AFriedDonutBackInTheOilIsIgnored) {
    fry(1);
    // Stops the bar first, so that the batch cannot burn while donut 2 is dragged about.
    press(fried(1).position());
    tick();
    release();
    drag(fried(2), object("Bowl"));
    run(0.4f);
    EXPECT_TRUE(fried(2).get<Drag_1>()) << "a fried donut back in the oil stays to be served";
    // Counter starts at -1 and three raw donuts bring it to 2. Counting the fried one again would
    // make it 3.
    EXPECT_EQ(scene().Counter, 2);
}

TEST_F(Frying, HomeLeadsBackAndTheHouseToTheHub) {
    tap(object("Home1"));
    tick(2);
    EXPECT_EQ(activeScene().name, "GameSelection");
    // The first tap has left the scene, so it is launched again for the other button.
    launch("6 Scene_Frying");
    tap(object("Home"));
    tick(2);
    EXPECT_EQ(activeScene().name, "5 Scene_Shape");
}

}  // namespace
}  // namespace pipkin::Donuts

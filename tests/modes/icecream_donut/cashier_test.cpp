/*
 * Plays the cashier scenes of the donut and ice cream modes: scanning, paying, signing, ticking
 * the bill, stamping and handing over the receipt. The helpers build on each other, each carrying
 * the visit one stage further, and they wait for a hand or a live collider before they tap. The
 * tests then check the reports, the ink of the signature, the stamps unlocked by video and the two
 * ways out. Scene changes go through saved values and a loading scene, so its target is checked
 * there.
 */
#include "modes/icecream_donut/shop/cashier.h"

#include "core/props/rewarded_lock.h"
#include "core/scene_kit.h"
#include "support/game_test.h"

namespace pipkin {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class CashierTest : public GameTest {
protected:
    // The instance is looked up at each call, so after a new launch the helpers work on the new
    // scene's till.
    static cashGameplayScript& till() { return *cashGameplayScript::instance; }

    void tapWhenShown(Ref<Object> thing, Ref<Object> hand) {
        ASSERT_TRUE(runUntil([&] { return hand->isActiveInTree(); }));
        tap(thing);
    }
    void handOver(std::string_view name) {
        const Ref<Collider> box = object(name).get<Collider>();
        // The note, pen or receipt takes no tap until its collider is live, so tapping earlier
        // would be lost.
        ASSERT_TRUE(runUntil([&] { return box->isLive(); }));
        tap(box->worldBounds().centre());
        run(0.5f);
    }
    /// Pays with the notes in the order that the hand does not show.
    void playToTheTick(std::string_view scene) {
        launch(scene);
        // Waiting for the hand before each of the five taps keeps a tap from falling into the scan
        // before it.
        for (int i = 0; i < 5; ++i) tapWhenShown(till().scannerBtn, till().handIndicator);
        handOver("5_money");
        // With the 5 handed over first, the hint has to move on to the 40 that is still owed of
        // the 45.
        EXPECT_EQ(till().hints->indicatorItems.front()->name, "40_money");
        handOver("40_money");
        handOver("pen");
    }
    void playToTheStamps(std::string_view scene) {
        playToTheTick(scene);
        tapWhenShown(till().tickForPen, till().tickIndicator);
        ASSERT_TRUE(runUntil([] { return till().stampGridIndicator->isActiveInTree(); }));
    }
};

TEST_F(CashierTest, AWholeVisitReportsEachStepOnce) {
    playToTheStamps("DonutCashScene");
    EXPECT_EQ(till().machineText->text, "45");
    EXPECT_EQ(till().noOfItemsText->text, "5/5");
    tap(object("stamp_0"));
    // The second tap on the stamp must not report again, which the exact counts below would show.
    tap(object("stamp_0"));
    handOver("small_receipt");
    EXPECT_EQ(*GlobalScript::cashPlaceCount, 2);
    EXPECT_EQ(saved.getInt("donutCashSceneComplete"), 1);
    ASSERT_TRUE(runUntilScene("LoadingScene"));

    // The target is read in the loading scene, where it says which scene comes next.
    EXPECT_EQ(*LoadingSceneScript::sceneToBeLoaded, "DonutMixtureMakingScene");
    for (const std::string step :
         {"Start", "flour_scanner/Start", "flour_scanner/Complete", "all_items_purchased", "Cash_Box/Opened",
          "Payment_Cleared", "Signature_Bill/Start", "pen_complete", "Signature_Bill/Complete", "bill_tick_btn_clicked",
          "blue_stamp_clicked", "Stamp_Done", "Complete"}) {
        EXPECT_THAT(customEvents(), Contains("Donut_Mode/Cashier_Scene/" + step).Times(1));
    }
    // This list is exact in content and order, so one event more would fail it, unlike the checks
    // above.
    EXPECT_THAT(gameEvents(),
                testing::ElementsAre("Start/DonutCashierScene", "donut_receipt_given", "Complete/DonutCashierScene"));
}

TEST_F(CashierTest, TheSignatureStaysWhenThePenLeavesEvenFromAHeldFinger) {
    playToTheTick("IcecreamCashScene");
    run(1.5f);
    press(till().penObject->get<Collider>()->worldBounds().centre());
    run(0.2f);
    for (const float x : {3.0f, 2.0f, 1.0f}) {
        moveTo({x, -1});
        run(0.3f);
    }
    const int ink = till().penTrail->pointCount();
    EXPECT_GT(ink, 2);

    // The finger is still down on the pen, so the tick's handler is called directly instead of
    // being tapped. The release that follows must neither add ink nor bring the pen back.
    till().tickBtnFun();
    run(1);
    release();
    run(1);
    EXPECT_EQ(till().penTrail->pointCount(), ink);
    EXPECT_EQ(till().penObject->localPosition().x, cashGameplayScript::kPenAwayX);
    EXPECT_FALSE(till().tickForPen->isActive());
}

TEST_F(CashierTest, TheSignatureIsEveryStrokeTheFingerDrew) {
    playToTheTick("IcecreamCashScene");
    run(1.5f);
    const auto drawStroke = [&](float fromX) {
        // The pen is somewhere else after each stroke, so its grip is taken afresh.
        const Vec2 grip = till().penObject->get<Collider>()->worldBounds().centre();
        press(grip);
        run(0.2f);
        // The pen is held off its centre, and this offset has to stay the same through the whole
        // stroke.
        const Vec2 hold = till().penObject->position() - grip;
        for (int turn = 1; turn <= 4; ++turn) {
            // The finger goes 0.4 further left at each turn and swings up and down: from 0 it
            // reaches -0.4, -0.8, -1.2 and -1.6 at heights of 0.2 and -0.2 in turn.
            const Vec2 finger = grip + Vec2{fromX - 0.4f * float(turn), turn % 2 ? 0.2f : -0.2f};
            moveTo(finger);
            run(0.1f);
            // A zigzag, not a line smoothed out of it.
            EXPECT_LT(distance(till().penObject->position() - finger, hold), 0.01f) << "turn " << turn;
        }
        release();
        run(0.5f);
    };
    drawStroke(0);
    ASSERT_EQ(till().strokes.size(), 1U);
    // Each stroke has a trail of its own. The number of points is kept to show later that neither
    // the second stroke nor the leaving pen changes the first.
    const int firstInk = till().strokes.front()->get<TrailRenderer>()->pointCount();
    EXPECT_GT(firstInk, 4);
    drawStroke(0.8f);
    ASSERT_EQ(till().strokes.size(), 2U);

    tapWhenShown(till().tickForPen, till().tickIndicator);
    run(1.5f);
    EXPECT_EQ(till().strokes.front()->get<TrailRenderer>()->pointCount(), firstInk);
    for (const Ref<Object>& stroke : till().strokes) EXPECT_TRUE(stroke->isActiveInTree());
}

TEST_F(CashierTest, EachVideoUnlocksItsStampForGood) {
    for (const auto& [index, colour] : {std::pair{1, "pink"}, std::pair{2, "brown"}}) {
        const std::string button = "stamp_" + std::to_string(index);
        playToTheStamps("IcecreamCashScene");
        waitForVideo();
        tap(object(button));
        earnVideo();
        EXPECT_THAT(gameEvents(), Contains("reward_stamp_rewarded"));
        EXPECT_THAT(customEvents(), Contains(fmt::format("Icecream_Mode/Cashier_Scene/{}_stamp_clicked", colour)));
        // The number in the button's name is also the index of its picture, so stamp_1 has to show
        // picture 1.
        EXPECT_EQ(till().stamp_sprite->sprite, till().stamps_sprite.at(index));

        // A new visit finds the stamp open without another video, so the unlocking outlives the
        // scene.
        playToTheStamps("IcecreamCashScene");
        EXPECT_FALSE(isLocked(object(button)));
    }
}

TEST_F(CashierTest, BackLeadsToTheShopAndNextSkipsASecondVisit) {
    launch("DonutCashScene");
    EXPECT_FALSE(till().nextBtn->isActive());
    tap(object("backBtn"));
    EXPECT_TRUE(runUntilScene("DonutShoppingScene"));

    // Setting the saved mark stands for an earlier finished visit, without which the next button
    // stays hidden.
    saved.setInt("icecreamCashSceneComplete", 1);
    launch("IcecreamCashScene");
    tap(till().nextBtn);
    ASSERT_TRUE(runUntilScene("LoadingScene"));
    EXPECT_EQ(*LoadingSceneScript::sceneToBeLoaded, "Scene2");
    // Skipping reports the completion as well; other events may stand beside it.
    EXPECT_THAT(gameEvents(), IsSupersetOf({"Complete/IcecreamCashierScene"}));
}

}  // namespace
}  // namespace pipkin

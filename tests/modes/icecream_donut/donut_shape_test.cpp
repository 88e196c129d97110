/*
 * Tests the scene where dough is rolled with a pin and cut into six donuts, and then the drag
 * component Drag_1 by itself. The scene tests follow the hints up to a given mold, take over the
 * cutter or pin by hand, and check positions, events and stored keys. The drag tests replace the
 * scene list with one table, because the component picks its feedback from the name of the item
 * and finds its helper objects by name.
 */
#include "modes/icecream_donut/donut/donut_shape.h"

#include "core/dialogs/static_ref.h"
#include "modes/icecream_donut/donut/numbered_donuts.h"
#include "modes/icecream_donut/kit/donut_drag.h"
#include "support/game_test.h"

namespace pipkin {
namespace {

using namespace Donuts;
using testing::Contains;
using testing::ElementsAreArray;

// Also the key under which the scene stores its completion.
constexpr std::string_view kScene = "DonutShapeMakingScene";
constexpr float kNear = 0.01f;

class DonutShapeTest : public GameTest {
protected:
    DonutShapeTest() { launch(kScene); }

    // Looks the instance up on every call, since launch() builds a new scene and a reference kept
    // from before would be stale.
    Scene_Shape& scene() { return *Scene_Shape::instance; }

    // Molds count from 1, so playToMold(3) stops when two donuts are done and the third is next.
    void playToMold(int number) {
        followHandsUntil([&] { return GameManager1::Instance().ShapeSceneCounter == number; });
        run(1.2f);
    }

    // Leaves the finger down, so the caller decides where and when to let go.
    void carry(std::string_view item, Vec2 world) {
        press(object(item).position());
        moveTo(world);
        run(0.2f);
    }
};

TEST_F(DonutShapeTest, SixDonutsEndTheSceneWithItsWordsAndKeys) {
    std::vector<std::string> expected{"Start", "Belna_Tool/Start", "Belna_Tool/Complete", "Cutter_Tool/Start"};
    for (int n = 1; n <= 6; ++n) {
        expected.insert(expected.end(), {"Cutter_Tool/Drag_Start", "Cutter_Tool/Drag_Complete",
                                         fmt::format("Cutter_Tool/BakeMold{0}_{0}_Start", n),
                                         fmt::format("Cutter_Tool/BakeMold_{}_Complete", n)});
    }
    expected.push_back("Complete");
    // The common prefix is added to the finished list, which keeps the entries above short.
    for (auto& action : expected) action.insert(0, "Donut_Mode/Shape_Making_Scene/");

    followHandsToScene("LoadingScene");
    EXPECT_THAT(customEvents(), ElementsAreArray(expected));
    EXPECT_EQ(prefs().getInt(kScene), 1);
    EXPECT_TRUE(runUntilScene("DonutFryingScene"));
}

TEST_F(DonutShapeTest, ThePinMovesOnlyVerticallyAndQuickTouchesDoNotShiftItsHome) {
    run(2);
    const Vec2 home = object("Belna").position();
    carry("Belna", home + Vec2{3, -2});
    // The finger went 3 to the right and 2 down, but the pin may follow the vertical part alone.
    EXPECT_LT(distance(object("Belna").position(), home + Vec2{0, -2}), kNear);
    EXPECT_THAT(soundsPlayed, Contains("donut/pin_rolling"));

    release();
    // Touches the pin straight after letting go, while it is still on its way back. If a touch
    // took the current place as the new home, the pin would come to rest below its real one.
    tap(object("Belna"));
    run(0.5f);
    EXPECT_LT(distance(object("Belna").position(), home), kNear);
}

TEST_F(DonutShapeTest, OnlyTheCurrentMoldIsCutAndOnlyTheSixthDonutEndsTheScene) {
    playToMold(6);
    carry("Shape_Cutter", object("Tray2").position());
    run(2);
    EXPECT_FALSE(scene().isNextBtnClicked());

    // Forces a contact with a mold that was cut earlier. Five drags are complete on reaching mold
    // 6, so a sixth Drag_Complete would mean that the wrong mold was accepted.
    object("BakeMold2").get<Collider>()->setEnabled(true);
    moveTo(object("BakeMold2").position());
    run(0.2f);
    EXPECT_THAT(customEvents(), Contains(testing::EndsWith("Drag_Complete")).Times(5));

    release();
    run(1);
    // Let go over a finished mold, the cutter glides on to the current one.
    EXPECT_LT(distance(object("Shape_Cutter").position(), object("BakeMold6").position()), kNear);
}

TEST_F(DonutShapeTest, ACutterLetGoOverAButtonOrUnderTheDialogGoesHomeAndIsHintedAgain) {
    playToMold(1);
    const Vec2 home = object("Shape_Cutter").position();
    for (const bool underDialog : {false, true}) {
        carry("Shape_Cutter", {2, 3});
        // Two ways of losing the cutter: letting go over the back button, or with the exit dialog
        // open. The assertion below also shows that a release over the button doesn't open the
        // dialog.
        underDialog ? pressBackKey() : moveTo(object("backBtn").position());
        release();
        run(0.5f);
        ASSERT_EQ(StaticRef::isExitPanelOpen(), underDialog);
        EXPECT_LT(distance(object("Shape_Cutter").position(), home), kNear);
        EXPECT_TRUE(scene().hints->running());
    }
}

TEST_F(DonutShapeTest, NextComesAfterTwoDonutsAndAtOnceOnALaterVisit) {
    playToMold(2);
    // At mold 2 one donut is done, which is too early; at mold 3 two are done, and Next has
    // reached the height of the back button.
    EXPECT_FALSE(scene().nextBtn->isActive());
    playToMold(3);
    EXPECT_NEAR(scene().nextBtn->position().y, object("backBtn").position().y, kNear);

    launch(kScene);
    tap(scene().nextBtn);
    // The second tap must be ignored, or Complete would be sent twice.
    tap(scene().nextBtn);
    EXPECT_TRUE(runUntilScene("DonutFryingScene"));
    EXPECT_THAT(customEvents(), Contains("Donut_Mode/Shape_Making_Scene/Complete").Times(1));
}

TEST_F(DonutShapeTest, BackLeadsToTheMixture) {
    tap(object("backBtn"));
    EXPECT_TRUE(runUntilScene("DonutMixtureMakingScene"));
    EXPECT_THAT(gameEvents(), Contains("back_btn_click_DonutShapeMakingScene"));
}

TEST_F(DonutShapeTest, TheNumberedScenesButtonsLeadOnAndHome) {
    scene().NextButton();
    EXPECT_TRUE(runUntilScene("DonutFryingScene"));
    EXPECT_EQ(prefs().getInt(kScene), 1);

    launch(kScene);
    scene().HomeButton1();
    EXPECT_TRUE(runUntilScene("GameSelection", 0.1f));

    // The target must be in the scene list before launch(), as the game's own scenes are not
    // enough for this button.
    options.scenes.push_back({99, "4 Scene_Making", [](Stage&) {}});
    launch(kScene);
    // HomeButton() switches off both the button and its collider, so the stand needs both.
    scene().Home = Node(scene().object()).child("home").box3D({200, 200}).with<tk2dButton>();
    scene().HomeButton();
    EXPECT_FALSE(scene().Home->get<tk2dButton>()->enabled() || scene().Home->get<Collider>()->enabled());
    EXPECT_TRUE(runUntilScene("4 Scene_Making", 0.1f));
}

/// One item outside the shape scene, among the helpers that the feedback finds by name.
class DonutDragTest : public GameTest {
protected:
    // Ends with the item held at (3, 1) after a single tick. The press hits it because the table
    // leaves it at the origin.
    void pickUp(const std::string& name) {
        options.scenes = {{0, "Table", [=](Stage& stage) { layTable(stage.root("table"), name); }}};
        launch("Table");
        press({0, 0});
        moveTo({3, 1});
        tick();
    }

    static void layTable(Node table, const std::string& name) {
        const Node item = table.sprite(name, "donut/shaping/ring").order(5).box3D().with<Drag_1>();
        // Four children, because the cheese test looks at the one with index 3.
        for (int i = 0; i < 4; ++i) item.child("slice");
        for (const char* helper :
             {"Arrow", "Arrow1", "Arrow2", "HandIndication1", "HandIndication2", "HandIndication3"}) {
            table.sprite(helper, "common/arrow_down");
        }
        table.child("CartFront").at(4, -3);
    }

    float alphaOf(std::string_view name) { return object(name).get<SpriteRenderer>()->color.a; }
};

TEST_F(DonutDragTest, TheFirstDragMovesAnItemWhoseNameChoosesItsFeedback) {
    // The two scales are those in the hand and after release. The helper named here turns
    // transparent while the item is held, and shownAgain tells whether it comes back.
    struct Case {
        std::string name;
        float heldScale, restingScale;
        std::string hiddenWhileHeld;
        bool shownAgain;
    };
    // The cakes end smaller than they began: FirstCake6 goes from 1 to 1.1 in the hand and rests
    // at 0.9, and its helper stays hidden.
    for (const Case& c : std::vector<Case>{{"ItemCash2", 1, 1, "Arrow1", true},
                                           {"Cash3", 1.1f, 1, "HandIndication3", false},
                                           {"Invoice", 1.1f, 1, "HandIndication2", true},
                                           {"Milk", 1.1f, 1, "HandIndication1", true},
                                           {"EggSmall1", 1.1f, 1, "Arrow1", true},
                                           {"Salt", 1.1f, 1, "Arrow2", true},
                                           {"FirstCake6", 1.1f, 0.9f, "HandIndication1", false},
                                           {"SecondCake1", 1.1f, 0.9f, "HandIndication2", false}}) {
        SCOPED_TRACE(c.name);
        pickUp(c.name);
        const Object& item = object(c.name);
        EXPECT_LT(distance(item.position(), {3, 1}), kNear);
        EXPECT_EQ(item.sortingOrder(), 100);
        EXPECT_EQ(item.scale().x, c.heldScale);
        EXPECT_EQ(alphaOf(c.hiddenWhileHeld), 0);

        release();
        EXPECT_LT(length(item.position()), kNear);
        // Holding raises the item to order 100; release must restore the 5 it was given on the
        // table.
        EXPECT_EQ(item.sortingOrder(), 5);
        EXPECT_EQ(item.scale().x, c.restingScale);
        EXPECT_EQ(alphaOf(c.hiddenWhileHeld) == 1, c.shownAgain);
    }
}

TEST_F(DonutDragTest, AnItemPointsTheArrowAtTheCartUnlessItsNumberIsUnknown) {
    pickUp("Item6");
    // CartFront stands at (4, -3), so the arrow belongs 1.5 above it, with up to 0.21 of play.
    EXPECT_LT(distance(object("Arrow").position(), {4, -1.5f}), 0.21f);

    pickUp("Item7");
    // No target is known for number 7, so the arrow stays at the origin, yet the item must still
    // find its way home.
    EXPECT_EQ(object("Arrow").position(), Vec2(0));
    release();
    run(0.3f);
    EXPECT_LT(length(object("Item7").position()), kNear);
}

TEST_F(DonutDragTest, TheCheeseStaysOnTopOfItsPlate) {
    pickUp("CheesePlate");
    // The top slice is lifted to 111 with the plate in the hand. After release the first slice is
    // at 8, still above the plate's original 5.
    EXPECT_EQ(object("CheesePlate").child(3).sortingOrder(), 111);
    release();
    EXPECT_EQ(object("CheesePlate").child(0).sortingOrder(), 8);
}

}  // namespace
}  // namespace pipkin

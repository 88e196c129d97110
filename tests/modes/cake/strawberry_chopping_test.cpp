/*
 * Plays the two strawberry chopping steps with touches and checks what a held, released or
 * repeated press does to the knife, the pieces and the scene that follows. The first fixture opens
 * the game's own cutting scene, while the second wires a bare board by hand for the plainer step.
 * Both put a stub in place of the juicer scene that counts how often it is built, so leaving twice
 * would show as a count of 2. The usual path brings the knife over a piece, holds the button until
 * a wanted number of cuts is reached, and releases before checking that the knife rests.
 */
#include <algorithm>

#include <fmt/format.h>

#include "modes/cake/cake_fixture.h"
#include "modes/cake/levels/strawberry/chopping_steps.h"
#include "platform/prefs.h"
#include "platform/rigid_body.h"

namespace pipkin {
namespace {

constexpr std::string_view kScene = "strawberryCutting2", kJuicer = "StrawberryJuicer";

class StrawberryChopping : public CakeTest {
protected:
    StrawberryChopping() {
        // The stub takes the juicer's scene name, so the step's own scene change lands here and
        // raises the counter.
        useScene({358, std::string(kJuicer), [this](Stage&) { ++juicers; }, Orientation::Portrait});
    }

    strawberryChoppingRef& step() { return *object("chopping step").get<strawberryChoppingRef>(); }
    Object& chopButton() { return object("chop button"); }
    // A piece's body is not simulated while it lies on the board, so a simulated body is the sign
    // that the piece was cut loose.
    bool thrown(int piece) { return step().strawberryPieces[std::size_t(piece)]->get<RigidBody2D>()->simulated(); }
    long starts() const { return reports("StrawberryChoping", "Start"); }

    /// Opens the scene and runs until the knife is over the first piece and the button is out.
    void toTheKnife() {
        launch(kScene);
        ASSERT_TRUE(runUntil([&] { return step().choppingBtn->isActive(); }, 2));
    }
    /// Holds the chop button down until `pieces` are cut.
    void holdUntilCut(int pieces) {
        // The finger is still down when this returns, so a test that wants the knife to stop has
        // to call release() itself. The index counts finished cuts: at 2, pieces 0 and 1 are gone
        // and piece 2 is next.
        press(chopButton().position());
        ASSERT_TRUE(runUntil([&] { return step().currentSliceIndex >= pieces; }, 8));
    }

    int juicers = 0;
};

TEST_F(StrawberryChopping, TheTutorialShowsUntilTheFirstChopAndComesBackAfterTwoIdleSeconds) {
    toTheKnife();
    EXPECT_TRUE(step().IsToturial);
    EXPECT_TRUE(step().TotorialHolds->isActive());
    EXPECT_TRUE(step().TotorialHolds2->isActive()) << "the hand is on the button once the knife is there";
    EXPECT_TRUE(step().Knifenim->enabled());

    // The press alone has to clear the tutorial and store that it was seen, so these checks come
    // before the release.
    press(chopButton().position());
    EXPECT_FALSE(step().TotorialHolds->isActive());
    EXPECT_FALSE(step().TotorialHolds2->isActive());
    EXPECT_FALSE(step().Knifenim->enabled());
    EXPECT_EQ(prefs().getInt("Toturial"), 1);
    release();

    // Not while the cut is under way and the button is not ready; then two seconds with no touch bring the hand.
    run(1.9f);
    EXPECT_FALSE(step().TotorialHolds2->isActive());
    // 1.9 seconds have passed since the release, so the hand has to appear between 1.9 and 2.9
    // seconds after it.
    ASSERT_TRUE(runUntil([&] { return step().TotorialHolds2->isActive(); }, 1));
    EXPECT_TRUE(step().Knifenim->enabled());
    EXPECT_FALSE(step().TotorialHolds->isActive()) << "the idle hint is the hand alone";

    // Once dismissed, a new visit starts with no tutorial.
    loadScene(kScene);
    tick(2);
    EXPECT_FALSE(step().IsToturial);
    // This wait is shorter than the two idle seconds, so a hand seen here could come from the
    // tutorial but not from the idle hint.
    run(0.7f);
    EXPECT_FALSE(step().TotorialHolds2->isActive());
}

TEST_F(StrawberryChopping, AHeldButtonChopsPieceAfterPieceAndAReleaseStopsAfterTheCurrentCut) {
    toTheKnife();
    holdUntilCut(2);
    EXPECT_TRUE(thrown(0));
    EXPECT_TRUE(thrown(1));
    EXPECT_FALSE(thrown(2));
    EXPECT_FALSE(step().LeafPieces[0]->isActive()) << "a leaf goes when the next one is loosened";

    // Let go in the middle of the third stroke: that cut ends, and the knife waits.
    ASSERT_TRUE(runUntil([&] { return step().knifeObj->object().localPosition().y < 100; }, 3));
    release();
    run(2);
    // Cuts 0, 1 and 2 are done, so the index rests on 3, the piece that must still be in place.
    EXPECT_EQ(step().currentSliceIndex, 3);
    EXPECT_TRUE(step().chopReady());
    EXPECT_FALSE(thrown(3));

    // A tap cuts one, and the rest follow while held.
    tap(chopButton().position());
    run(1.5f);
    EXPECT_EQ(step().currentSliceIndex, 4);
    holdUntilCut(step().pieces());
    run(0.3f);
    EXPECT_EQ(step().sliceIndex, 0);
    // The pieces fly right, the leaves left.
    EXPECT_GT(step().strawberryPieces[4]->get<RigidBody2D>()->velocity().x, 0);
    EXPECT_LT(step().LeafPieces[4]->get<RigidBody2D>()->velocity().x, 0);
}

TEST_F(StrawberryChopping, TheOtherKnifeChopsOnAndEachKnifeReadyIsReported) {
    toTheKnife();
    holdUntilCut(1);
    release();
    run(1);
    // The first knife gives one start; the swap below has to add exactly one more once the new
    // knife is ready.
    EXPECT_EQ(starts(), 1);

    tap(object("knife swap"));
    // The chop button is gone during the swap, so it cannot be pressed while the knife is being
    // exchanged.
    EXPECT_FALSE(step().choppingBtn->isActive());
    run(0.6f);
    tap(object("knife_1"));
    EXPECT_EQ(step().knifeObj->sprite, Art("cake/strawberry/knife_1"));
    ASSERT_TRUE(runUntil([&] { return step().choppingBtn->isActive(); }, 2));
    EXPECT_FALSE(object("knife_1").isActive());
    EXPECT_EQ(starts(), 2);
    // One piece is cut, so the index is 1 and the knife has to return above the second place, not
    // the first.
    EXPECT_NEAR(step().knifeObj->object().localPosition().x, step().knifePositions[1].knifeTopPosition.x, 1)
        << "it comes back over the piece to cut next";

    holdUntilCut(2);
    EXPECT_TRUE(thrown(1));
}

TEST_F(StrawberryChopping, AKnifeChosenOnceAllIsCutIsIgnored) {
    toTheKnife();
    holdUntilCut(step().pieces());
    // The handlers are called directly because the knife button is not expected on screen at this
    // point, so a tap could not deliver the choice.
    step().knifeOptionsButton();
    step().knifeOption_2_Fun();
    run(0.6f);
    EXPECT_EQ(step().knifeObj->sprite, Art("cake/strawberry/knife_0"));
    EXPECT_FALSE(object("knife_1").isActive());
    EXPECT_NEAR(step().knifeObj->object().localPosition().x, step().KnifeInitialPosition.x, 1)
        << "the knife goes home rather than to a piece past the last";
}

TEST_F(StrawberryChopping, TheEndRunsOnceAndTheJuicerFollows) {
    toTheKnife();
    holdUntilCut(step().pieces());
    release();
    // This tap comes after the last cut and must not start the ending again. The extra second
    // after the juicer opens gives a second load time to show up in the counter.
    tap(chopButton().position());
    ASSERT_TRUE(runUntilScene(kJuicer, 4));
    run(1);
    EXPECT_EQ(juicers, 1);
    EXPECT_EQ(reports("StrawberryChoping", "Complete"), 1);
}

TEST_F(StrawberryChopping, WithAnInterstitialReadyOnlyTheProtocolsWayShowsTheHoldingScene) {
    options.adFacade = true;
    enterMode();
    for (const bool canInter : {true, false}) {
        SCOPED_TRACE(canInter ? "through the protocol" : "straight");
        goTo(kScene);
        // Each pass opens the scene anew, so the flag is set on that pass's step, well before the
        // last cut decides the way out.
        step().CanIner = canInter;
        ASSERT_TRUE(runUntil([&] { return step().choppingBtn->isActive(); }, 2));
        // Stopping one cut short keeps the scene open while the interstitial loads. If the last
        // piece went now, the step could leave before an ad was ready and both passes would look
        // alike.
        holdUntilCut(step().pieces() - 1);
        release();
        run(1.5f);
        ASSERT_TRUE(runUntil([] { return GameController::ShouldShowAd(); }, 60)) << "no interstitial became ready";
        holdUntilCut(step().pieces());
        release();
        std::vector<std::string> scenes;
        // The listener writes into a vector that lives for this pass only, so it is disconnected
        // before the vector goes away.
        const int listener = activeSceneChanged().connect([&] { scenes.emplace_back(activeScene().name); });
        ASSERT_TRUE(runUntilScene(kJuicer, 6));
        activeSceneChanged().disconnect(listener);
        // Both ways end in the juicer, so the first scene entered is what tells them apart.
        EXPECT_EQ(scenes.front(), canInter ? kCakeHoldingScene : kJuicer);
    }
    EXPECT_EQ(juicers, 2);
}

/// The plainer chopping, on three bare pieces with a knife and two knife buttons.
class PlainChopping : public CakeTest {
protected:
    PlainChopping() {
        useScene({358, std::string(kJuicer), [this](Stage&) { ++juicers; }, Orientation::Portrait});
        useScene({359, "PlainChop", [](Stage& stage) { build(stage); }, Orientation::Portrait});
    }

    static void build(Stage& stage) {
        const Node ui = stage.canvas("ui");
        // The step object stays inactive until its references and buttons are wired, and is
        // switched on as the last act of the build.
        const Node stepObject = ui.child("step").inactive();
        auto& step = stepObject.add<strawberryChopping>();
        step.ScaneName = kJuicer;
        step.CuttingPad = ui.child("pad");
        // Pieces lie at x 0, 100 and 200 while the knife places run 200, 100, 0. Place 0 is
        // therefore above piece 2, which is why the cutting order is the reverse of the piece
        // order.
        for (int i = 0; i < 3; ++i) {
            const Node piece =
                Node(step.CuttingPad).sprite(fmt::format("piece_{}", i), "common/crumb").at(i * 100.0f, 0);
            piece.add<RigidBody2D>().setEnabled(false);
            step.strawberryPieces.push_back(piece);
            step.knifePositions.push_back({{200 - i * 100.0f, 200}, -20});
        }
        step.knifeObj = Node(step.CuttingPad).sprite("knife", "common/crumb").at(400, 400);
        step.KnifeInitialPosition = {400, 400};
        step.leavesObj = Node(step.CuttingPad).child("leaves");
        step.choppingBtn = ui.image("chop", "common/play").at(0, -500).with<Button>().inactive();
        // Press and release are wired separately because chopping goes on for as long as the
        // button is held; a plain click could not express that.
        Node(step.choppingBtn).onPress(step, &StrawberryKnife::choppingBtnFun_OnMouseDown);
        Node(step.choppingBtn).onRelease(step, &StrawberryKnife::choppingBtnFun_OnMouseUp);
        step.TopBtns = ui.child("knives").inactive();
        // Each knife button needs both of its named clips, one to come in and one to go out. The
        // names differ between the two buttons, so they are listed in pairs here.
        for (const auto& [name, in, out] : {std::tuple{"first", "knifesOptionAnimBack", "knifesOptionAnim"},
                                            std::tuple{"second", "knife_2OptionFadeBack", "knife_2OptionFade"}}) {
            const Node button =
                Node(step.TopBtns).image(name, "common/play").at(name[0] == 'f' ? -300 : 300, 500).with<Button>();
            button.animate(in, Clip{0.2f}).animate(out, Clip{0.2f});
            step.knifeBtns.push_back(button.get<Animator>());
        }
        Node(step.knifeBtns[0]->object()).onClick(step, &StrawberryKnife::knifeOption_1_Fun);
        step.knifesOptionSprites = {"common/crumb", "common/play"};
        step.knifeOptionsBtn = ui.image("options", "common/play").at(300, 700).inactive().get<SpriteRenderer>();
        stepObject->setActive(true);
    }
    strawberryChopping& step() { return *object("step").get<strawberryChopping>(); }
    bool thrown(int piece) { return step().strawberryPieces[std::size_t(piece)]->get<RigidBody2D>()->simulated(); }

    int juicers = 0;
};

TEST_F(PlainChopping, TheKnifeComesOnceChosenCutsFromTheLastPieceAndTheBoardLoadsTheNextScene) {
    launch("PlainChop");
    tick(2);
    EXPECT_TRUE(step().TopBtns->isActive());
    EXPECT_FALSE(step().choppingBtn->isActive()) << "no chopping before a knife is chosen";
    tap(object("first"));
    ASSERT_TRUE(runUntil([&] { return step().choppingBtn->isActive(); }, 1.5f));
    EXPECT_TRUE(step().knifeOptionsBtn->object().isActive());

    press(step().choppingBtn->position());
    // The last piece has to fly first. The two checks after it run at that same moment, before the
    // held button can reach the others.
    ASSERT_TRUE(runUntil([&] { return thrown(2); }, 1));
    EXPECT_FALSE(thrown(0));
    EXPECT_FALSE(thrown(1));
    EXPECT_GT(step().strawberryPieces[2]->get<RigidBody2D>()->velocity().y, 0);
    ASSERT_TRUE(runUntil([&] { return thrown(0); }, 4)) << "held, it chops on to the first";
    // The leaves need this time to slide off before their place is compared with kLeavesAway.
    run(0.8f);
    EXPECT_NEAR(step().leavesObj->localPosition().x, strawberryChopping::kLeavesAway, 1);
    release();
    ASSERT_TRUE(runUntilScene(kJuicer, 3));
    EXPECT_EQ(juicers, 1);
    EXPECT_EQ(reports("StrawberryChoping", "Start"), 0) << "the plainer chopping reports nothing";
}

}  // namespace
}  // namespace pipkin

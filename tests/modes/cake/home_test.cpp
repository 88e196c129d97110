#include <string>

#include "modes/cake/cake_fixture.h"
#include "modes/cake/home/customers.h"
#include "modes/cake/home/home_screen.h"
#include "modes/cake/sound/sound_manager.h"
#include "platform/graphics.h"
#include "platform/prefs.h"
#include "platform/templates.h"

namespace pipkin {
namespace {

/// The real home screen between the mode's entry and a bare first step.
class CakeHome : public CakeTest {
protected:
    CakeHome() {
        home = buildCakeHomeScene;
        // Each design's first scene, bare.
        int index = 338;
        for (const char* first : {"FundateCakePart1", "CholateMelting", "strawberryCutting2", "DoughPrePareLvl4"}) {
            useScene({index++, first, [](Stage&) {}, Orientation::Portrait});
        }
    }

    MainMenucharacter& screen() { return *MainMenucharacter::_instance; }
    std::string figure() { return screen().instantiatedChr ? screen().instantiatedChr->name : ""; }
    /// Runs until the customer has asked and play is offered.
    void waitForOrder() {
        run(12);
        ASSERT_TRUE(screen().playHand->isActive() || screen().backHand->isActive());
    }
    /// Plays the order to its end, as its last step does, and comes home.
    void finishOrder() {
        const std::string first = screen().ScanNameLvl1;
        tap(*screen().playBtn_new);
        ASSERT_TRUE(runUntilScene(first, 2));
        controller().SetPrefes();
        goTo(kCakeHomeScene);
    }
    std::string bubbleText() { return screen().dialogText->text; }
    bool servedCakeShows(int order) { return screen().CakesMadeON[std::size_t(order - 1)]->isActive(); }
};

TEST_F(CakeHome, TheFirstCustomerOrdersTheFirstCakeAndPlayStartsIt) {
    enterMode();
    EXPECT_EQ(figure(), "MyChar/0");
    waitForOrder();
    EXPECT_EQ(bubbleText(), "Could you\nmake this special\nIce Cream cake\nfor me?");
    EXPECT_TRUE(screen().CakesOnBubble[0]->isActive());
    EXPECT_TRUE(screen().playHand->isActive());
    EXPECT_EQ(screen().DayText->text, "Day 1");
    tap(*screen().playBtn_new);
    EXPECT_TRUE(runUntilScene("FundateCakePart1", 2));
    EXPECT_TRUE(controller().isPlayBtnClicked);
}

TEST_F(CakeHome, OrderTextsKeepTheirCurlyApostrophes) {
    saved.setInt(cakeKeys::kOrder, 7);
    enterMode();
    waitForOrder();
    EXPECT_EQ(bubbleText(), "I\u2019m here for a\ncolorful unicorn cake\nplease!");
    EXPECT_EQ(figure(), "MyChar/6");
}

TEST_F(CakeHome, InReplayTheFigureIsTheOrderDrawnNotTheCounter) {
    // After every order was served, the counter stands at 9: a figure "MyChar/8" does not exist.
    for (const int stored : {9, 9, 9, 12}) {
        saved.setInt(cakeKeys::kOrder, stored);
        enterMode();
        EXPECT_TRUE(controller().Repleated);
        const int order = controller().LvlEncounterd;
        ASSERT_GE(order, 1);
        ASSERT_LE(order, kOrderCount);
        EXPECT_EQ(figure(), "MyChar/" + std::to_string(order - 1));
        EXPECT_TRUE(takeErrors().empty());
        launch();
    }
}

TEST_F(CakeHome, ComingHomeMidOrderServesNothingAndTheSameCustomerOrdersAgain) {
    enterMode();
    waitForOrder();
    tap(*screen().playBtn_new);
    ASSERT_TRUE(runUntilScene("FundateCakePart1", 2));
    goTo(kCakeHomeScene);
    for (int order = 1; order <= kOrderCount; ++order) EXPECT_FALSE(servedCakeShows(order));
    EXPECT_EQ(figure(), "MyChar/0");
    waitForOrder();
    EXPECT_FALSE(screen().thankyouText->object().isActive());
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(CakeHome, AFinishedCakeIsServedAndThankedThenTheNextCustomerComesAfterTheRatePanel) {
    enterMode();
    waitForOrder();
    finishOrder();
    EXPECT_TRUE(servedCakeShows(1));
    EXPECT_EQ(figure(), "MyChar/0");
    EXPECT_THAT(customEvents(), testing::Contains(testing::HasSubstr("customer_char_1_CakeGiven")));
    run(5);
    EXPECT_EQ(screen().thankyouText->text, "This Ice-cream cake\nlooks delicious");

    // She leaves with the cake while the rate panel is offered; nobody comes until it is closed.
    run(4);
    ASSERT_TRUE(controller().RateUsPanal->isActive());
    const Ref<Object> leaving = screen().leavingChr;
    ASSERT_TRUE(leaving);
    EXPECT_LT(leaving->local.position.x, screen().DestinationofChar->local.position.x);
    EXPECT_FALSE(screen().instantiatedChr);
    run(3);
    EXPECT_FALSE(screen().instantiatedChr);
    controller().RateusClose();
    run(1);
    // The next customer is a figure of her own, beside the one still walking out.
    ASSERT_TRUE(screen().instantiatedChr);
    EXPECT_EQ(figure(), "MyChar/1");
    EXPECT_NE(screen().instantiatedChr.get(), leaving.get());
    waitForOrder();
    EXPECT_EQ(bubbleText(), "I\u2019d love to have\nthe chocolate\ncaramel cake!");
    // The hand now shows the way to the hub; play still starts the next order.
    EXPECT_TRUE(screen().backHand->isActive());
    EXPECT_FALSE(screen().playHand->isActive());
    EXPECT_EQ(prefs().getInt(cakeKeys::kRateOffered, 0), 1);
}

/// The lowest point of the drawings under `object`, in the world.
float lowestDrawing(const Object& object) {
    float lowest = object.position().y;
    for (const Ref<Object>& child : object.children()) {
        if (!child->isActive()) continue;
        if (const Ref<SpriteRenderer> drawing = child->get<SpriteRenderer>()) {
            lowest = std::min(lowest, drawing->worldBounds().min.y);
        }
        lowest = std::min(lowest, lowestDrawing(*child));
    }
    return lowest;
}

TEST_F(CakeHome, TheServedCakeIsCarriedOutAboveTheCounterAndInFrontOfIt) {
    saved.setInt(cakeKeys::kRateOffered, 1);
    enterMode();
    waitForOrder();
    finishOrder();
    ASSERT_TRUE(runUntil([&] { return bool(screen().leavingChr); }, 12));
    const Ref<Object> cake = screen().CakesMadeON[0];
    const Object& counter = screen().BG_main_table->object();
    const float counterTop = screen().BG_main_table->worldBounds().max.y;
    run(0.5f);
    ASSERT_TRUE(cake->isInside(*screen().leavingChr));
    EXPECT_GT(cake->sortingOrder(), counter.sortingOrder());
    // All the way out, at every step of the walk's bob.
    for (int frame = 0; frame < 40; ++frame, run(0.05f)) {
        EXPECT_GE(lowestDrawing(*cake), counterTop - 0.02f) << "at " << cake->position().x;
    }
}

TEST_F(CakeHome, TheServedCakeIsTheOneTheChildMadeWhenItsDesignCanShowIt) {
    saved.setInt(cakeKeys::kRateOffered, 1);
    enterMode();
    addTemplate("MadeCake/3", [](Node parent) { return parent.child("made cake"); });
    waitForOrder();
    // A snapshot left from before the order is let go as it starts; the order's end takes its own.
    controller().IsObjectActive = {false, true};
    tap(*screen().playBtn_new);
    ASSERT_TRUE(runUntilScene("FundateCakePart1", 2));
    EXPECT_TRUE(controller().IsObjectActive.empty());
    controller().IsObjectActive = {true};
    controller().SetPrefes();
    goTo(kCakeHomeScene);
    const Ref<Object> served = screen().CakesMadeON[0];
    EXPECT_TRUE(served->findChild("made cake"));
    EXPECT_FALSE(served->findChild("cake"));

    // Without a snapshot there is nothing to dress, and the ordered cake stands in.
    run(20);
    tap(*screen().playBtn_new);
    ASSERT_TRUE(runUntilScene("CholateMelting", 2));
    controller().IsObjectActive.clear();
    controller().SetPrefes();
    goTo(kCakeHomeScene);
    EXPECT_TRUE(screen().CakesMadeON[1]->findChild("cake"));
}

TEST_F(CakeHome, TheNewLevelAfterOrderFourIsMadeByItsDesignThankedForOnceAndOrderFiveFollows) {
    saved.setInt(cakeKeys::kRateOffered, 1);
    saved.setInt(cakeKeys::kOrder, 4);
    enterMode();
    waitForOrder();
    finishOrder();
    // Order 4 is served, and order 8 is forced in its place with the design and first scene of order 8.
    ASSERT_TRUE(runUntil([&] { return controller().LvlEncounterd == 8; }, 20));
    waitForOrder();
    EXPECT_TRUE(screen().CakesOnBubble[7]->isActive());
    EXPECT_EQ(controller().CurrentLvlNo, screen().CurrentLvlNo[7]);
    EXPECT_EQ(screen().ScanNameLvl1, screen().Sequence1[7]);

    // The new level's end marks it played and gives way to order 5.
    const std::string first = screen().ScanNameLvl1;
    tap(*screen().playBtn_new);
    ASSERT_TRUE(runUntilScene(first, 2));
    controller().CanPlayedFirsTimeNewLvl = 1;
    ASSERT_TRUE(controller().CheckAbTextingForNewLvlAfterPlayed());
    goTo(kCakeHomeScene);
    EXPECT_TRUE(servedCakeShows(8));
    run(5);
    EXPECT_EQ(screen().thankyouText->text, "I am so excited\n to taste it");
    EXPECT_EQ(controller().CanPlayedFirsTimeNewLvl, 3);
    waitForOrder();
    EXPECT_EQ(controller().LvlEncounterd, 5);
    EXPECT_TRUE(screen().CakesOnBubble[4]->isActive());

    // Coming home in the middle of order 5 serves nothing: the new level's cake is gone for good.
    tap(*screen().playBtn_new);
    run(1);
    goTo(kCakeHomeScene);
    for (int order = 1; order <= 8; ++order) EXPECT_FALSE(servedCakeShows(order)) << order;
}

TEST_F(CakeHome, TheRatePanelIsOfferedOncePerInstall) {
    saved.setInt(cakeKeys::kRateOffered, 1);
    enterMode();
    waitForOrder();
    finishOrder();
    run(9);
    EXPECT_FALSE(controller().RateUsPanal->isActive());
    run(1.5f);
    EXPECT_EQ(figure(), "MyChar/1");
}

TEST_F(CakeHome, DayLabelsWrapAfterTheLast) {
    enterMode();
    controller().PresentDay = int(screen().DayTxtStr.size());
    waitForOrder();
    EXPECT_EQ(screen().DayText->text, screen().DayTxtStr.front());
    EXPECT_FLOAT_EQ(screen().textRect->anchoredPosition().y, screen().yPos.front());
    EXPECT_EQ(controller().PresentDay, 1);
    EXPECT_EQ(screen().DayTxtStr.size(), screen().yPos.size());
}

TEST_F(CakeHome, TheMusicComesBackOnceTheOrderIsSpoken) {
    enterMode();
    const Ref<AudioSource> music = SoundManager::Instance->BgAudioSource;
    const float spoken = Sound("cake/say_order_1").seconds();
    // Walking in, the cake thought and the bubble take some 5 s; then the voice.
    run(6);
    EXPECT_NEAR(music->volume(), 0.2f, 0.01f);
    run(spoken + 1);
    EXPECT_NEAR(music->volume(), 1, 0.01f);
}

TEST_F(CakeHome, OneBackPressOpensTheSharedExitDialogOnce) {
    enterMode();
    pressBackKey();
    tick(30);
    int open = 0;
    for (const std::string_view name : {"ExitPanel"}) open += object(name).isActive() ? 1 : 0;
    EXPECT_EQ(open, 1);
    EXPECT_EQ(activeScene().name, kCakeHomeScene);
}

TEST_F(CakeHome, ThePanelsHideTheCustomersButTheWalkGoesOn) {
    enterMode();
    screen().openShopBtnFun();
    run(12);
    EXPECT_FALSE(screen().charObj->isActive());
    EXPECT_LE(screen().instantiatedChr->local.position.x, screen().DestinationofChar->local.position.x);
    screen().closeShopBtnFun();
    EXPECT_TRUE(screen().charObj->isActive());
    EXPECT_EQ(bubbleText(), "Could you\nmake this special\nIce Cream cake\nfor me?");
}

TEST_F(CakeHome, LeavingFromHomeEndsTheModeAtTheHub) {
    enterMode();
    screen().goToSelectionScene();
    EXPECT_TRUE(runUntilScene("GameSelection", 10));
    EXPECT_FALSE(GameController::Instance);
    EXPECT_FALSE(SoundManager::Instance);
}

TEST_F(CakeHome, CustomersBlinkForAFifthOfASecondEveryTwoSeconds) {
    enterMode();
    blinkeye& blink = *screen().instantiatedChr->get<blinkeye>();
    const Ref<Object> closed = blink.eye;
    const auto shutAt = [&](float seconds) {
        run(seconds);
        return closed->isActive();
    };
    EXPECT_FALSE(shutAt(1.9f));
    EXPECT_TRUE(shutAt(0.2f));
    EXPECT_FALSE(shutAt(0.2f));
    blink.stopco();
    EXPECT_FALSE(shutAt(3));
    blink.startco();
    EXPECT_TRUE(shutAt(2.1f));
}

TEST(CakeBubble, LongLinesBreakAtASpaceAndShortOnesStandAsTheyAre) {
    struct Case {
        std::string_view text, shown;
    };
    for (const auto& [text, shown] : std::initializer_list<Case>{
             {"This Ice-cream cake looks delicious", "This Ice-cream cake\nlooks delicious"},
             {"I\u2019m here for a\ncolorful unicorn cake\nplease!",
              "I\u2019m here for a\ncolorful unicorn cake\nplease!"},
             {"This unicorn cake is great, Thanks for making my day",
              "This unicorn cake is\ngreat, Thanks for\nmaking my day"},
             {"I am so excited\n to taste it", "I am so excited\n to taste it"},
         }) {
        EXPECT_EQ(wrapForBubble(text), shown) << text;
    }
}

}  // namespace
}  // namespace pipkin

#include "modes/cake/levels/fountain/stickon_cake.h"

#include <algorithm>

#include "modes/cake/cake_fixture.h"
#include "modes/cake/home/home_screen.h"
#include "modes/cake/levels/fountain/made_fountain_cake.h"
#include "platform/prefs.h"
#include "platform/templates.h"

namespace pipkin {
namespace {

constexpr std::string_view kScene = "DecoratingStickon";
/// From a tap to the hand back over the cake with the next stick, and from the second stick to the mode's leaving.
constexpr float kOneStick = 2.5f, kToHome = 4.5f;

class StickOnCakeScene : public CakeTest {
protected:
    void open(int flavour = 0, int shape = 1) {
        configure = [=](GameController& game) {
            game.CholateOrVanellaIndux = flavour;
            game.DipStickShape = shape;
            // Decorated earlier in the order: chocolate topping, dots, a cherry.
            game.tapinglayerIndux = 1;
            game.DecoParticleLayercurrent = 2;
            game.FruitDecolayerCurrent = 1;
        };
        enterMode();
        controller().CurrentLvlNo = 2;
        goTo(kScene);
        // The hand comes over the cake.
        run(1);
    }
    static StickOnCake& step() { return *findAll<StickOnCake>().at(0); }
    void tapHand() { tap(*step().Dragobejct); }
    void setBothSticks() {
        for (int stick = 0; stick < StickOnCake::kSticks; ++stick) {
            ASSERT_TRUE(step().FlourIndicator->isActive()) << "stick " << stick;
            tapHand();
            run(kOneStick);
        }
    }
    /// Which places of each group carry a stick.
    static std::vector<std::string> standing() {
        std::vector<std::string> names;
        for (const Refs<Object>* group : {&step().StickOne, &step().Sticktwo, &step().Sticktree}) {
            for (const Ref<Object>& place : *group) {
                if (place->isActive()) names.push_back(place->name);
            }
        }
        return names;
    }
};

TEST_F(StickOnCakeScene, TwoTapsSetTwoSticksAtTheFirstTwoDrawnPlacesThenTheOrderIsServedOnce) {
    open();
    const int order = controller().LvlEncounterd;
    ASSERT_EQ(step().StickToPoint.size(), 3u);
    // One place of each group, in group order.
    EXPECT_TRUE(std::ranges::count(step().StickOne, step().StickToPoint[0]));
    EXPECT_TRUE(std::ranges::count(step().Sticktwo, step().StickToPoint[1]));
    EXPECT_TRUE(std::ranges::count(step().Sticktree, step().StickToPoint[2]));

    setBothSticks();
    EXPECT_EQ(step().DipCount, 2);
    EXPECT_EQ(standing(), (std::vector{step().StickToPoint[0]->name, step().StickToPoint[1]->name}));
    EXPECT_FALSE(step().StickToPoint[2]->isActive());
    // Served the moment the second stick is in: the next order is stored, and the cake kept.
    EXPECT_EQ(controller().LvlEncounterd, order + 1);
    EXPECT_EQ(prefs().getInt(cakeKeys::kOrder), order + 1);
    // The sticks' places come last in the snapshot, after the decoration's parts.
    const std::vector<bool>& kept = controller().IsObjectActive;
    constexpr long kPlaces = 9;
    ASSERT_GE(std::ssize(kept), kPlaces);
    EXPECT_EQ(std::count(kept.end() - kPlaces, kept.end(), true), 2);
    EXPECT_EQ(activeScene().name, kScene);
    EXPECT_EQ(reports("DipStickOnCake", "Start"), 2);
    EXPECT_EQ(reports("DipStickOnCake", "Complete"), 0);

    ASSERT_TRUE(runUntilScene(kCakeHomeScene, kToHome));
    EXPECT_EQ(reports("DipStickOnCake", "Complete"), 1);
    EXPECT_EQ(controller().LvlEncounterd, order + 1);
}

TEST_F(StickOnCakeScene, AnApproachTakesOneTapAndTheHandAsksAgainOnlyOverTheCake) {
    open();
    tapHand();
    tick();
    EXPECT_FALSE(step().FlourIndicator->isActive());
    EXPECT_FALSE(step().Dragobejct->enabled());
    // Taps on the way, and the handler called again, set no second stick.
    tapHand();
    step().FlourBtnClickFun();
    run(0.5f);
    tapHand();
    run(kOneStick);
    EXPECT_EQ(step().DipCount, 1);
    EXPECT_EQ(standing().size(), 1u);
    EXPECT_EQ(reports("DipStickOnCake", "Start"), 1);
    // Back over the cake with the next stick in the hand, at its resting slant.
    EXPECT_TRUE(step().FlourIndicator->isActive());
    EXPECT_TRUE(step().StickOnHands[0]->isActive());
    EXPECT_EQ(step().FlourMoveTransform->anchoredPosition(), step().FlourTargetPos);
    EXPECT_NEAR(step().FlourMoveTransform->worldAngle(), StickOnCake::kRestingAngle, 0.01f);
}

struct Heads {
    const char* name;
    int flavour, shape;
    /// The flavour the heads are dipped in.
    int dipped;
};

class StickHeads : public StickOnCakeScene, public testing::WithParamInterface<Heads> {};

TEST_P(StickHeads, TakeTheShapeChosenAtTheFountainInTheLevelsFlavour) {
    const Heads& heads = GetParam();
    open(heads.flavour, heads.shape);
    const Art dipped = dippedStickArt(heads.shape, heads.dipped);
    ASSERT_FALSE(step().StickRose.empty());
    for (const Ref<SpriteRenderer>& head : step().StickRose) EXPECT_EQ(head->sprite, dipped);
    EXPECT_NE(dipped, dippedStickArt(heads.shape, 1 - heads.dipped));
}

INSTANTIATE_TEST_SUITE_P(Cake, StickHeads,
                         testing::Values(Heads{"Chocolate", 0, 2, 0}, Heads{"Vanilla", 1, 0, 1},
                                         Heads{"AnyOtherFlavourIsVanilla", 2, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StickOnCakeScene, ShowsTheCakeAsItWasDecoratedWithNothingToChoose) {
    open();
    EXPECT_TRUE(object("fruit_cherry").isActive());
    EXPECT_FALSE(findObject("fruit_strawberry"));
    EXPECT_TRUE(object("sprinkles_dots_1").isActive());
    EXPECT_EQ(object("top_rim").get<SpriteRenderer>()->sprite, toppingArt("top_rim", 1));
    EXPECT_EQ(controller().FruitDecolayerCurrent, 1);
}

TEST_F(StickOnCakeScene, HomeServesTheCakeAsDecoratedWithTheSticksWhereTheyWentIn) {
    home = buildCakeHomeScene;
    open();
    // The order was started from Home, so Home greets its customer coming back.
    controller().isPlayBtnClicked = true;
    const int order = controller().LvlEncounterd;
    setBothSticks();
    const std::vector<std::string> set = standing();
    ASSERT_TRUE(runUntilScene(kCakeHomeScene, kToHome));
    tick();

    const Ref<Object> served = MainMenucharacter::_instance->CakesMadeON[std::size_t(order - 1)];
    ASSERT_TRUE(served->isActive());
    const Ref<Object> made = served->findChild("made fountain cake");
    ASSERT_TRUE(made);
    std::vector<std::string> onTheServedCake;
    for (const Ref<Object>& place : made->findChild("stick places")->children()) {
        if (!place->isActive()) continue;
        onTheServedCake.push_back(place->name);
        // In the shape and flavour they were dipped in.
        EXPECT_EQ(place->findChild("dipped")->get<SpriteRenderer>()->sprite, dippedStickArt(1, 0));
    }
    EXPECT_EQ(onTheServedCake, set);
    EXPECT_TRUE(made->findChild("fruit_cherry")->isActive());
    EXPECT_FALSE(made->findChild("fruit_kiwi")->isActive());
    EXPECT_TRUE(made->findChild("sprinkles_dots_1")->isActive());
    EXPECT_EQ(made->findChild("top_rim")->get<SpriteRenderer>()->sprite, toppingArt("top_rim", 1));
}

}  // namespace
}  // namespace pipkin

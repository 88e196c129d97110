/*
 * Plays the chopping scene, where an onion and then meat are cut with a knife picked from a grid.
 * It checks the cuts, the purchase of knives and the reported actions. openTheGrid launches the
 * scene and waits until the knives can be tapped, and takeTheFreeKnife goes on to pick the blue
 * one. Launching also starts a fresh list of events, so exact lists of actions can be compared
 * after each launch.
 */
#include "modes/burger/patty/chopping.h"

#include <gmock/gmock.h>

#include "core/props/rewarded_lock.h"
#include "support/game_test.h"

namespace pipkin {
namespace {

using testing::Contains;
using testing::ElementsAre;

class ChoppingTest : public GameTest {
protected:
    static cuttingVegiesScene& onion() { return *cuttingVegiesScene::instance; }

    void openTheGrid() {
        launch(burgerChain::kChopping.scene);
        run(4);
    }
    void takeTheFreeKnife() {
        openTheGrid();
        tap(object("blueKnife"));
        run(2);
    }
    std::vector<std::string> actions() const {
        constexpr std::string_view kPrefix = "Burger_Mode/Chopping_Scene/";
        std::vector<std::string> words;
        for (const auto& event : customEvents()) {
            // Keeps what follows the prefix: "Burger_Mode/Chopping_Scene/Start" becomes "Start".
            if (event.starts_with(kPrefix)) words.push_back(event.substr(kPrefix.size()));
        }
        return words;
    }
};

TEST_F(ChoppingTest, ReportsBothPartsAndStoresItsKey) {
    launch(burgerChain::kChopping.scene);
    followHandsToScene("BurgerMixtureMakingScene");
    EXPECT_THAT(actions(), ElementsAre("Start", "Onion_Started", "Blue_knife_Selected", "Onion_Complete", "Meat_Start",
                                       "Meat_Complete", "Complete"));
    EXPECT_EQ(prefs().getInt("BurgerChoppingScene"), 1);
}

TEST_F(ChoppingTest, ATapCutsOnePieceAndTheNextGoesOnFromThere) {
    takeTheFreeKnife();
    for (int cut = 1; cut <= 2; ++cut) {
        tap(object("cuttingBtn"));
        run(1);
        EXPECT_EQ(onion().indexPos, cut);
    }
}

TEST_F(ChoppingTest, FranticPressingSkipsNoPieceAndFinishesOnce) {
    takeTheFreeKnife();
    for (int press = 0; press < 45; ++press) {
        onion().pressBtn();
        run(0.07f);
        onion().releaseBtnFun();
        // A longer pause after each tenth press shifts the rhythm, so that presses meet the
        // cutting at different moments.
        if (press % 10 == 9) run(0.2f);
    }
    run(2);
    // The index must stop exactly at the number of cuts, however many presses came.
    EXPECT_EQ(onion().indexPos, std::ssize(onion().cuts));
    for (const auto& cut : onion().cuts) {
        // A skipped piece would still lie away from its place here.
        EXPECT_LT(distance(cut.piece->object().position(), cut.placedPosition->object().position()), 0.01f);
    }
    EXPECT_THAT(actions(), Contains("Onion_Complete").Times(1));
}

TEST_F(ChoppingTest, AVideoBuysAKnifeForGoodAndForBothParts) {
    const std::tuple<std::string, Knife, std::string> knives[] = {
        {"orangeKnife", Knife::Orange, "Orange_knife_Selected"}, {"redKnife", Knife::Red, "Red_knife_Selected"}};
    for (const auto& [button, knife, word] : knives) {
        openTheGrid();
        waitForVideo();
        tap(object(button));
        // Tapping a locked knife selects nothing and does not start the onion; that waits for the
        // earned video.
        EXPECT_THAT(actions(), ElementsAre("Start"));
        earnVideo();
        EXPECT_THAT(actions(), ElementsAre("Start", "Onion_Started", word));
        // The meat part already has the new knife although the onion is still being cut. The
        // pictures are indexed by the Knife value.
        EXPECT_EQ(object("meatPart").get<cuttingVegiesScene>()->knifeImage->sprite,
                  onion().knives->sprites[int(knife)]);
        openTheGrid();
        EXPECT_FALSE(isLocked(object(button)));
    }
}

TEST_F(ChoppingTest, ClosingTheGridNeverLeavesTheChildWithoutAKnifeOrAHand) {
    openTheGrid();
    tap(object("closeBtn"));
    run(2);
    // Closing without a choice gives the blue knife, as the actions at the end confirm.
    EXPECT_TRUE(onion().knifeImage->enabled());

    tap(object("knifeSelectBtn"));
    run(1);
    EXPECT_FALSE(onion().tapOnKnifeIndicator->isActiveInTree());
    tap(object("closeBtn"));
    run(1);
    EXPECT_TRUE(onion().tapOnKnifeIndicator->isActiveInTree());
    // The second closing must not select or start anything again.
    EXPECT_THAT(actions(), ElementsAre("Start", "Onion_Started", "Blue_knife_Selected"));
}

}  // namespace
}  // namespace pipkin

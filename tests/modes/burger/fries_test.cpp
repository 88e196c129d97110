/*
 * Plays the four fries scenes, from cutting the potato through the machine and the frying to
 * decorating and eating. One test follows the hands through all of them and compares the full list
 * of actions of each; the others launch one scene and disturb it with early, repeated or misplaced
 * input. Actions are read back from the reported events, whose order is part of what is checked.
 * Where a video is involved, a plain tap asks for it and earnVideo then delivers the reward.
 */
#include "core/props/rewarded_lock.h"
#include "modes/burger/fries/fries_decoration.h"
#include "modes/burger/fries/fries_frying.h"
#include "modes/burger/fries/potato_cutting.h"
#include "support/game_test.h"

namespace pipkin {
namespace {

using namespace burgerChain;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class FriesTest : public GameTest {
protected:
    /// The action words that one scene has reported.
    std::vector<std::string> actionsOf(const ChainLink& link) const {
        // The closing slash is part of the prefix, so that what remains is the bare action, such
        // as "Start".
        const std::string prefix = fmt::format("Burger_Mode/{}/", link.sceneWord);
        std::vector<std::string> actions;
        for (const std::string& event : customEvents()) {
            if (event.starts_with(prefix)) actions.push_back(event.substr(prefix.size()));
        }
        return actions;
    }

    // Gives the tap's effect time to play. Tests that need the next input to come sooner use tap
    // on its own.
    void tapAndWait(std::string_view name) {
        tap(object(name));
        run(0.4f);
    }

    // Goes through the live scene, so the potato cutting scene must have been launched first.
    KnifePicker& knives() { return *Grelvane::Scene1::instance->knives; }

    // Lets the hands play up to the moment the grid shows, then waits a little longer so that its
    // buttons can be tapped.
    void openTheKnifeGrid() {
        followHandsUntil([&] { return knives().isShown(); });
        run(0.4f);
    }
};

TEST_F(FriesTest, ThePotatoEndsAsFriesAndCompletesTheMode) {
    launch(kPotatoCutting.scene);
    // A single launch: the hands lead through all four scenes, so each list below is that of one
    // uninterrupted play.
    followHandsToScene("GameSelection");

    EXPECT_THAT(actionsOf(kPotatoCutting),
                ElementsAre("Start", "potato_drag_Start", "potato_drag_Complete", "blue_knife_clicked",
                            "knife_drag_Start", "knife_drag_Complete", "Complete"));
    EXPECT_THAT(actionsOf(kFriesMachine),
                ElementsAre("Start", "potato_drag_Start", "potato_drag_Complete", "Machine_Btn_Clicked", "Complete"));
    EXPECT_THAT(actionsOf(kFriesFrying),
                ElementsAre("Start", "On_Btn_Clicked", "Timer_Start", "Timer_Complete", "basket_drag_Start",
                            "basket_drag_Complete", "raw_fries_drag_Start", "raw_fries_drag_Complete",
                            "fried_fries_drag_Start", "fried_fries_drag_Complete", "Complete"));
    EXPECT_THAT(actionsOf(kFriesDecoration),
                ElementsAre("Start", "Plate_Btn_clicked", "plate_0_clicked", "Fries_Box_Btn_clicked", "box_0_clicked",
                            "Sauce_Btn_clicked", "sauce_0_clicked", "Powder_Btn_clicked", "powder_0_clicked",
                            "Tick_Btn_Clicked", "Eat_Btn_Clicked", "Complete"));
    for (const char* key : {"FriesPotatoCuttingScene", "FriesMachineCuttingScene", "FriesFryingScene",
                            "FriesDecorationScene", "isBurgerModeComplete"}) {
        EXPECT_EQ(prefs().getInt(key), 1) << key;
    }
}

TEST_F(FriesTest, AVideoUnlocksAKnifeForGoodAndChoosesIt) {
    const struct {
        const char *button, *reward, *word;
        Knife knife;
    } cases[] = {{"orangeKnife", "reward_knifeForFries_1_potato", "orange_knife_clicked", Knife::Orange},
                 {"redKnife", "reward_knifeForFries_2_potato", "red_knife_clicked", Knife::Red}};
    for (const auto& [button, reward, word, knife] : cases) {
        SCOPED_TRACE(button);
        launch(kPotatoCutting.scene);
        openTheKnifeGrid();
        waitForVideo();
        tap(object(button));
        // The knife must not count as chosen while its video is still pending.
        EXPECT_THAT(actionsOf(kPotatoCutting), testing::Not(Contains(word)));

        earnVideo();
        EXPECT_THAT(gameEvents(), Contains(reward));
        EXPECT_THAT(actionsOf(kPotatoCutting), Contains(word));
        // The choice has to reach all the images of the knife, not just the first.
        for (const auto& image : knives().knifeImages) EXPECT_EQ(image->sprite, knives().sprites[int(knife)]);

        // A new launch shows that the lock stays open through storage and not just in the running
        // scene.
        launch(kPotatoCutting.scene);
        openTheKnifeGrid();
        EXPECT_FALSE(isLocked(object(button)));
    }
}

TEST_F(FriesTest, ADoubleTapOnAKnifeLeavesItFullSize) {
    launch(kPotatoCutting.scene);
    openTheKnifeGrid();
    // Read before the first choice, while the knife still has its full size.
    const Vec2 authored = knives().knifeImages[0]->object().scale();
    Grelvane::Scene1::instance->defaultKnifeOption();
    run(0.1f);
    // The second call comes while the first one's animation is under way. If it took the size of
    // that moment for the full one, the knife would stay too small.
    Grelvane::Scene1::instance->defaultKnifeOption();
    run(2);
    EXPECT_EQ(knives().knifeImages[0]->object().scale(), authored);

    tapAndWait("knifeSelectBtn");
    // The double choice must also leave the knife button working.
    EXPECT_TRUE(knives().isShown());
}

TEST_F(FriesTest, AKnifeUsedBeforeItsButtonLandsCannotBeChangedMidCut) {
    launch(kPotatoCutting.scene);
    openTheKnifeGrid();
    tapAndWait("blueKnife");
    // The knife is put to use at once, before the button for changing it has arrived.
    tap(object("knife"));
    run(1.5f);
    tapAndWait("knifeSelectBtn");
    // Cutting has begun, so the button must no longer open the grid.
    EXPECT_FALSE(knives().isShown());
    EXPECT_FALSE(Grelvane::Scene1::instance->hints->running());
    EXPECT_TRUE(runUntilScene(kFriesMachine.scene));
}

TEST_F(FriesTest, TheMachineRunsOnceAndOnlyWithAPotatoInIt) {
    launch(kFriesMachine.scene);
    run(2);
    tapAndWait("machineBtn");
    // With no potato in the chamber the tap does nothing and is not reported.
    EXPECT_THAT(actionsOf(kFriesMachine), ElementsAre("Start"));

    drag(object("potato"), object("chamber"));
    run(1);
    tapAndWait("machineBtn");
    tapAndWait("machineBtn");
    // Two taps in a row with the potato in place, of which one counts.
    EXPECT_THAT(actionsOf(kFriesMachine), Contains("Machine_Btn_Clicked").Times(1));
}

TEST_F(FriesTest, TheStoveLightsOnceAndItsItemsTakeTurns) {
    launch(kFriesFrying.scene);
    run(2);
    tapAndWait("onOffBtn");
    // The second tap must neither put the stove out nor start the timer again.
    tapAndWait("onOffBtn");
    run(13);
    // Two full turns, 2 x 360; a timer started twice would not end at this angle.
    EXPECT_FLOAT_EQ(object("needle").angle(), -720);

    drag(object("raw_fries"), object("pan"));
    run(1);
    // The basket's turn comes before that of the raw fries, so dragging them early starts no drag
    // and adds nothing to the list.
    EXPECT_THAT(actionsOf(kFriesFrying), ElementsAre("Start", "On_Btn_Clicked", "Timer_Start", "Timer_Complete"));
}

TEST_F(FriesTest, NextWhileTheFriesAreServedCompletesOnce) {
    saved.setInt("FriesFryingScene", 1);
    launch(kFriesFrying.scene);
    // No hint is left, so the last drag is done and the scene is about to complete by itself.
    // Pressing next now brings two reasons to complete, of which one may count.
    followHandsUntil([] { return DragSceneController::live()->hints->indicatorItems.empty(); });
    tapAndWait("nextBtn");
    EXPECT_TRUE(BurgerController::live()->isNextBtnClicked());
    ASSERT_TRUE(runUntilScene(kFriesDecoration.scene));
    EXPECT_THAT(actionsOf(kFriesFrying), Contains("Complete").Times(1));
}

TEST_F(FriesTest, EachFryIsDippedAndComesToTheMouthWellBelowTheEyes) {
    launch(kFriesDecoration.scene);
    // The button grows as it appears, so being active is not enough; the tap waits until it has
    // nearly reached full size.
    followHandsUntil([&] { return object("eatBtn").isActiveInTree() && object("eatBtn").scale().x > 0.9f; });
    const Object& box = Scene13::instance->listofthings.saucedFries->object();
    std::vector<bool> dippedWhenEaten;
    // Starts as true for all the fries, so that the first tick in which one is inactive counts as
    // its being eaten.
    std::vector<bool> wasActive(box.childCount(), true);
    float closest = std::numeric_limits<float>::max();
    tap(object("eatBtn"));
    // Ends when all the fries are eaten or the scene has been left. The count after the loop tells
    // the two apart.
    while (activeScene().name == kFriesDecoration.scene && std::ssize(dippedWhenEaten) < box.childCount()) {
        tick();
        const Vec2 eyes = object("eyes").position();
        for (int i = 0; i < box.childCount(); ++i) {
            const Object& fry = box.child(i);
            const Ref<Object> tip = fry.findChild("dipped");
            ASSERT_TRUE(tip) << "a fry has no dipped end";
            // A fry is eaten in the tick in which it turns inactive. The tip has its own active
            // flag, which can still be read then.
            if (wasActive[i] && !fry.isActive()) dippedWhenEaten.push_back(tip->isActive());
            wasActive[i] = fry.isActive();
            if (!fry.isActive()) continue;
            // Both ends of the fry: its dipped end, and as far the other way.
            for (const Vec2 end : {tip->position(), fry.position() * 2.0f - tip->position()}) {
                // The far end mirrors the tip about the fry's centre: with the centre at height 2
                // and the tip at 1.5, it lies at 2 x 2 - 1.5 = 2.5. Ends that are 1.6 or more to
                // the side of the eyes are left out.
                if (std::abs(end.x - eyes.x) < 1.6f) closest = std::min(closest, eyes.y - end.y);
            }
        }
    }
    EXPECT_THAT(dippedWhenEaten, testing::Each(true));
    // Needed beside the check above, which would also pass on an empty list.
    EXPECT_EQ(std::ssize(dippedWhenEaten), box.childCount());
    // The smallest distance below the eyes over the whole meal; zero or less would mean that an
    // end rose to their height.
    EXPECT_GT(closest, 0.3f) << "a fry came up to the girl's eyes";
}

TEST_F(FriesTest, CategoriesOpenInOrderAndShowOneOptionAtATime) {
    launch(kFriesDecoration.scene);
    const Scene13& scene = *Scene13::instance;
    // The sauce tab comes too early and is ignored, and the second tap on the plate tab is not
    // reported again.
    for (const char* name : {"Sauce_Btn", "Plate_Btn", "Plate_Btn", "plate_2", "Fries_Box_Btn", "box_1"})
        tapAndWait(name);
    // Not followed by a wait, so that box_2 is tapped while this box is still appearing.
    tap(object("box_3"));
    tapAndWait("box_2");  // Too soon: the one before is still popping in.

    EXPECT_THAT(actionsOf(kFriesDecoration), ElementsAre("Start", "Plate_Btn_clicked", "plate_2_clicked",
                                                         "Fries_Box_Btn_clicked", "box_1_clicked", "box_3_clicked"));
    EXPECT_EQ(scene.plate_obejct->sprite, scene.plates_options[2]);
    for (std::size_t i = 0; i < scene.listofFriesBox.size(); ++i) {
        EXPECT_EQ(scene.listofFriesBox[i]->isActive(), i == 3);
        const Art frame = object(fmt::format("box_{}", i)).findChild("tile")->get<Image>()->sprite;
        // The frame must agree with the box on show: sp2 marks the chosen option and sp1 the
        // others.
        EXPECT_EQ(frame, i == 3 ? scene.sp2 : scene.sp1);
    }
    // No sauce has been chosen, so the powder's turn has not come.
    EXPECT_FALSE(scene.listofbtn[Scene13::Powder]->interactable);
}

TEST_F(FriesTest, VideosUnlockAndApplyDecorations) {
    launch(kFriesDecoration.scene);
    // The order matters: the plate that the first video brings is what opens the tab of the boxes.
    for (const auto& [category, option] : {std::pair{"Plate_Btn", "plate_5"}, {"Fries_Box_Btn", "box_4"}}) {
        waitForVideo();
        tapAndWait(category);
        tap(object(option));
        earnVideo();
        run(1);
    }
    EXPECT_THAT(gameEvents(), IsSupersetOf({"reward_friesDecorationPlate", "reward_friesDecorationALL"}));
    EXPECT_EQ(Scene13::instance->plate_obejct->sprite, Scene13::instance->plates_options[5]);
    EXPECT_TRUE(Scene13::instance->listofFriesBox[4]->isActive());

    launch(kFriesDecoration.scene);
    tapAndWait("Plate_Btn");
    EXPECT_FALSE(isLocked(object("plate_5")));
    // A neighbour of the bought plate stays locked, so the video opened one option and not the
    // whole category.
    EXPECT_TRUE(isLocked(object("plate_4")));
}

TEST_F(FriesTest, ARewardThatArrivesUnderAnotherTabKeepsItsOwnCategory) {
    launch(kFriesDecoration.scene);
    for (const char* name : {"Plate_Btn", "plate_0", "Fries_Box_Btn", "box_0", "Sauce_Btn"}) tapAndWait(name);
    waitForVideo();
    tap(object("sauce_5"));
    Scene13& scene = *Scene13::instance;
    // Switches to the boxes while the video for the sauce is pending.
    scene.btn_click(Scene13::Box);
    earnVideo();
    EXPECT_TRUE(scene.sauces_options[5]->isActive());
    // Option 5 exists in both categories; taking the open tab for the reward's category would show
    // this box.
    EXPECT_FALSE(scene.listofFriesBox[5]->isActive());
    // Applying the reward must not count as another tap on the sauce tab.
    EXPECT_THAT(actionsOf(kFriesDecoration), Contains("Sauce_Btn_clicked").Times(1));
}

TEST_F(FriesTest, ASecondPowderPickedAtOnceRefillsTheShaker) {
    launch(kFriesDecoration.scene);
    followHandsUntil([&] { return object("powder_0").isActiveInTree(); });
    run(0.4f);
    for (const char* name : {"powder_1", "powder_2"}) {
        tapAndWait(name);
        // The shaker must carry the picture of the latest choice, even with the second powder
        // picked shortly after the first.
        EXPECT_EQ(object("shaker").get<SpriteRenderer>()->sprite, object(name).get<Image>()->sprite) << name;
    }
}

TEST_F(FriesTest, AnOptionNumberPastTheEndIsSkippedAndNoNumberRepeatsTheLast) {
    launch(kFriesDecoration.scene);
    Scene13& scene = *Scene13::instance;
    Object& button = object("plate_1");
    // The same button under three names: "plate_1" chooses 1, "plate_x" has no number and keeps 1,
    // and "plate_99" lies past the end and is skipped. Plate 1 stays throughout.
    for (const char* name : {"plate_1", "plate_x", "plate_99"}) {
        button.name = name;
        scene.plateBtnFun(button);
        EXPECT_EQ(scene.plate_obejct->sprite, scene.plates_options[1]) << name;
    }
    // Sends a number past the end through the handler for each of the other three categories.
    for (const char* name : {"box_1", "sauce_1", "powder_1"}) {
        Object& option = object(name);
        option.name = "option_99";
        scene.scrol_fun(option);
    }
    run(0.5f);
    // No box was really chosen, so the sauces must not open.
    EXPECT_FALSE(scene.listofbtn[Scene13::Sauce]->interactable);
    // A skipped option must leave the canvas taking input.
    EXPECT_TRUE(scene.mainCanvas->raycaster);
}

}  // namespace
}  // namespace pipkin

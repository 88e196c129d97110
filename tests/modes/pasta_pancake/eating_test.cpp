/*
 * Plays the meal in order: two different toppings wake the salt, the salt readies the plate, and
 * one tap eats it bite by bite before the hub returns. Readiness is read from the colliders, as a
 * sleeping thing has its box switched off. The last two tests look at what reaches the scene from
 * outside, namely the pasta shape chosen earlier, and at a plate placed in the hub scene.
 */
#include "core/dialogs/static_ref.h"
#include "core/kit/scene_switch.h"
#include "modes/pasta_pancake/kit/game_managers.h"
#include "modes/pasta_pancake/pasta/eating/eat_mask.h"
#include "modes/pasta_pancake/pasta/eating/toppings.h"
#include "modes/pasta_pancake/pasta/pastamaking_scene.h"
#include "modes/pasta_pancake/pasta/scene_buttons.h"
#include "modes/pasta_pancake/pasta/shape/pasta_shapes.h"
#include "platform/collider.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "support/game_test.h"

namespace pipkin::Pasta {
namespace {

using testing::Contains;

constexpr std::string_view kScene = "22 PastaEating";

class EatingTest : public GameTest {
protected:
    // Saved preferences outlast the launch, so a second call within a test is a replay.
    void sitDown() {
        launch(kScene);
        run(1);
    }
    static EatingScene1& toppings() { return *findAll<EatingScene1>().at(0); }
    static EatMask& plate() { return *findAll<EatMask>().at(0); }
    bool plateIsReady() { return plate().object().get<BoxCollider2D>()->enabled(); }
    bool saltIsAwake() { return object("Salt").get<BoxCollider2D>()->enabled(); }
    int bitesShown() {
        // Counts the bite masks switched on so far, which is how far the meal has got.
        return int(std::ranges::count_if(plate().eatMasks, [](const Ref<Object>& bite) { return bite->isActive(); }));
    }
    long count(std::string_view event) { return std::ranges::count(customEvents(), std::string(event)); }
};

TEST_F(EatingTest, TheSecondToppingWakesTheSaltAndTheSaltReadiesThePlate) {
    sitDown();
    EXPECT_FALSE(saltIsAwake());
    EXPECT_FALSE(plateIsReady());
    EXPECT_FALSE(object("nextBtn").isActive()) << "Next waits for the first visit's meal";

    tap(object("Sauce_Btn"));
    run(0.5f);
    EXPECT_TRUE(toppings().items[0]->isActive());
    EXPECT_FALSE(saltIsAwake()) << "one topping is not enough";
    EXPECT_TRUE(toppings().Hand->isActive());
    // The same topping again is no second topping, nor is one the list lacks.
    toppings().UseItem(0);
    // With one topping counted so far, index 0 repeats it, while 4 and -1 lie beyond either end of
    // the list; `inc` must stay at 1 through all three.
    toppings().UseItem(4);
    toppings().UseItem(-1);
    EXPECT_EQ(toppings().inc, 1);
    EXPECT_FALSE(saltIsAwake());

    tap(object("Meatballs_Btn"));
    run(0.5f);
    EXPECT_EQ(toppings().inc, 2);
    EXPECT_TRUE(saltIsAwake());
    EXPECT_FALSE(toppings().Hand->isActive());
    EXPECT_THAT(customEvents(), Contains("Pasta_Mode/Pasta_Eating_Scene/Meatballs_Btn_clicked"));

    tap(object("Salt"));
    // The box is off again straight after the tap, while the plate becomes ready only later, when
    // the shake has ended.
    EXPECT_FALSE(saltIsAwake()) << "a shake is not started twice";
    EXPECT_TRUE(runUntil([&] { return plateIsReady(); }, 4));
    EXPECT_TRUE(plate().handIndicator->object().isActive());
    // A topping after the salt leaves the shaker asleep.
    tap(object("Basil_Btn"));
    run(0.5f);
    EXPECT_FALSE(saltIsAwake());
}

TEST_F(EatingTest, OneTapEatsThePlateOnceAndGoesBackToTheHub) {
    sitDown();
    followHandsUntil([&] { return plateIsReady(); });
    // Under the exit dialog the plate is not eaten.
    pressBackKey();
    ASSERT_TRUE(StaticRef::isExitPanelOpen());
    tap(object("plate"));
    // The key is written by the tap that eats the plate, so 0 shows that this tap was ignored.
    EXPECT_EQ(prefs().getInt(EatMask::kCompleteKey), 0);
    EXPECT_TRUE(plateIsReady());
    StaticRef::instnace->ExitNo();
    // The dialog needs time to close, and a tap before that would be ignored like the one above.
    ASSERT_TRUE(runUntil([] { return !StaticRef::isExitPanelOpen(); }, 3));

    tap(object("plate"));
    // Saved before the first bite shows, so leaving halfway through the meal still counts as
    // finished.
    EXPECT_EQ(prefs().getInt(EatMask::kCompleteKey), 1) << "the mode is finished from the tap on";
    EXPECT_EQ(prefs().getInt("PastaEatingScene"), 1) << "and the scene played";
    EXPECT_FALSE(plateIsReady());
    EXPECT_FALSE(plate().Food->isActive());
    tap(object("plate"));
    EXPECT_EQ(count("Pasta_Mode/Pasta_Eating_Scene/eating_btn_clicked"), 1);

    // A bite every half second.
    for (int bite = 1; bite <= 6; ++bite) {
        // Bite n shows n half seconds after the tap, so the six take three seconds; an extra meal
        // from the second tap would upset this count.
        run(0.5f);
        EXPECT_EQ(bitesShown(), bite);
    }
    run(0.1f);
    EXPECT_TRUE(object("nextBtn").isActive());
    EXPECT_TRUE(*loadescene1::OnComplete);
    EXPECT_EQ(count("Pasta_Mode/Pasta_Eating_Scene/Complete"), 1);
    // With the 0.1 above this is 3.6 seconds after the last bite, still short of the four.
    run(3.5f);
    EXPECT_EQ(activeScene().name, kScene) << "it waits four seconds";
    EXPECT_TRUE(runUntilScene(kHubScene, 4));
    EXPECT_EQ(count("Pasta_Mode/Pasta_Eating_Scene/Complete"), 1) << "a second tap starts no second meal";

    // On a replay Next is there from the start.
    sitDown();
    EXPECT_TRUE(object("nextBtn").isActive());
}

TEST_F(EatingTest, ThePastaOnThePlateIsTheShapeThatWasChosen) {
    launch(kHubScene);
    // The manager is made in the hub and its choice set before the scene is loaded, so the picture
    // on the plate shows that the choice was carried over.
    game->engine().build([](Stage& stage) { stage.root("state").add<Harlune_Developer::GameManager2>(); });
    tick();
    Harlune_Developer::GameManager2::instance->selectedvalue = 2;
    loadScene(kScene);
    ASSERT_TRUE(runUntilScene(kScene));
    run(0.5f);
    EXPECT_EQ(object("pasta").get<SpriteRenderer>()->sprite, pastaHeapArts()[2]);
}

TEST_F(EatingTest, APlateWithNoBitesIsDoneAtOnceAndElsewhereStoresNothing) {
    launch(kHubScene);
    run(1);
    // Cleared first, so that finding it true below can only be this plate's doing.
    loadescene1::OnComplete = false;
    Ref<EatMask> eat;
    game->engine().build([&](Stage& stage) {
        const Node plate = stage.root("lone plate").at(8, -4.6f).sprite("dish", "common/tick").box2D({200, 200});
        eat = plate.add<EatMask>();
        eat->Food = plate.sprite("food", "common/tick");
        // Has no children, so the plate has no bites to show and the meal ends with the tap.
        eat->Masks = plate.child("masks");
    });
    tick();
    tap(eat->object());
    EXPECT_FALSE(eat->Food->isActive());
    EXPECT_TRUE(*loadescene1::OnComplete) << "no bites to wait for";
    EXPECT_EQ(prefs().getInt(EatMask::kCompleteKey), 0) << "only the pasta's own scene finishes the mode";
}

}  // namespace
}  // namespace pipkin::Pasta

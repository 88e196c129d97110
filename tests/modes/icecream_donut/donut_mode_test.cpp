// What holds across the scenes of the donut mode.

#include "core/hub/game_selection.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/donut/numbered_donuts.h"
#include "playtest/player.h"
#include "support/game_test.h"

namespace pipkin {
namespace {

using testing::Contains;
using testing::ElementsAreArray;

/// The custom events of one play, built scene by scene.
struct Script {
    // Begins with the click in the hub, since the test throws away whatever was sent before it.
    std::vector<std::string> events{"Main_Screen_Events/Donut_Mode_Clicked"};
    std::string sceneWord;

    // Sets the scene word before adding Start, because add() builds the event names from it. The
    // word stays in force until the next begin().
    void begin(std::string_view scene) {
        sceneWord = scene;
        add({"Start"});
    }
    void add(std::initializer_list<std::string_view> actions) {
        for (const auto action : actions) events.push_back(fmt::format("Donut_Mode/{}/{}", sceneWord, action));
    }
    /// The two ends of a step, for each thing in turn.
    void each(std::initializer_list<std::string> things, const char* start = "_start", const char* end = "_complete") {
        // The suffixes are joined to the name as they are, so they carry their own separator:
        // "flour" with "_scanner/Start" in the cashier scene gives
        // "Donut_Mode/Cashier_Scene/flour_scanner/Start".
        for (const std::string& thing : things) add({thing + start, thing + end});
    }
};

std::vector<std::string> expectedCustomEvents() {
    Script script;
    script.begin("Shopping_Scene");
    script.add({"Purple_Trolley_Clicked"});
    script.each({"flour", "milk", "butter", "chocolate", "sprinkles", "oil", "egg", "cinnamon"});

    script.begin("Cashier_Scene");
    // Five of the eight things bought are scanned; oil, egg and cinnamon send no scanner events.
    script.each({"flour", "milk", "butter", "chocolate", "sprinkles"}, "_scanner/Start", "_scanner/Complete");
    script.add({"all_items_purchased", "Cash_Box/Opened"});
    script.each({"40_money", "5_money"});
    script.add({"Payment_Cleared", "Signature_Bill/Start", "pen_start", "pen_complete", "Signature_Bill/Complete",
                "bill_tick_btn_clicked", "blue_stamp_clicked", "Stamp_Done", "small_receipt_start",
                "small_receipt_complete", "Complete"});

    script.begin("Making_Scene");
    script.each({"milk", "flour", "egg", "oil", "butter", "cinnamon", "beater"});
    script.add({"Complete"});

    script.begin("Shape_Making_Scene");
    script.add({"Belna_Tool/Start", "Belna_Tool/Complete", "Cutter_Tool/Start"});
    // The Start event holds the mold's number twice and the Complete event once: for mold 2 they
    // are "BakeMold2_2_Start" and "BakeMold_2_Complete".
    for (int n = 1; n <= 6; ++n) {
        script.add({"Cutter_Tool/Drag_Start", "Cutter_Tool/Drag_Complete",
                    fmt::format("Cutter_Tool/BakeMold{0}_{0}_Start", n),
                    fmt::format("Cutter_Tool/BakeMold_{}_Complete", n)});
    }
    script.add({"Complete"});

    script.begin("Patty_Frying_Scene");
    script.add({"On_Btn_Clicked"});
    // This scene writes its suffixes with capitals, so the defaults of each() don't fit.
    script.each({"pan_drag", "oil_drag", "Oil_Frying"}, "_Start", "_Complete");
    for (const std::string donut : {"donut1", "donut2", "donut3"}) {
        // The spoon's events don't name the donut, so the same pair turns up three times, after
        // each timer.
        script.each({donut + "_drag", donut + "_timer", "spoon_drag"}, "_Start", "_Complete");
    }
    script.add({"Complete"});

    // Only Next reports this scene complete; the last bite does not.
    script.begin("Decoration_Scene");
    script.add({"glaze_strawberry_clicked", "sprinkles_rainbow_clicked", "topping_strawberries_clicked",
                "panel_tick_btn_clicked", "eat_btn_clicked"});
    // Pushed directly because add() would put the mode and scene in front of it.
    script.events.push_back("_Game_Start_");
    return script.events;
}

using DonutModeTest = GameTest;

TEST_F(DonutModeTest, FromAColdLaunchToTheHubEveryStepIsReportedAndStored) {
    launch();
    followHandsToScene(kHubScene);
    // The hub's canvas takes taps once its raycaster is on; a tap made earlier could be lost.
    followHandsUntil([] { return GameSelection::Instance->main_Canvas->raycaster; });
    // Drops everything sent on the way to the hub, so both lists below start with the tap on the
    // donut mode.
    sent.clear();
    playtest::Player(engine(), [this] { tick(); }).tapControl("DonutShoppingScene");

    // The scenes in playing order, with the keys that each one stores on completion.
    const std::pair<const char*, std::vector<const char*>> road[] = {
        // The shop stores two of the ice cream's keys whichever mode it serves.
        {"DonutShoppingScene", {"isDonutShoppingScenePlayed", "icecreamMaking", "scene2"}},
        {"DonutCashScene", {"donutCashSceneComplete"}},
        {"DonutMixtureMakingScene", {"isDonutMixtureScenePlayed"}},
        {"DonutShapeMakingScene", {"isDonutmakingSceneComplete", "DonutShapeMakingScene"}},
        {"DonutFryingScene", {"DonutFryingScene"}},
        {"DonutDecorationScene", {"DonutDecorationScene", "scene4", "isDonutModeComplete"}},
    };
    for (const auto& [scene, keys] : road) {
        ASSERT_TRUE(runUntilScene(scene)) << scene;
        // Absence on entry matters as much as the value on leaving: it shows that no earlier scene
        // wrote the key. By the time the loading scene is up, the value must be stored.
        for (const char* key : keys) EXPECT_FALSE(saved.has(key)) << key;
        followHandsToScene(kLoadingScene);
        for (const char* key : keys) EXPECT_EQ(saved.getInt(key), 1) << key;
    }
    ASSERT_TRUE(runUntilScene(kHubScene));
    tick();

    // Compares order and length as well, so a missing, doubled or stray event anywhere in the mode
    // fails the test.
    EXPECT_THAT(customEvents(), ElementsAreArray(expectedCustomEvents()));
    // Both shops send the ice cream's "ready" event.
    EXPECT_THAT(gameEvents(),
                ElementsAreArray({"Complete/SelectionScene", "donut_game_click", "Start/DonutShoppingScene",
                                  "initial_default_cart_donut_shopping", "ready_for_shopping_icecream",
                                  "two_items_shop_complete", "four_items_shop_complete", "six_items_shop_complete",
                                  "Complete/DonutShoppingScene", "Start/DonutCashierScene", "donut_receipt_given",
                                  "Complete/DonutCashierScene"}));
    // Playing donuts must not mark progress in the ice cream mode. The keys icecreamMaking and
    // scene2 are left out of this list because the shop stores them in both modes.
    for (const char* key :
         {"isShoppingScenePlayed", "icecreamCashSceneComplete", "isIcecreamMixtureScenePlayed",
          "BurgerPattyFryingScene", "IcecreamDecorationScene", "icecreamFactory", "isIcecreamModeComplete"}) {
        EXPECT_FALSE(saved.has(key)) << key;
    }
    // The hints must lead through the whole mode without asking for a rewarded video.
    EXPECT_THAT(paramsOf("Placements"), testing::Not(Contains(testing::HasSubstr("Rewarded"))));
}

TEST_F(DonutModeTest, TheNumberedMenuLearnsOfTheHubsSoundSwitchFromTheMusic) {
    launch(kHubScene);
    // Both directions are tried, so a menu that merely keeps its starting value fails one of them.
    // The flags are opposites: soundToggle true means muted, and ss must then be false.
    for (const bool muted : {true, false}) {
        GameSelection::soundToggle = muted;
        loadScene("DonutShoppingScene");
        tick(2);
        EXPECT_EQ(*Donuts::MainMenuDonut::ss, !muted);
    }
}

}  // namespace
}  // namespace pipkin

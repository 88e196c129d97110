// What holds across the scenes of the ice-cream mode.

#include "core/scene_kit.h"
#include "modes/icecream_donut/scenes/ice_cream.h"
#include "modes/icecream_donut/shop/supermarket.h"
#include "modes/icecream_donut/stages/stage_carousel.h"
#include "playtest/player.h"
#include "support/game_test.h"

namespace pipkin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;

class IceCreamModeTest : public GameTest {
protected:
    void reach(std::string_view name) {
        followHandsUntil([name] { return bool(findObject(name)); });
        run(1.2f);
    }
    void choose(std::string_view name) {
        reach(name);
        tap(object(name));
    }
    /// Every drawing of the frame as it stands.
    std::vector<Art> onScreen() {
        std::vector<Art> drawings;
        for (const DrawItem& item : engine().draw().items) drawings.push_back(item.quad.art);
        return drawings;
    }
    bool shows(Art art) { return std::ranges::count(onScreen(), art) > 0; }

    /// The actions reported under that scene word, in order, without the drags and scans of single things.
    std::vector<std::string> stepsOf(const std::string& sceneWord) {
        const std::string prefix = "Icecream_Mode/" + sceneWord + "/";
        std::vector<std::string> steps;
        for (const std::string& event : customEvents()) {
            const bool ofOneThing =
                event.ends_with("_start") || event.ends_with("_complete") || event.find("_scanner/") != event.npos;
            if (event.starts_with(prefix) && !ofOneThing) steps.push_back(event.substr(prefix.size()));
        }
        return steps;
    }
    void expectCustomEvents();
    void expectFunnel();
};

void IceCreamModeTest::expectCustomEvents() {
    EXPECT_THAT(stepsOf("Shopping_Scene"), ElementsAre("Start", "Green_Trolley_Clicked"));
    EXPECT_THAT(stepsOf("Cashier_Scene"),
                ElementsAre("Start", "all_items_purchased", "Cash_Box/Opened", "Payment_Cleared",
                            "Signature_Bill/Start", "Signature_Bill/Complete", "bill_tick_btn_clicked",
                            "brown_stamp_clicked", "Stamp_Done", "Complete"));
    EXPECT_THAT(stepsOf("Making_Scene"), ElementsAre("Start", "Blue_Bowl_Clicked", "Complete"));
    EXPECT_THAT(
        stepsOf("Cone_Making_Scene"),
        ElementsAre("Start", "Dog_Machine_Clicked", "Cone_Btn_Clicked", "cone_7_clicked", "conePanel_tick_clicked",
                    "cream_3_clicked", "creamPanel_tick_clicked", "machine_btn_clicked", "Complete"));
    EXPECT_THAT(stepsOf("Decoration_Scene"),
                ElementsAre("Start", "sauce_honey_clicked", "sprinkles_rainbow_clicked", "topping_bear_clicked",
                            "panel_tick_btn_clicked", "eat_btn_clicked"));
    EXPECT_THAT(stepsOf("Factory_Scene"),
                ElementsAre("Start", "Machine_1_Clicked", "icecreamCone_2_Clicked", "Machine_2_Clicked",
                            "Machine_3_Clicked", "Machine_4_Clicked", "factoryCream_4_Clicked", "Machine_5_Clicked",
                            "creamLines_1_Clicked", "Machine_6_Clicked", "creamCone_2_Clicked", "Complete"));
    EXPECT_THAT(stepsOf("Eating_Scene"), ElementsAre("Start", "Eating_Btn_Clicked", "Complete"));

    for (const auto& [suffix, times] : {std::pair{"_start", 20}, {"_complete", 20}, {"_scanner/Complete", 5}}) {
        // Eight goods; two notes, the pen and the receipt; six ingredients and the beater; the bowl.
        EXPECT_THAT(customEvents(), Contains(testing::EndsWith(suffix)).Times(times));
    }
}

void IceCreamModeTest::expectFunnel() {
    const auto stage = [](const char* key, const char* value) {
        return fmt::format("Custom Event: IceCreamFunnel : key: {} : value: {}", key, value);
    };
    const auto user = [](const char* value, const char* status) {
        return fmt::format("Custom Event: NewUsers : key: Icecream : value: Icecream{} : Status: {}", value, status);
    };
    std::erase_if(diagnostics, [](const std::string& line) { return !line.starts_with("Custom Event: "); });
    EXPECT_THAT(diagnostics,
                ElementsAre(stage("Shopping", "Complete"), user("Shopping", "Complete"), user("Making", "Select"),
                            user("Making", "Complete"), stage("Mixing", "MixingComplete"), user("Making", "Complete"),
                            user("Decoration", "Select"), stage("Decoration", "DecorationComplete"),
                            user("Decoration", "Complete"), user("Factory", "Select"),
                            stage("FactoryScene", "FactorySceneComplete"), user("Factory", "Complete"),
                            stage("FinalScene", "FinalSceneComplete"), user("Eating", "Complete")));
}

TEST_F(IceCreamModeTest, FromAColdLaunchToTheHubSheSeesWhatSheChoseAndEveryStepIsReportedAndStored) {
    for (const char* item : {"greenCart", "stamp_2", "rabbitBowl", "dogMachine", "cone_7"}) {
        saved.setInt(std::string(item) + "icecream", 1);
    }
    launch();
    followHandsToScene(kHubScene);
    playtest::Player(engine(), [this] { tick(); }).tapControl("Scene1");
    ASSERT_TRUE(runUntilScene("Scene1"));
    log::setEnabled(true);

    choose("greenCart");
    reach("stamp_2");
    EXPECT_EQ(*icecreamShopping::chosenTrolley, icecreamShopping::Trolley::Green);
    choose("stamp_2");

    choose("rabbitBowl");
    choose("dogMachine");
    reach("mixtureBowl");
    EXPECT_TRUE(findObject("rabbit") && !findObject("steel"));
    choose("cone_7");
    choose("cream_3");

    choose("sauces");
    EXPECT_TRUE(shows(coneArt(7)) && shows(creamArt(3)));
    choose("sauce_honey");
    choose("topping_bear");

    for (const char* choice : {"icecreamCone_2", "factoryCream_4", "creamLines_1"}) choose(choice);
    reach("creamCone_2");
    const Art topCream = object("creamCone_2").get<Image>()->sprite;
    choose("creamCone_2");
    followHandsToScene(kLoadingScene);
    tick();
    EXPECT_FALSE(shows(coneArt(2)));
    reach("tapToEatBtn");
    EXPECT_TRUE(shows(coneArt(2)) && shows(creamArt(4)) && shows(topCream));
    followHandsToScene(kHubScene);

    expectCustomEvents();
    expectFunnel();
    std::vector<std::string> events = gameEvents();
    events.erase(events.begin(), std::ranges::find(events, "Start/IcecreamShoppingScene"));
    EXPECT_THAT(events,
                ElementsAreArray(
                    {"Start/IcecreamShoppingScene", "initial_green_cart_icecream_shopping",
                     "ready_for_shopping_icecream", "two_items_shop_complete", "four_items_shop_complete",
                     "six_items_shop_complete", "Complete/IcecreamShoppingScene", "Start/IcecreamCashierScene",
                     "icecream_receipt_given", "Complete/IcecreamCashierScene", "icecream_cone_icecream_factory",
                     "factory_cream_icecream_factory", "cream_lines_icecream_factory", "cream_cone_icecream_factory"}));
    for (const char* key :
         {"isShoppingScenePlayed", "icecreamMaking", "scene2", "icecreamCashSceneComplete",
          "isIcecreamMixtureScenePlayed", "icecreamDecoration", "IcecreamMakingScene", "IcecreamDecorationScene",
          "icecreamFactory", "scene4", "IcecreamFactoryScene", "icecreamComplete", "isIcecreamModeComplete"}) {
        EXPECT_EQ(saved.getInt(key), 1) << key;
    }
    EXPECT_EQ(*SelectionScene::count, 0);
    EXPECT_THAT(paramsOf("Placements"), testing::Not(Contains(testing::HasSubstr("Rewarded"))));
}

TEST_F(IceCreamModeTest, TheFactorysIceCreamEndsWithTheEatingSceneWhicheverWaySheLeaves) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Back", [this] { tap(object("backBtn")); }},
        {"Next", [this] { tap(object("nextBtn")); }},
        {"the last bite", [this] { followHandsToScene(kHubScene); }},
        {"any other load", [] { loadScene("Scene4"); }},
    };
    saved.setInt("isIcecreamModeComplete", 1);
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        launch("Scene5");
        reach("tapToEatBtn");
        const Ref<Object> iceCream = GlobalScript::factoryCone;
        ASSERT_TRUE(iceCream && iceCream->isActiveInTree());
        leave();
        ASSERT_TRUE(runUntil([] { return activeScene().name != "FinalSceneEating"; }));
        EXPECT_FALSE(iceCream);
    }
}

TEST_F(IceCreamModeTest, TheFactoryCannotBeSkippedOnceThatWouldLoseAChoice) {
    saved.setInt("IcecreamFactoryScene", 1);
    launch("Scene5");
    choose("icecreamCone_3");
    reach("factoryCream_2");
    tap(object("nextBtn"));
    ASSERT_TRUE(runUntilScene("FinalSceneEating"));
    tick();
    EXPECT_TRUE(shows(coneArt(3)));

    launch("Scene5");
    choose("factoryCream_2");
    tick();
    EXPECT_FALSE(findObject("nextBtn"));
}

TEST_F(IceCreamModeTest, WithNoNewChoiceSheMixesInTheBowlThatTheMachineWillShow) {
    launch("Scene3");
    GlobalScript::bowlForIcecreamMixtureIndex = 1;
    tap(object("backBtn"));
    ASSERT_TRUE(runUntilScene("Scene2"));
    choose("closeBtn");
    reach("milk");
    EXPECT_TRUE(findObject("green bowl") && !findObject("yellow bowl"));
    reach("mixtureBowl");
    EXPECT_TRUE(findObject("melon"));
}

TEST_F(IceCreamModeTest, HerTrolleyStaysOutOfTheDonutCheckout) {
    saved.setInt("isDonutShoppingScenePlayed", 1);
    saved.setInt("redCarticecream", 1);
    launch("Scene1");
    choose("redCart");
    loadScene("DonutShoppingScene");
    choose("nextBtn");
    ASSERT_TRUE(runUntilScene("DonutCashScene"));
    EXPECT_EQ(*icecreamShopping::chosenTrolley, icecreamShopping::Trolley::Purple);
}

TEST_F(IceCreamModeTest, EachLockedItemAsksForItsVideoUnderItsOwnPlacement) {
    const struct {
        const char *scene, *item, *placement;
    } cases[] = {
        {"Scene1", "redCart", "Icecream_Red_Trolley"},
        {"IcecreamCashScene", "stamp_1", "Icecream_Mode_Cashier_Pink_Stamp"},
        {"DonutCashScene", "stamp_2", "Donut_Mode_Cashier_Brown_Stamp"},
        {"Scene2", "waterMelonBowl", "Icecream_Mode_Making_Scene_Green_Bowl"},
        {"DonutMixtureMakingScene", "rabbitBowl", "Donut_Mode_Making_Scene_Blue_Bowl"},
        {"Scene3", "rabbitMachine", "Cone_Making_Rabbit_Machine"},
        {"Scene3", "dogMachine", "Cone_Making_Dog_Machine"},
        {"Scene3", "cream_6", "Cone_Making_cream_6"},
        {"Scene4", "topping_star", "Icecream_Decoration_Scene_topping_star"},
        {"DonutDecorationScene", "glaze_mint", "Donut_Decoration_Scene_glaze_mint"},
        {"Scene5", "icecreamCone_6", "Icecream_Factory_Scene_icecreamCone_6"},
    };
    for (const auto& [scene, item, placement] : cases) {
        SCOPED_TRACE(item);
        launch(scene);
        waitForVideo();
        choose(item);
        abandonVideo();
        EXPECT_THAT(paramsOf("Placements"), ElementsAre(fmt::format(R"({{"Rewarded":"{}"}})", placement)));
        // Giving up on the video is no dead end.
        followHandsToScene(kLoadingScene);
    }
}

}  // namespace
}  // namespace pipkin

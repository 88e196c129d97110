#include "core/scene_kit.h"
#include "modes/icecream_donut/factory/factory_controls.h"
#include "modes/icecream_donut/kit/relays.h"
#include "modes/icecream_donut/scenes/ice_cream.h"
#include "modes/icecream_donut/stages/stage_carousel.h"
#include "support/game_test.h"

namespace pipkin {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

class FactoryTest : public GameTest {
protected:
    void reach(std::string_view choice) {
        followHandsUntil([choice] { return bool(findObject(choice)); });
        run(0.5f);
    }
    Art picture(const Object& part) { return part.get<SpriteRenderer>()->sprite; }
    long timesReported(std::string_view event) { return std::ranges::count(customEvents(), event); }
};

TEST_F(FactoryTest, EachMachineAndChoiceIsReportedOnce) {
    launch("Scene5");
    followHandsToScene("LoadingScene");
    std::vector<std::string> expected;
    for (const std::string action :
         {"Start", "Machine_1_Clicked", "icecreamCone_0_Clicked", "Machine_2_Clicked", "Machine_3_Clicked",
          "Machine_4_Clicked", "factoryCream_0_Clicked", "Machine_5_Clicked", "creamLines_0_Clicked",
          "Machine_6_Clicked", "creamCone_0_Clicked", "Complete"}) {
        expected.push_back("Icecream_Mode/Factory_Scene/" + action);
    }
    EXPECT_EQ(customEvents(), expected);
    EXPECT_THAT(gameEvents(), IsSupersetOf({"icecream_cone_icecream_factory", "factory_cream_icecream_factory",
                                            "cream_lines_icecream_factory", "cream_cone_icecream_factory"}));
    EXPECT_EQ(prefs().getInt("IcecreamFactoryScene"), 1);
}

TEST_F(FactoryTest, WhatWasChosenIsPouredInItsOwnColourAndEatenAndSeenNowhereElse) {
    launch("Scene5");
    reach("icecreamCone_3");
    tap(object("icecreamCone_3"));
    reach("factoryCream_2");
    tap(object("factoryCream_2"));
    EXPECT_EQ(object("flavour machine").findChild("stream")->get<ParticleSystem>()->startColor, kFlavours[2].color);
    EXPECT_EQ(*GlobalScript::selectedConeInMaking, 3);

    followHandsToScene("LoadingScene");
    const Ref<Object> iceCream = GlobalScript::factoryCone;
    ASSERT_TRUE(iceCream);
    EXPECT_FALSE(iceCream->isActiveInTree());

    followHandsToScene("FinalSceneEating");
    EXPECT_TRUE(iceCream->isActiveInTree());
    EXPECT_FALSE(findObject("dummyCone"));
    EXPECT_EQ(picture(*iceCream->findChild("cone")), coneArt(3));
    EXPECT_EQ(picture(*iceCream->findChild("cream")), creamArt(2));

    SelectionScene::count = 3;
    followHandsToScene("GameSelection");
    EXPECT_FALSE(iceCream);
    EXPECT_EQ(*SelectionScene::count, 0);
    EXPECT_EQ(prefs().getInt("isIcecreamModeComplete"), 1);
    EXPECT_EQ(timesReported("Icecream_Mode/Eating_Scene/Complete"), 1);
}

TEST_F(FactoryTest, EachPanelsVideoUnlocksItsChoiceForTheNextTap) {
    launch("Scene5");
    for (const auto& [choice, key] : {std::pair{"icecreamCone_8", "facoryCone_icecream"},
                                      {"factoryCream_8", "facoryCone_flavor"},
                                      {"creamLines_5", "facoryCone_lines"},
                                      {"creamCone_5", "facoryCone_coneCream"}}) {
        SCOPED_TRACE(choice);
        const std::string chosen = fmt::format("Icecream_Mode/Factory_Scene/{}_Clicked", choice);
        reach(choice);
        waitForVideo();
        tap(object(choice));
        EXPECT_EQ(*GlobalScript::rewardedVideoStr, key);
        earnVideo();
        EXPECT_EQ(prefs().getInt(fmt::format("{}factory", choice)), 1);
        EXPECT_EQ(timesReported(chosen), 0);
        tap(object(choice));
        EXPECT_EQ(timesReported(chosen), 1);
    }
}

TEST_F(FactoryTest, BackAndNextLeaveTheFactoryAndTheEatingScene) {
    struct Road {
        std::string scene, key, word, backEvent, back, next;
    };
    for (const Road& road :
         {Road{"Scene5", "IcecreamFactoryScene", "Factory_Scene", "IcecreamFactoryScene", "Scene4", "FinalSceneEating"},
          Road{"FinalSceneEating", "isIcecreamModeComplete", "Eating_Scene", "IcecreamEatingScene", "Scene5",
               "GameSelection"}}) {
        SCOPED_TRACE(road.scene);
        launch(road.scene);
        EXPECT_FALSE(object("nextBtn").isActive());
        tap(object("backBtn"));
        EXPECT_EQ(*LoadingSceneScript::sceneToBeLoaded, road.back);
        EXPECT_THAT(gameEvents(), Contains("back_btn_click_" + road.backEvent));

        prefs().setInt(road.key, 1);
        launch(road.scene);
        tap(object("nextBtn"));
        ASSERT_TRUE(runUntilScene("LoadingScene", 2.6f));
        EXPECT_EQ(*LoadingSceneScript::sceneToBeLoaded, road.next);
        EXPECT_EQ(timesReported("Icecream_Mode/" + road.word + "/Complete"), 1);
    }
}

TEST_F(FactoryTest, AChoiceIsReadFromTheButtonsNameAndOneOutOfRangeChangesNothing) {
    launch("Scene5");
    s5barbtn& panel = *s5barbtn::instance;
    for (std::size_t i = 0; i < kCones.size(); ++i) panel.myCones_Top.push_back(createObject("top"));
    const auto press = [&](const char* name) { panel.btn_click(createObject(name)); };

    press("icecreamCone_4");
    press("unnumbered");
    press("icecreamCone_40");
    EXPECT_EQ(panel.valt, 4);
    EXPECT_EQ(*GlobalScript::selectedConeInMaking, 4);
    EXPECT_EQ(panel.changesp.front()->sprite, coneArt(4));
    EXPECT_EQ(findObject("top"), panel.myCones_Top[4]);
}

TEST_F(FactoryTest, TheRelayLeavesOnceThoughItIsAskedTwice) {
    launch("DonutDecorationScene");
    auto& relay = createObject("relay").add<animationFunctionCall>();
    relay.closeEffect = createObject("curtain");
    relay.sceneName = "Scene5";
    int leavings = 0;
    relay.onLeaving = [&leavings] { ++leavings; };
    relay.playCompletionParticles();
    relay.playCompletionParticles();
    ASSERT_TRUE(runUntilScene("LoadingScene", 2.6f));
    EXPECT_EQ(*LoadingSceneScript::sceneToBeLoaded, "Scene5");
    EXPECT_EQ(leavings, 1);
}

using CakeLayerTest = EngineTest;

TEST_F(CakeLayerTest, LayersLeaveTheConeOneAfterAnotherForTheirPlaces) {
    build([](Stage& stage) {
        const Node root = stage.root("layers");
        auto& layers = root.add<cakeLayer>();
        layers.cone = root.child("cone").at(0, 5);
        layers.cakerItens = {root.child("first").at(-2, 0), root.child("second").at(2, 0)};
    });
    tick();
    object("layers").get<cakeLayer>()->buttonDownFun();
    EXPECT_EQ(object("first").position(), Vec2(0, 5));
    EXPECT_EQ(object("second").position(), Vec2(2, 0));
    run(0.6f);
    EXPECT_EQ(object("first").position(), Vec2(-2, 0));
    EXPECT_EQ(object("second").scale(), Vec2(0.4f, 0.2f));
}

}  // namespace
}  // namespace pipkin

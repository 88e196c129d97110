/*
 * Plays the numbered shape scene with simulated hands and taps, and checks where it leads, which
 * preference keys it writes and where its tools start. The fixture puts empty scenes on either
 * side, so reaching a neighbour means no more than its name becoming active. Screen shape and
 * saved keys are set before launch, and the scene's singleton is used after it.
 */
#include <set>

#include "modes/icecream_donut/donut/donut_shape.h"
#include "modes/numbered_donut/buttons.h"
#include "modes/numbered_donut/chain.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "support/game_test.h"

namespace pipkin::Donuts {
namespace {

/// The live donut mode's own keys for its shape scene, which the numbered one must leave alone.
constexpr std::string_view kLiveKeys[] = {Scene_Shape::kDoneKey, "DonutShapeMakingScene"};

/// The upright shape scene, between bare scenes of the numbered road.
class NumberedShape : public GameTest {
protected:
    // Erasing before adding keeps one entry for each name, so loading the making or the frying
    // scene opens the empty one.
    NumberedShape() {
        for (const SceneInfo& bare :
             {SceneInfo{72, std::string(kMaking.scene), [](Stage&) {}, Orientation::Portrait},
              SceneInfo{74, std::string(kFrying.scene), [](Stage&) {}, Orientation::Portrait}}) {
            std::erase_if(options.scenes, [&](const SceneInfo& listed) { return listed.name == bare.name; });
            options.scenes.push_back(bare);
        }
    }

    // Reads the singleton afresh on each call, so after a relaunch it gives the new scene; nothing
    // may call it before a launch.
    Scene_Shape& scene() { return *Scene_Shape::instance; }
};

TEST_F(NumberedShape, SixDonutsLeadStraightToTheNumberedFryingUnderItsOwnKey) {
    launch(kShape.scene);
    std::set<std::string> visited;
    // The predicate also records the active scene at each check, so a loading scene on the way
    // would show up as a third name.
    followHandsUntil([&] {
        visited.insert(activeScene().name);
        return activeScene().name == kFrying.scene;
    });
    EXPECT_EQ(visited, (std::set<std::string>{std::string(kShape.scene), std::string(kFrying.scene)}))
        << "no loading scene, and not the live frying";
    EXPECT_EQ(prefs().getInt(kShape.scene), 1);
    for (const std::string_view key : kLiveKeys) EXPECT_FALSE(prefs().has(key)) << key;
}

TEST_F(NumberedShape, NextShowsAtOnceOnlyAfterTheNumberedSceneWasFinished) {
    // The first pass saves the live mode's key alone and expects no button; the second saves the
    // numbered key. Clearing `saved` between them keeps the first key from leaking, and the taps
    // below need the button that the second pass leaves shown.
    for (const auto& [key, shown] : {std::pair{Scene_Shape::kDoneKey, false}, std::pair{kShape.scene, true}}) {
        saved = {};
        saved.setInt(key, 1);
        launch(kShape.scene);
        EXPECT_EQ(scene().nextBtn->isActive(), shown) << key;
    }
    tap(scene().nextBtn);
    tap(scene().nextBtn);
    EXPECT_TRUE(runUntilScene(kFrying.scene));
    EXPECT_THAT(customEvents(), testing::Contains(testing::EndsWith("/Complete")).Times(1));
}

TEST_F(NumberedShape, TheToolsWaitOutOfSightAboveTheTallestView) {
    options.screen = {21, 9};
    launch(kShape.scene);
    tick();
    // The far corner of the view gives its top edge in world units; a tool whose lowest point is
    // above that is wholly hidden.
    const float viewTop = screenToWorld(viewSize()).y;
    for (const std::string_view tool : {"Belna", "Shape_Cutter"}) {
        EXPECT_GT(object(tool).get<SpriteRenderer>()->worldBounds().min.y, viewTop) << tool;
    }
}

TEST_F(NumberedShape, HomeGoesBackToTheMakingOnce) {
    launch(kShape.scene);
    run(1);
    tap(object("Home"));
    EXPECT_FALSE(NumberedScene::isLive(scene().Home)) << "a second tap must not load it again";
    EXPECT_TRUE(runUntilScene(kMaking.scene, 0.1f));
    for (const std::string_view key : kLiveKeys) EXPECT_FALSE(prefs().has(key)) << key;
}

}  // namespace
}  // namespace pipkin::Donuts

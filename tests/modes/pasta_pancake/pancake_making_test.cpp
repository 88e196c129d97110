#include <gmock/gmock.h>

#include "modes/pasta_pancake/pancake/pancake_scene.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "support/game_test.h"

namespace pipkin {
namespace {

using testing::ElementsAre;

constexpr std::string_view kScene = "12 Making";
constexpr std::string_view kBoil = "13 Boil";
constexpr std::string_view kPlayedKey = "PanCakeMakingScene";

/// "12 Making", with a bare scene to go on to.
class PancakeMaking : public GameTest {
protected:
    PancakeMaking() {
        std::erase_if(options.scenes, [](const SceneInfo& listed) { return listed.name == kBoil; });
        options.scenes.push_back({68, std::string(kBoil), [](Stage&) {}});
    }

    static PanCakemakingScene& scene() { return *PanCakemakingScene::instance; }
    Object& next() { return *scene().nextButton; }

    /// What the batter bowl told the funnel.
    std::vector<std::string> funnel() const {
        std::vector<std::string> lines;
        for (const std::string& line : diagnostics) {
            if (line.starts_with("Custom Event: PanCakeFunnel")) lines.push_back(line);
        }
        return lines;
    }
    int reportsOf(std::string_view action) const {
        return int(std::ranges::count(customEvents(), "Pan_Cake_Mode/Making_Scene/" + std::string(action)));
    }

    /// Seen in full: a pour's result has grown in, or the milk has risen well up the bowl.
    static bool shown(const Object& thing) {
        const Ref<Graphic> picture = thing.get<Graphic>();
        return thing.isActiveInTree() && picture && picture->color.a > 0.99f && thing.scale().x > 0.8f;
    }
};

TEST_F(PancakeMaking, EachIngredientChangesTheBowlUntilTheBatterIsSmoothAndNextLoadsTheBoilBehindThePanel) {
    // The funnel's words reach only the log.
    saved.setInt("UseLogs", 1);
    launch(kScene);
    const std::vector<std::string> wanted{"FlourHeap", "SugarTop", "Eggs1Yolk", "Eggs2Yolk", "Batter"};
    std::vector<std::string> seen;
    followHandsUntil([&] {
        for (const std::string& name : wanted) {
            if (shown(object(name)) && std::ranges::find(seen, name) == seen.end()) seen.push_back(name);
        }
        return next().isActive();
    });
    EXPECT_EQ(seen, wanted);
    // Smooth: the lumps are gone, and the milk has turned the yellow of batter.
    for (const std::string_view lump : {"FlourHeap", "SugarTop", "Eggs1Yolk", "Eggs2Yolk"}) {
        EXPECT_FALSE(object(lump).isActiveInTree()) << lump;
    }
    const Color batter = object("Batter").get<SpriteRenderer>()->color;
    EXPECT_LT(batter.b, 0.7f);
    EXPECT_GT(batter.r, 0.9f);
    EXPECT_TRUE(scene().finalParticle->isActive());
    EXPECT_EQ(prefs().getInt(kPlayedKey), 1);

    for (const char* item : {"Flour", "Sugar", "Eggs1", "Eggs2", "Milk", "Beater"}) {
        EXPECT_EQ(reportsOf(std::string(item) + "_drag_complete"), 1) << item;
        EXPECT_GE(reportsOf(std::string(item) + "_drag_start"), 1) << item;
    }
    // The eggs are not told to the funnel.
    const auto done = [](const char* item) {
        return "Custom Event: PanCakeFunnel : key: " + std::string(item) + " : value: done";
    };
    EXPECT_THAT(funnel(), ElementsAre(done("Flour"), done("Sugar"), done("Milk"), done("Beater")));
    EXPECT_EQ(reportsOf("Complete"), 0);

    // Next's hand leads on; the panel covers the kitchen for its whole time, and a second press changes nothing.
    followHandsUntil([] { return findObject("Loading") != nullptr; });
    EXPECT_FALSE(object("NextHand").isActive());
    tap(next());
    run(3.8f);
    EXPECT_EQ(activeScene().name, kScene);
    EXPECT_TRUE(object("Loading").isActive());
    EXPECT_TRUE(runUntilScene(kBoil, 1));
    EXPECT_EQ(reportsOf("Complete"), 1);
}

TEST_F(PancakeMaking, OnlyTheIngredientWhoseTurnItIsGoesIntoTheBowl) {
    launch(kScene);
    run(0.5f);
    const Vec2 bowl = scene().object().position() + Vec2{0, 1.3f};
    const Vec2 milkHome = object("Milk").position();
    drag(milkHome, bowl);
    run(1);
    EXPECT_EQ(scene().id, 0);
    EXPECT_EQ(object("Milk").position(), milkHome);
    EXPECT_TRUE(object("Milk").isActive());
    EXPECT_EQ(reportsOf("Milk_drag_start"), 0);

    // After the flour and the sugar the eggs plate and the beater slide in, into the frame; the beater must wait.
    followHandsUntil([this] { return scene().id == 2 && object("Eggs1").get<Collider>()->enabled(); });
    run(0.5f);
    for (const char* arrived : {"EggsPlate", "BeaterHolder"}) {
        const Vec2 at = object(arrived).position();
        EXPECT_LT(std::abs(at.x), 7.5f) << arrived;
        EXPECT_GT(std::abs(at.x), 4) << arrived << " stands clear of the bowl";
    }
    drag(object("Beater").position(), bowl);
    run(1);
    EXPECT_EQ(scene().id, 2);
    EXPECT_TRUE(object("Beater").isActive());
}

TEST_F(PancakeMaking, NextIsThereFromTheStartOnlyAfterAFirstVisitAndWithoutItsHand) {
    launch(kScene);
    run(1);
    EXPECT_FALSE(next().isActive());

    saved.setInt(std::string(kPlayedKey), 1);
    launch(kScene);
    run(1);
    EXPECT_TRUE(next().isActive());
    EXPECT_FALSE(object("NextHand").isActive());
    tap(next());
    EXPECT_TRUE(runUntilScene(kBoil, 4.2f));
    EXPECT_EQ(reportsOf("Complete"), 1);
}

TEST_F(PancakeMaking, BackLeadsToTheHub) {
    launch(kScene);
    run(1);
    tap(object("backBtn"));
    EXPECT_TRUE(runUntilScene("GameSelection", 10));
}

}  // namespace
}  // namespace pipkin

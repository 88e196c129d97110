// Plays everything in the scene list, so a new scene is tested by being listed.

#include <set>

#include "core/hub/scene_order.h"
#include "core/kit/scene_switch.h"
#include "playtest/play_test.h"
#include "support/engine_test.h"

namespace pipkin::playtest {
namespace {

/// Complains of a drawing that its scene did not list, and of a step that makes no sound.
class Inspector : public Observer {
public:
    void tick(Engine& engine) override {
        engine.tick();
        for (const SoundCommand& command : engine.soundCommands()) {
            if (command.kind == SoundCommand::Kind::Play) silentSince_.reset();
        }
        if (silentSince_ && !input().pointerHeld && gameClock().realTime > *silentSince_ + 0.5) {
            log::error("a step at {:.1f} s made no sound", *std::exchange(silentSince_, std::nullopt));
        }
        if (gameClock().frame % 10 == 0) checkArt(engine);
    }

    void waiting(Engine&) override {
        if (!silentSince_) silentSince_ = gameClock().realTime;
    }

private:
    void checkArt(Engine& engine) {
        const auto listed = engine.sceneArt();
        for (const DrawItem& item : engine.draw().items) {
            const Art art = item.quad.art;
            if (!art || std::ranges::find(listed, art, &ArtUse::art) != listed.end()) continue;
            if (late_.insert(art.id()).second) log::error("'{}' is shown but was not named by the builder", art.name());
        }
    }

    std::optional<double> silentSince_;
    std::set<std::uint32_t> late_;
};

struct Played : testing::TestWithParam<std::string> {
    Played() { setAssetFolder(builtAssetFolder()); }
    Inspector inspector;
};
struct EveryScene : Played {};
struct EveryMode : Played {};

TEST_P(EveryScene, IsFinishedByFollowingTheHandOnEveryShapeOfScreen) {
    for (const Vec2 shape : {Vec2{16, 9}, Vec2{4, 3}, Vec2{21, 9}}) {
        const Report report = PlayTest({.screen = shape}, &inspector).playScene(GetParam());
        EXPECT_TRUE(report.passed()) << shape.x << ":" << shape.y << " " << report.line();
    }
}

TEST_P(EveryScene, CanStillBeFinishedAfterMashing) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        const Report report = PlayTest({.seed = seed}).playScene(GetParam(), 10.0f * float(seed));
        EXPECT_TRUE(report.passed()) << "seed " << seed << ": " << report.line();
    }
}

TEST_P(EveryMode, LeadsFromAColdLaunchBackToTheHubInItsOrder) {
    PlayTest test({}, &inspector);
    const std::vector<Report> reports = test.playMode(modeNamed(GetParam()));
    for (const Report& report : reports) EXPECT_TRUE(report.passed()) << report.line();

    // The scenes from the card on, which the mode's own table must list.
    const auto card = std::ranges::find(reports, kHubScene, &Report::scene);
    ASSERT_NE(card, reports.end());
    const SceneOrder* order = sceneOrderOf(GetParam());
    ASSERT_NE(order, nullptr);
    // A first visit takes the first road.
    std::vector<std::string> listed;
    for (const OrderedScene& scene : order->scenes) listed.emplace_back(scene.scene);
    // A mode behind a card's second button opens on a menu of its own, which stands before its order.
    const std::string_view menu = modeNamed(GetParam()).firstScene;
    std::vector<std::string> played;
    bool visiting = false;
    for (auto report = card + 1; report != reports.end(); ++report) {
        if (report->scene == kLoadingScene || report->scene == order->between) continue;
        if (report == card + 1 && report->scene == menu && menu != listed.front()) continue;
        // A side scene, and the way back to the scene that opened it, are no rows.
        if (std::ranges::count(order->sideScenes, report->scene) > 0) {
            visiting = true;
            continue;
        }
        if (std::exchange(visiting, false) && !played.empty() && played.back() == report->scene) continue;
        played.push_back(report->scene);
    }
    EXPECT_EQ(played, listed);
}

const auto byName = [](const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
};
INSTANTIATE_TEST_SUITE_P(Listed, EveryScene, testing::ValuesIn(playableScenes()), byName);
INSTANTIATE_TEST_SUITE_P(Listed, EveryMode, testing::ValuesIn(builtModes()), byName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryMode);

}  // namespace
}  // namespace pipkin::playtest

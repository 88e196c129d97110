// Whole modes, under conditions that a play-test with the default settings never meets.

#include "core/kit/scene_switch.h"
#include "host/services/stand_ins.h"
#include "host/snapshotter.h"
#include "monetization/ads_manager.h"
#include "platform/internal/systems.h"
#include "playtest/play_test.h"
#include "playtest/sight.h"
#include "support/engine_test.h"

namespace pipkin::playtest {
namespace {

using Settings = ServiceSettings;

/// Plays a mode to its end, and returns each scene with the number of gestures it took.
std::vector<std::pair<std::string, int>> finish(PlayTest& test, std::string_view mode) {
    std::vector<std::pair<std::string, int>> road;
    for (const Report& report : test.playMode(modeNamed(mode))) {
        EXPECT_TRUE(report.passed()) << mode << ": " << report.line();
        if (report.scene != "Splash") road.emplace_back(report.scene, report.tally.gestures);
    }
    EXPECT_EQ(activeScene().name, kHubScene);
    return road;
}

struct Hardship : testing::TestWithParam<std::string> {
    Hardship() { setAssetFolder(builtAssetFolder()); }
};

TEST_P(Hardship, NoAdEverFills) {
    PlayTest test({.prepareServices = [](StandIns& services) {
        services.settings.directFill = services.settings.mediatedFill = {false, false, false, false, false};
    }});
    finish(test, GetParam());
}

TEST_P(Hardship, ConsentIsDeclined) {
    PlayTest test({.prepareServices = [](StandIns& services) {
        services.settings.region = Settings::Region::Eea;
        services.settings.consent = Settings::Consent::Decline;
    }});
    finish(test, GetParam());
    EXPECT_EQ(prefs().getInt("UMP_isPersonalized", -1), 0);
}

TEST_P(Hardship, TheDeviceGoesOfflineMidwayAndComesBack) {
    struct Outage : Observer {
        Settings* settings = nullptr;
        float heldSeconds = 0;

        void tick(Engine& engine) override {
            // It lasts until the no-internet panel, which opens at a scene change, has held the game for a while.
            if (gameClock().timeScale == 0) heldSeconds += kTickSeconds;
            settings->online = gameClock().realTime < 100 || heldSeconds > 10;
            engine.tick();
        }
    } outage;
    PlayTest test({.prepareServices = [&](StandIns& services) { outage.settings = &services.settings; }}, &outage);
    finish(test, GetParam());
    EXPECT_GT(outage.heldSeconds, 10);
}

TEST_P(Hardship, ThereIsNoAdFacade) {
    PlayTest test({.adFacade = false});
    for (const auto& [scene, gestures] : finish(test, GetParam())) EXPECT_NE(scene, kLoadingScene);
    EXPECT_FALSE(AdsManager::Instance);
}

INSTANTIATE_TEST_SUITE_P(Modes, Hardship, testing::ValuesIn(builtModes()), [](const auto& info) { return info.param; });

int countParts(const Object& object) {
    int parts = 1 + int(object.components().size());
    for (int i = 0; i < object.childCount(); ++i) parts += countParts(object.child(i));
    return parts;
}

/// The hub once it has settled: the card at which its hand points, and what it keeps alive.
struct Hub {
    std::string pointedAt;
    std::map<std::string, int> partsByRoot;
    int textures = 0;
};

Hub settle(Engine& engine, Snapshotter& renderer) {
    HandWatcher watcher;
    for (int tick = 0; tick < 10 * 60; ++tick) {
        engine.tick();
        watcher.look(engine);
    }
    Hub hub;
    for (const SeenHand& hand : watcher.hands()) {
        if (!hand.shown) continue;
        const std::optional<Control> control = controlAt(hand.fingertip);
        hub.pointedAt = control ? control->object->name : "nothing";
    }
    renderer.render(engine);
    hub.textures = renderer.stats().liveTextures;
    for (const auto& root : detail::systems().world.roots()) hub.partsByRoot[root->name] += countParts(*root);
    return hub;
}

TEST(EveryModeTwiceOver, TheHandLeadsToEachUnfinishedModeAndTheHubKeepsNothingNew) {
    setAssetFolder(builtAssetFolder());
    Snapshotter renderer({320, 180}, Snapshotter::Backend::Software);
    const std::vector<std::string> row{"icecream", "donut", "burger", "cake", "pasta", "pancake", "numbered"};
    const std::vector<std::string> built = builtModes();
    ASSERT_EQ(std::set(row.begin(), row.end()), std::set(built.begin(), built.end()));
    // These outlive their mode for the rest of the run, as meant: a later visit that skips the pasta's shape scene
    // boils the shape chosen before, and a pancake left before it was eaten keeps its toppings. Each is made once.
    const std::map<std::string, std::string> keptForTheRun{{"GameManager2", "pasta"},
                                                           {"PanCakeGameManager", "pancake"}};
    PlayTest test;
    std::set<std::string> finished;
    std::map<std::string, std::vector<std::pair<std::string, int>>> firstRoads;
    std::map<std::string, int> keptParts;
    std::optional<Hub> first;

    for (int round = 0; round < 2; ++round) {
        for (const std::string& mode : row) {
            const auto road = finish(test, mode);
            // The cake mode serves the next order on each visit, which another design may make.
            if (mode != "cake") {
                EXPECT_EQ(road, firstRoads.try_emplace(mode, road).first->second) << mode;
            }
            finished.insert(mode);

            Hub hub = settle(test.game().engine(), renderer);
            const auto unfinished = std::ranges::find_if(kHubModes, [&](const HubMode& it) {
                return !it.completeKey.empty() && !finished.contains(std::string(it.name));
            });
            EXPECT_EQ(hub.pointedAt, unfinished == kHubModes.end() ? "" : unfinished->firstScene)
                << "after " << mode << " in round " << round;
            for (const auto& [root, keeper] : keptForTheRun) {
                const auto kept = hub.partsByRoot.find(root);
                EXPECT_EQ(kept != hub.partsByRoot.end(), finished.contains(keeper)) << root;
                if (kept == hub.partsByRoot.end()) continue;
                EXPECT_EQ(kept->second, keptParts.try_emplace(root, kept->second).first->second) << root;
                hub.partsByRoot.erase(kept);
            }
            if (!first) first = hub;
            EXPECT_EQ(hub.partsByRoot, first->partsByRoot) << "after " << mode << " in round " << round;
            EXPECT_EQ(hub.textures, first->textures) << "after " << mode << " in round " << round;
        }
    }
}

}  // namespace
}  // namespace pipkin::playtest

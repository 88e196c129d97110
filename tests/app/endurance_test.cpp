// Whole modes, under conditions that a play-test with the default settings never meets.

#include "core/kit/scene_switch.h"
#include "host/services/stand_ins.h"
#include "host/snapshotter.h"
#include "modes/cake/controller/game_controller.h"
#include "monetization/ads_manager.h"
#include "platform/internal/systems.h"
#include "playtest/play_test.h"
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

TEST(TenModesInARow, EachPlaysAsItDidTheFirstTimeAndLeavesNothingAtTheHub) {
    setAssetFolder(builtAssetFolder());
    Snapshotter renderer({320, 180}, Snapshotter::Backend::Software);
    // An install is asked to rate the game once, after its first cake; this one has been asked, so that every round
    // of the cake mode can play as the first did.
    Prefs saved;
    saved.setInt(cakeKeys::kRateOffered, 1);
    PlayTest test({.prefs = &saved});
    const std::vector<std::string> modes = builtModes();
    std::map<std::string, std::vector<std::pair<std::string, int>>> firstRoads;
    std::optional<std::pair<int, int>> firstHub;

    for (std::size_t round = 0; round < 10; ++round) {
        const std::string& mode = modes[round % modes.size()];
        // Each visit of the cake mode serves the next order, which another design may make: every round serves
        // the first.
        saved.setInt(cakeKeys::kOrder, 1);
        const auto road = finish(test, mode);
        EXPECT_EQ(road, firstRoads.try_emplace(mode, road).first->second) << mode << " in round " << round;

        Engine& engine = test.game().engine();
        for (int tick = 0; tick < 10 * 60; ++tick) engine.tick();
        renderer.render(engine);
        std::pair objectsAndTextures{0, renderer.stats().liveTextures};
        for (const auto& root : detail::systems().world.roots()) objectsAndTextures.first += countParts(*root);
        // The states that some modes keep for the rest of the run are made on their first visits: from the end of
        // the first round of every mode on, the hub must stay as it is.
        if (round + 1 < modes.size()) continue;
        if (!firstHub) firstHub = objectsAndTextures;
        EXPECT_EQ(objectsAndTextures, firstHub) << "after " << mode << " in round " << round;
    }
}

}  // namespace
}  // namespace pipkin::playtest

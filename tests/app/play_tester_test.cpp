#include "core/hub/scene_order.h"
#include "core/kit/scene_switch.h"
#include "core/props/props.h"
#include "playtest/play_test.h"
#include "support/engine_test.h"

namespace pipkin::playtest {
namespace {

using testing::HasSubstr;

/// One button that leaves the scene, with a hand on it, for each case to spoil.
struct Parts {
    Node canvas;
    Node button;
    Node hand;
};

Report play(const std::function<void(Parts)>& spoil) {
    const auto build = [&](Stage& stage) {
        const Node canvas = stage.canvas("canvas");
        const Node button = canvas.button("go", "common/next").onClick([] { loadScene("End"); });
        spoil({canvas, button, tapHand(canvas)});
    };
    setAssetFolder(builtAssetFolder());
    return PlayTest({.scenes = {{0, "Trial", build}, {1, "End", [](Stage&) {}}}}).playScene("Trial");
}

TEST(PlayTester, PassesASceneWhoseHandIsOnItsTarget) {
    const Report report = play([](Parts) {});
    EXPECT_TRUE(report.passed()) << report.line();
    EXPECT_EQ(report.tally.gestures, 1);
}

TEST(PlayTester, FailsWhatWouldFailAChild) {
    const std::pair<const char*, std::function<void(Parts)>> cases[] = {
        {"nothing that takes a touch", [](Parts parts) { parts.hand.at(120, 0); }},
        {"'lid', which covers",
         [](Parts parts) {
             parts.canvas.colorRect("lid", {400, 400}, {});
         }},
        {"off the screen", [](Parts parts) { parts.hand.at(parts.button.at(1100, 0)->localPosition()); }},
        {"only 85 x 89", [](Parts parts) { parts.button.scale(0.5f); }},
        {"locked", [](Parts parts) { lockBehindVideo(parts.button, "trial", {}); }},
        {"stuck for 120 s", [](Parts parts) { parts.button.get<Button>().onClick.clear(); }},
        {"1 unhinted", [](Parts parts) { parts.hand.inactive(); }},
        {"'common/nothing' is missing", [](Parts parts) { parts.canvas.sprite("gap", "common/nothing"); }},
        {"not set", [](Parts parts) { parts.button.onPress([] { Ref<Object>()->destroy(); }); }},
    };
    for (const auto& [complaint, spoil] : cases) {
        const Report report = play(spoil);
        EXPECT_FALSE(report.passed()) << complaint;
        EXPECT_THAT(report.line(), HasSubstr(complaint));
    }
}

/// A hub whose card opens "A", and scenes whose one button, with a hand on it, leads where `road` says.
std::vector<Report> playMode(std::string_view mode, const std::map<std::string, std::string>& road) {
    const auto leadsOn = [&road](const std::string& name) {
        return [&road, name](Stage& stage) {
            const Node canvas = stage.canvas("canvas");
            const bool isHub = name == kHubScene;
            canvas.button(isHub ? "A" : "go", "common/next").onClick([&road, name] { loadScene(road.at(name)); });
            if (!isHub) tapHand(canvas);
        };
    };
    std::vector<SceneInfo> scenes;
    for (const std::string_view name :
         {kHubScene, std::string_view("A"), std::string_view("B"), std::string_view("C")}) {
        scenes.push_back({int(scenes.size()), std::string(name), leadsOn(std::string(name))});
    }
    setAssetFolder(builtAssetFolder());
    return PlayTest({.scenes = scenes}).playMode({.name = mode, .firstScene = "A"});
}

TEST(PlayTester, FailsAModeWhoseScenesLeaveItsOrder) {
    static constexpr OrderedScene kOrder[] = {{"A"}, {"B"}, {"C"}};
    addSceneOrder({"trial", kOrder});
    struct Case {
        std::map<std::string, std::string> road;
        /// Empty when the mode passes.
        std::string complaint;
    };
    const Case cases[] = {
        {{{"GameSelection", "A"}, {"A", "B"}, {"B", "C"}, {"C", "GameSelection"}}, ""},
        {{{"GameSelection", "A"}, {"A", "C"}, {"C", "GameSelection"}},
         "'C' follows 'A', where the order of the mode 'trial' expects 'B'"},
        {{{"GameSelection", "A"}, {"A", "B"}, {"B", "GameSelection"}},
         "'GameSelection' follows 'B', where the order of the mode 'trial' expects 'C'"},
        {{{"GameSelection", "A"}, {"A", "B"}, {"B", "C"}, {"C", "A"}},
         "'A' follows 'C', where the order of the mode 'trial' expects the hub"},
    };
    for (const auto& [road, complaint] : cases) {
        const std::vector<Report> reports = playMode("trial", road);
        ASSERT_FALSE(reports.empty());
        const Report& last = reports.back();
        if (complaint.empty()) {
            EXPECT_EQ(last.scene, "C");
            EXPECT_TRUE(std::ranges::all_of(reports, &Report::passed)) << last.line();
        } else {
            EXPECT_FALSE(last.passed()) << complaint;
            EXPECT_THAT(last.line(), HasSubstr(complaint));
        }
    }
    const std::vector<Report> untabled = playMode("untabled", cases[0].road);
    EXPECT_THAT(untabled.back().line(), HasSubstr("the mode 'untabled' has no order of scenes"));
}

}  // namespace
}  // namespace pipkin::playtest

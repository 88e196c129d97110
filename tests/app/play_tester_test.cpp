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

}  // namespace
}  // namespace pipkin::playtest

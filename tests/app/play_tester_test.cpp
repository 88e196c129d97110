/*
 * Runs the play-tester on tiny scenes made to pass or to fail, and checks its verdict and, for
 * failures, the reason in the report line. Single-scene cases build a scene, wrap it with trial
 * and hand it to PlayTest. Mode cases first register an order of scenes under a mode's name, then
 * let playMode walk from a hub through scenes linked by a map. The orders stay registered by name,
 * so each case uses a name of its own.
 */
#include "core/hub/scene_order.h"
#include "core/kit/scene_switch.h"
#include "core/props/props.h"
#include "core/props/scene_frame.h"
#include "platform/platform.h"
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

// The empty "End" gives the scene under test somewhere to go; a build must lead there by loadScene
// to be finished.
std::vector<SceneInfo> trial(const std::function<void(Stage&)>& build) {
    return {{0, "Trial", build}, {1, "End", [](Stage&) {}}};
}

Report play(const std::function<void(Parts)>& spoil, float mashSeconds = 0) {
    const auto build = [&](Stage& stage) {
        const Node canvas = stage.canvas("canvas");
        const Node button = canvas.button("go", "common/next").onClick([] { loadScene("End"); });
        // Spoiling comes last, once the button and its hand exist, so a case can move, cover or
        // switch off either.
        spoil({canvas, button, tapHand(canvas)});
    };
    setAssetFolder(builtAssetFolder());
    return PlayTest({.scenes = trial(build)}).playScene("Trial", mashSeconds);
}

/// Takes a press, so that its object can be dragged to its place.
class Grabbable : public Behaviour {
    // Any release ends the scene, wherever the item lands. A failed report is therefore about
    // where the hand led, not about a scene that got stuck.
    void onRelease() override { loadScene("End"); }
};

TEST(PlayTester, PassesASceneWhoseHandIsOnItsTarget) {
    const Report report = play([](Parts) {});
    EXPECT_TRUE(report.passed()) << report.line();
    EXPECT_EQ(report.tally.gestures, 1);
}

TEST(PlayTester, FailsWhatWouldFailAChild) {
    // The hand's drawing is a child of the hand, so moving it parts what is seen from where the
    // hand's own object stands.
    const auto glove = [](Parts parts) { return Node(*parts.hand->findChild("pixels")); };
    // Each text must occur in the report's line. The numbers follow from the button: at scale 0.5
    // it measures 85 x 89, so whole it is 170 wide and reaches 85 to each side, and a hand at x
    // 120 misses it. At x 1100 it lies beyond 960, half the landscape frame's width.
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
        {"no hand showed what to do, so 'go' was tapped", [](Parts parts) { parts.hand.inactive(); }},
        {"'common/nothing' is missing", [](Parts parts) { parts.canvas.sprite("gap", "common/nothing"); }},
        {"not set", [](Parts parts) { parts.button.onPress([] { Ref<Object>()->destroy(); }); }},
        // What a child sees, not what the touch look-ups say.
        {"points at 'go', which is covered there by 'cover'",
         [](Parts parts) { parts.canvas.sprite("cover", "common/next").order(5); }},
        {"points at 'go', which is not drawn at all", [](Parts parts) { parts.button.alpha(0); }},
        {"points at 'go', which is not drawn there", [](Parts parts) { parts.button.masked(Masking::Inside, 7); }},
        {"the hand at (-450, -25", [&](Parts parts) { glove(parts).at(-450, -250); }},
        {"points at 'backBtn', which leaves the scene",
         [](Parts parts) {
             // This button does finish the scene, yet the case must fail: a hand may not lead to
             // the way back.
             parts.canvas.button(kBackButtonName, "common/back").at(-600, 0).onClick([] { loadScene("End"); });
             parts.hand.at(-600, 0);
         }},
    };
    for (const auto& [complaint, spoil] : cases) {
        const Report report = play(spoil);
        EXPECT_FALSE(report.passed()) << complaint;
        // The verdict alone would also accept a scene that failed for some other reason.
        EXPECT_THAT(report.line(), HasSubstr(complaint));
    }
}

TEST(PlayTester, FollowsTheGloveWhereItIsDrawn) {
    // Drawn over a second button, the glove leads there, however the hand's own object stands.
    const Report report = play([](Parts parts) {
        // Takes the first button away from the hand's own object, so that the glove alone has a
        // button under it.
        parts.button.at(400, 0);
        parts.canvas.button("other", "common/next").at(-50, -250).onClick([] { loadScene("End"); });
        Node(*parts.hand->findChild("pixels")).at(-50, -250);
    });
    EXPECT_TRUE(report.passed()) << report.line();
}

TEST(PlayTester, AfterMashingNeedsAHandForEveryStep) {
    // The same missing hand as in the table above, but after 2 seconds of mashing.
    const Report report = play([](Parts parts) { parts.hand.inactive(); }, 2);
    EXPECT_FALSE(report.passed());
    EXPECT_THAT(report.line(), HasSubstr("no hand showed what to do"));
}

TEST(PlayTester, JudgesADragHandByWhereItLands) {
    // The item is let go at the far end, where `place` puts the hand's target.
    const auto play = [](const std::function<void(Node world, Node target)>& place) {
        const auto build = [&](Stage& stage) {
            const Node world = stage.root("world");
            const Node item = world.sprite("item", "common/next").at(-4, 0).box2D().with<Grabbable>();
            const Node target = world.child("target");
            // The target gets its place before the hand is built from it.
            place(world, target);
            dragHand(world, item, target);
        };
        setAssetFolder(builtAssetFolder());
        return PlayTest({.scenes = trial(build)}).playScene("Trial");
    };
    // Targets are in world units and the report in canvas pixels, 100 to a unit: x 3 is reported
    // as 300, and x 30 would be 3000, far outside the frame.
    const std::pair<const char*, std::function<void(Node, Node)>> cases[] = {
        {"is switched on but not drawn: it is off the screen", [](Node, Node target) { target.at(30, -20); }},
        {"lands at (300, 0), on nothing but the scenery", [](Node, Node target) { target.at(3, 0); }},
    };
    for (const auto& [complaint, place] : cases) {
        const Report report = play(place);
        EXPECT_FALSE(report.passed()) << complaint;
        EXPECT_THAT(report.line(), HasSubstr(complaint));
    }
    // Both use the spot (3, 0) that fails above, so what makes the difference is the drop zone or
    // the plate there.
    const std::pair<const char*, std::function<void(Node, Node)>> fine[] = {
        {"a drop zone",
         [](Node, Node target) {
             target.at(3, 0).dropZone({200, 200});
         }},
        {"a drawn thing",
         [](Node world, Node target) {
             world.sprite("plate", "common/next").at(3, 0);
             target.at(3, 0);
         }},
    };
    for (const auto& [what, place] : fine) {
        const Report report = play(place);
        EXPECT_TRUE(report.passed()) << what << ": " << report.line();
    }
}

/// Follows the finger, and leaves the scene once it has been kept over `target` for a second and a half; let go, it
/// jumps home and starts again.
class HeldOver : public Behaviour {
public:
    // Must be set before the first drag, which reads its position without a check.
    Ref<Object> target;

private:
    void onPress() override { home_ = object().position(); }
    void onDrag() override {
        object().setPosition(input().pointerWorld());
        // Measured after the move, so it judges the new place. A single drag call a unit or more
        // away drops the time to 0: only an unbroken stay counts.
        held_ = distance(object().position(), target->position()) < 1 ? held_ + gameClock().delta : 0;
        if (held_ > 1.5f) loadScene("End");
    }
    void onRelease() override {
        object().setPosition(home_);
        // Two holds of 1 s with a release between them do not add up to the 1.5 s needed.
        held_ = 0;
    }

    // Where the item stood at the latest press; onRelease puts it back there.
    Vec2 home_{0};
    float held_ = 0;
};

TEST(PlayTester, KeepsAnItemWhereADragAndHoldHandLandsUntilTheSceneTakesIt) {
    // The scene is the same for both values, and only the kind of hand differs, so the two
    // verdicts show what the tester reads from the hand.
    const auto play = [](bool holds) {
        const auto build = [holds](Stage& stage) {
            const Node world = stage.root("world");
            const Node target = world.sprite("plate", "common/next").at(3, 0);
            const Node item = world.sprite("item", "common/next").at(-4, 0).box2D().order(2);
            item.add<HeldOver>().target = target;
            (holds ? dragAndHoldHand : dragHand)(world, item, target, {});
        };
        setAssetFolder(builtAssetFolder());
        return PlayTest({.scenes = trial(build)}).playScene("Trial");
    };
    const Report held = play(true);
    EXPECT_TRUE(held.passed()) << held.line();
    // One gesture means that the item stayed under the finger until the scene changed, since a
    // release would have sent it home for another try.
    EXPECT_EQ(held.tally.gestures, 1);
    // Let go at once, the item never stays long enough.
    EXPECT_FALSE(play(false).passed());
}

/// Complains as the game shuts down.
class Grumbler : public Component {
    void onDestroyed() override { log::error("the grumbler was destroyed"); }
};

TEST(PlayTester, CountsErrorsOfTheShutdown) {
    const auto build = [](Stage& stage) {
        const Node canvas = stage.canvas("canvas");
        canvas.button("go", "common/next").onClick([] { loadScene("End"); });
        tapHand(canvas);
        // Without this the object would go with "Trial", and its error would fall in the scene's
        // report instead of the shutdown's.
        stage.root("grumbler").with<Grumbler>()->keepAcrossScenes();
    };
    setAssetFolder(builtAssetFolder());
    PlayTest test({.scenes = trial(build)});
    // Passing here shows that the error had not been logged before the shutdown.
    EXPECT_TRUE(test.playScene("Trial").passed());
    const Report shutdown = test.shutDown();
    EXPECT_FALSE(shutdown.passed());
    EXPECT_THAT(shutdown.line(), HasSubstr("the grumbler was destroyed"));
}

/// A hub whose card opens "A", and scenes whose one button, with a hand on it, leads where `road` says. `dressHub`
/// may add to the hub. `rowsPlayed` hears how many rows of its order the mode played.
std::vector<Report> playMode(std::string_view mode, const std::map<std::string, std::string>& road,
                             const std::function<void(Node canvas)>& dressHub = {}, std::size_t* rowsPlayed = nullptr) {
    const auto leadsOn = [&](const std::string& name) {
        // The name is copied because the returned builder outlives the parameter; the road and
        // dressHub are references, which last as long as this function's play.
        return [&, name](Stage& stage) {
            const Node canvas = stage.canvas("canvas");
            const bool isHub = name == kHubScene;
            // The road is looked up on the click, so a scene that is never left needs no row; at()
            // throws for one that is left without a row.
            canvas.button(isHub ? "A" : "go", "common/next").onClick([&road, name] { loadScene(road.at(name)); });
            // A hand on the hub comes only from dressHub; the card to open is known from
            // firstScene.
            if (!isHub) tapHand(canvas);
            if (isHub && dressHub) dressHub(canvas);
        };
    };
    std::vector<SceneInfo> scenes;
    for (const std::string_view name :
         {kHubScene, std::string_view("A"), std::string_view("B"), std::string_view("C")}) {
        // The size before the push numbers the scenes from 0 to 3, the hub first.
        scenes.push_back({int(scenes.size()), std::string(name), leadsOn(std::string(name))});
    }
    setAssetFolder(builtAssetFolder());
    PlayTest test({.scenes = scenes});
    std::vector<Report> reports = test.playMode({.name = mode, .firstScene = "A"});
    if (rowsPlayed) *rowsPlayed = test.rowsPlayed();
    return reports;
}

TEST(PlayTester, FailsAModeWhoseScenesLeaveItsOrder) {
    static constexpr OrderedScene kOrder[] = {{"A"}, {"B"}, {"C"}};
    addSceneOrder({"trial", kOrder});
    struct Case {
        std::map<std::string, std::string> road;
        /// Empty when the mode passes.
        std::string complaint;
    };
    // Later checks pick roads from this table by index (0, 1 and 3), so keep its order. In the
    // second road "C" comes after "A" while row two of the order is "B", hence the complaint.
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
            // The return to the hub adds no report, so a finished mode ends on its last scene.
            EXPECT_EQ(last.scene, "C");
            EXPECT_TRUE(std::ranges::all_of(reports, &Report::passed)) << last.line();
        } else {
            EXPECT_FALSE(last.passed()) << complaint;
            EXPECT_THAT(last.line(), HasSubstr(complaint));
        }
    }
    // With a second road from "A", the skip is that road, and what leaves both is still wrong.
    static constexpr OrderedScene kShortCut[] = {{"A"}, {"C"}};
    // A constexpr span may only point at static storage, so kShortCut has to be static too.
    static constexpr std::span<const OrderedScene> kOtherRoads[] = {kShortCut};
    addSceneOrder({"forked", kOrder, {}, kOtherRoads});
    std::size_t rows = 0;
    EXPECT_TRUE(std::ranges::all_of(playMode("forked", cases[1].road, {}, &rows), &Report::passed));
    // A and C match the short cut's two rows; the full road below plays three.
    EXPECT_EQ(rows, 2U);
    EXPECT_TRUE(std::ranges::all_of(playMode("forked", cases[0].road, {}, &rows), &Report::passed));
    EXPECT_EQ(rows, 3U);
    // Both roads end at "C", so neither allows "A" after it.
    EXPECT_THAT(playMode("forked", cases[3].road).back().line(),
                HasSubstr("'A' follows 'C', where the order of the mode 'forked' expects the hub"));
    // A side scene leads back to the scene that opened it, and no further.
    static constexpr OrderedScene kOne[] = {{"A"}};
    static constexpr std::string_view kSide[] = {"C"};
    addSceneOrder({.mode = "sided", .scenes = kOne, .sideScenes = kSide});
    // "B" has no row in this road, so the tester has to stop on reaching it.
    EXPECT_THAT(playMode("sided", {{"GameSelection", "A"}, {"A", "C"}, {"C", "B"}}).back().line(),
                HasSubstr("'B' follows the side scene 'C', which leads back to 'A'"));
    // This road passes under "trial", so the missing order is all that can fail it.
    const std::vector<Report> untabled = playMode("untabled", cases[0].road);
    EXPECT_THAT(untabled.back().line(), HasSubstr("the mode 'untabled' has no order of scenes"));
}

TEST(PlayTester, LeavesAPanelOverTheHubsCardsTheWayItsHandShows) {
    static constexpr OrderedScene kOrder[] = {{"A"}};
    addSceneOrder({"panelled", kOrder});
    const auto panel = [](Node canvas) {
        const Node shade = canvas.colorRect("shade", kScreenCover, rgb(0x5A3A8C)).order(10);
        // Button and hand hang below the shade, so switching the shade off removes the whole panel
        // and uncovers the card.
        const Node close = shade.button("close", "common/close").at(500, 300);
        close.onClick(*shade, &Object::setActive, false);
        tapHand(close);
    };
    const std::vector<Report> reports =
        playMode("panelled", {{std::string(kHubScene), "A"}, {"A", std::string(kHubScene)}}, panel);
    ASSERT_FALSE(reports.empty());
    for (const Report& report : reports) EXPECT_TRUE(report.passed()) << report.line();
    EXPECT_EQ(reports.back().scene, "A");
}

}  // namespace
}  // namespace pipkin::playtest

/*
 * Checks how the view takes its size from the screen and the scene's orientation, and that
 * edge-anchored things and touches follow it. Turning loads the same scene builder once as
 * landscape and once as portrait, so differences between the two come from the orientation alone.
 */
#include "support/engine_test.h"

namespace pipkin {
namespace {

using enum Orientation;

TEST(ViewShape, TheFrameGrowsToTheScreenWithinTheShapesAllowed) {
    struct Case {
        Orientation orientation;
        Vec2 screen;
        Vec2 view;
    };
    // In landscape the view is at least 1920 by 1080, and its shape is kept between 4:3 and 21:9.
    // A 4:3 screen keeps the width and gets 1920 * 3 / 4 = 1440 of height; 21:9 keeps the height
    // and gets 1080 * 21 / 9 = 2520 of width. Portrait swaps the sides, and an empty screen gets
    // the plain frame.
    const Case cases[] = {
        {Landscape, {16, 9}, {1920, 1080}},
        {Landscape, {1280, 720}, {1920, 1080}},
        {Landscape, {4, 3}, {1920, 1440}},
        {Landscape, {21, 9}, {2520, 1080}},
        // Beyond the shapes allowed the nearest is taken, and the host shows margins.
        {Landscape, {32, 9}, {2520, 1080}},
        {Landscape, {1, 1}, {1920, 1440}},
        {Landscape, {9, 16}, {1920, 1440}},
        {Portrait, {9, 16}, {1080, 1920}},
        {Portrait, {3, 4}, {1440, 1920}},
        {Portrait, {9, 21}, {1080, 2520}},
        {Portrait, {16, 9}, {1440, 1920}},
        {Landscape, {0, 0}, {1920, 1080}},
    };
    for (const auto& [orientation, screen, view] : cases) {
        const View fitted = viewFor(orientation, screen);
        EXPECT_EQ(fitted.size, view) << screen.x << ":" << screen.y;
        EXPECT_EQ(fitted.orientation, orientation);
    }
}

struct Turning : EngineTest {
    Turning() {
        const SceneBuilder scene = [this](Stage& stage) {
            const Node canvas = stage.canvas("canvas");
            canvas.colorRect("shade", {}, rgb(0x000000, 0.2f)).stretch();
            canvas.button("back", "common/back").anchor(Anchor::TopLeft).at(100, -100).onClick([this] { ++backs; });
            stage.root("world").child("thing").at(0, 8).box2D({100, 100});
        };
        relaunch({.scenes = {{0, "wide", scene}, {1, "tall", scene, Portrait}}});
        // The true lets the screen turn with the scene; without it, as in the last test, a
        // portrait scene has to fit the screen as it is.
        engine().setScreen({1280, 720}, true);
    }

    void load(std::string_view name) {
        loadScene(name);
        tick();
    }

    /// Where the back button's middle is drawn, in view pixels, to a hundredth.
    Vec2 drawnBack() {
        const Vec2 drawn = worldToView(object("back").position());
        return {std::round(drawn.x * 100) / 100, std::round(drawn.y * 100) / 100};
    }

    int backs = 0;
};

TEST_F(Turning, APortraitSceneHasAPortraitViewAndItsTouchesLandWhereThingsAreDrawn) {
    load("tall");
    EXPECT_EQ(engine().orientation(), Portrait);
    EXPECT_EQ(viewSize(), kPortraitFrame);
    EXPECT_EQ(engine().draw().viewSize, kPortraitFrame);
    // The camera's half-width is 5.4 units, so its half-height is 9.6.
    EXPECT_EQ(screenToWorld({1080, 1920}), Vec2(5.4f, 9.6f));
    // The button hangs 100 right of and 100 below the top left corner; view pixels count
    // downwards, so its y of -100 is drawn at 100.
    EXPECT_EQ(drawnBack(), Vec2(100, 100));
    EXPECT_EQ(object("shade").rectSize, kPortraitFrame);

    tap(object("back").position());
    EXPECT_EQ(backs, 1);
    // A height of 8 is inside the portrait view, which reaches 9.6, but outside the landscape one,
    // which reaches 5.4.
    EXPECT_EQ(colliderAt({0, 8})->object().name, "thing");
}

TEST_F(Turning, LoadingTurnsTheViewEachWayAndCanvasesKeepToTheWindowsEdges) {
    load("wide");
    EXPECT_EQ(viewSize(), kLandscapeFrame);
    load("tall");
    EXPECT_EQ(viewSize(), kPortraitFrame);
    EXPECT_EQ(drawnBack(), Vec2(100, 100));
    load("wide");
    EXPECT_EQ(viewSize(), kLandscapeFrame);
    EXPECT_EQ(drawnBack(), Vec2(100, 100));
    EXPECT_EQ(engine().orientation(), Landscape);
}

TEST_F(Turning, AScreenOfAnotherShapeMovesWhatIsAnchoredToItsEdges) {
    load("wide");
    engine().setScreen({4, 3});
    EXPECT_EQ(viewSize(), Vec2(1920, 1440));
    EXPECT_EQ(drawnBack(), Vec2(100, 100));
    EXPECT_EQ(object("shade").rectSize, Vec2(1920, 1440));

    engine().setScreen({21, 9});
    EXPECT_EQ(viewSize(), Vec2(2520, 1080));
    EXPECT_EQ(drawnBack(), Vec2(100, 100));
    tap(object("back").position());
    EXPECT_EQ(backs, 1);

    // A screen that does not turn shows a portrait scene in the nearest shape it allows.
    load("tall");
    EXPECT_EQ(viewSize(), Vec2(1440, 1920));
}

}  // namespace
}  // namespace pipkin

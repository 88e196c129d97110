/*
 * Pans a camera over a small shop scene and checks what moves with it: world objects and the
 * touches on them do, canvas objects do not. The fixture relaunches with its own scenes, fixes the
 * screen size and notes where the home button sits on screen; the click callbacks count into the
 * fixture, where the tests read them.
 */
#include "platform/camera.h"
#include "platform/world_button.h"
#include "support/engine_test.h"

namespace pipkin {
namespace {

constexpr Vec2 kShelfEnd{6, 0};

/// A shelf whose far end lies off the view until the camera pans to it, under a canvas button.
struct Panning : EngineTest {
    Panning() {
        const SceneBuilder shop = [this](Stage& stage) {
            const Node canvas = stage.canvas("canvas");
            canvas.button("home", "common/back").anchor(Anchor::TopLeft).at(100, -100).onClick([this] { ++homes; });
            camera = stage.root("camera").with<ViewCamera>();
            const Node product = stage.root("shelf").sprite("product", "common/tick").at(kShelfEnd).box2D({150, 150});
            product.add<WorldButton>().onClick.connect([this] { ++picks; });
        };
        relaunch({.scenes = {{0, "shop", shop}, {1, "cash", [](Stage&) {}}}});
        engine().setScreen({1280, 720}, true);
        loadScene("shop");
        tick();
        homeOnScreen = worldToScreen(object("home").position());
    }

    /// The middle of whatever `object` draws, in view pixels.
    Vec2 drawnAt(std::string_view name) {
        for (const DrawItem& item : engine().draw().items) {
            if (item.object && item.object->name == name) {
                const auto& corners = item.quad.corners;
                // Corners 0 and 2 lie opposite each other, so their average is the middle of the
                // quad, even a turned one.
                return (corners[0] + corners[2]) * 0.5f;
            }
        }
        ADD_FAILURE() << name << " is not drawn";
        return {};
    }

    Ref<Object> camera;
    Vec2 homeOnScreen{0};
    int homes = 0, picks = 0;
};

TEST_F(Panning, ACameraMovedByATweenPansTheWorldAndItsTouchesButNotTheCanvas) {
    const Vec2 homeDrawn = drawnAt("home");
    tween(*camera).move(kShelfEnd, 1);
    run(1.2f);

    EXPECT_EQ(viewOffset(), kShelfEnd);
    EXPECT_NEAR(distance(drawnAt("product"), viewSize() * 0.5f), 0, 0.5f);
    EXPECT_NEAR(distance(drawnAt("home"), homeDrawn), 0, 0.5f);

    tap(object("product").position());
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(screenToWorld(viewSize() * 0.5f), kShelfEnd);
    // Taps are given in world points, so the button's unchanged screen place has to be converted
    // again after the pan.
    tap(screenToWorld(homeOnScreen));
    EXPECT_EQ(homes, 1);
}

TEST_F(Panning, EachSceneStartsLookingAtTheOrigin) {
    tween(*camera).move(kShelfEnd, 0.1f);
    run(0.3f);
    loadScene("cash");
    tick();
    // The second scene has no camera of its own, so the offset must be reset by the load itself.
    EXPECT_EQ(viewOffset(), Vec2(0));
}

TEST_F(Panning, AWorldButtonClicksOnlyWhenTheFingerLiftsOverIt) {
    camera->setPosition(kShelfEnd);
    tick();
    const Vec2 product = object("product").position();
    press(product);
    // Three units to the side is off the product's box. Neither lifting there nor pressing there
    // and lifting over the product may count as a click.
    moveTo(product + Vec2(3, 0));
    tick();
    release();
    tick();
    EXPECT_EQ(picks, 0);
    drag(product + Vec2(3, 0), product);
    EXPECT_EQ(picks, 0) << "a press that began elsewhere is not its own";
    tap(product);
    EXPECT_EQ(picks, 1);
}

}  // namespace
}  // namespace pipkin

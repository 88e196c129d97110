/*
 * Feeds pointer and lifecycle events to an engine and checks which colliders and buttons react, in
 * what order and how often. Feeler writes what it is told into one string, which Touching::felt
 * reads and empties, so each check covers what came since the last. Buttons count clicks and
 * releases apart, since a press that is cut off must end in a release without a click.
 */
#include "platform/overlay.h"
#include "support/engine_test.h"

namespace pipkin {
namespace {

using Kind = InputEvent::Kind;

struct Feeler : Behaviour {
    std::string felt;

    void onPress() override { felt += "press "; }
    void onRelease() override { felt += "release "; }
    void onContact(Collider& other) override { felt += other.name() + " "; }
    void onContactEnd(Collider& other) override { felt += "left " + other.name() + " "; }
    void onAppPause(bool paused) override { felt += paused ? "pause " : "resume "; }
};

struct Touching : EngineTest {
    std::string felt(std::string_view name) { return std::exchange(object(name).get<Feeler>()->felt, {}); }

    Node countingButton(Node parent, std::string_view name) {
        return parent.button(name, "common/next").onClick([this] { ++clicks; }).onRelease([this] { ++releases; });
    }

    int clicks = 0;
    int releases = 0;
};

TEST_F(Touching, AContactBeginsOnceForBothSidesAndOnlyWithinAKind) {
    build([](Stage& stage) {
        stage.root("spoon").at(-5, 0).depth(9).box3D({200, 200}).with<Feeler>();
        stage.root("bowl").dropZone({200, 200}).with<Feeler>();
        stage.root("flat").box2D({200, 200}).with<Feeler>();
    });
    tick();
    // The boxes are 2 units wide, so centres 1.9 apart overlap by 0.1. The spoon's depth of 9 does
    // not matter, and flat feels nothing because a 2D box does not meet the 3D box or the drop
    // zone.
    object("spoon").setPosition({-1.9f, 0});
    tick(10);
    EXPECT_EQ(felt("spoon"), "bowl ");
    EXPECT_EQ(felt("bowl"), "spoon ");
    EXPECT_EQ(felt("flat"), "");

    // Off and on again within one frame, and then on for only 0.05 s.
    const Ref<Collider> box = object("bowl").get<Collider>();
    box->setEnabled(false);
    box->setEnabled(true);
    object("bowl").get<Feeler>()->after(0.05f, [=] { box->setEnabled(false); });
    tick(10);
    // Switching the box off, even for no full frame, ends the contact silently, so the bowl is
    // felt once more but no left is.
    EXPECT_EQ(felt("spoon"), "bowl ");
}

TEST_F(Touching, AContactEndsOnceForBothSidesWhenTheyMoveApartButNotWhenOneIsSwitchedOff) {
    build([](Stage& stage) {
        stage.root("spoon").box2D({200, 200}).with<Feeler>();
        stage.root("bowl").box2D({200, 200}).with<Feeler>();
    });
    tick();
    EXPECT_EQ(felt("spoon"), "bowl ");
    EXPECT_EQ(felt("bowl"), "spoon ");
    object("spoon").setPosition({5, 0});
    tick(3);
    EXPECT_EQ(felt("spoon"), "left bowl ");
    EXPECT_EQ(felt("bowl"), "left spoon ");

    object("spoon").setPosition({0, 0});
    tick();
    felt("spoon");
    felt("bowl");
    // A switched-off box forgets its contacts without a word, so moving it away before it is back
    // on ends nothing for either side.
    object("bowl").get<Collider>()->setEnabled(false);
    tick(3);
    EXPECT_EQ(felt("bowl"), "") << "while off";
    object("bowl").setPosition({5, 0});
    object("bowl").get<Collider>()->setEnabled(true);
    tick(3);
    EXPECT_EQ(felt("spoon"), "");
    EXPECT_EQ(felt("bowl"), "");
}

TEST_F(Touching, TheTopmostColliderGetsThePressEvenUnderUi) {
    build([&](Stage& stage) {
        stage.root("high").order(5).child("top").box2D({200, 200}).with<Feeler>();
        stage.root("low").order(4).box3D({200, 200}).with<Feeler>();
        // Order 9 puts the zone above both boxes, yet it takes no press: top, with order 5 from
        // its parent, gets it before low.
        stage.root("zone").order(9).dropZone({10, 10}).at(0, 0);
        countingButton(stage.canvas("canvas").order(100), "button");
    });
    tick();
    felt("low");

    // Both halves of a tap arrive between two ticks.
    engine().post({Kind::PointerDown, 0, worldToView({0, 0})});
    engine().post({Kind::PointerUp, 0, worldToView({0, 0})});
    tick();
    EXPECT_TRUE(input().pointerWentDown && isPointerOverUi());
    tick();
    EXPECT_EQ(felt("top"), "press release ");
    EXPECT_EQ(felt("low"), "");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(selectedObject(), Ref(object("button")));

    // Finger 1 stays down away from the boxes, so the tap arrives as a second touch: no collider
    // hears it, but the button clicks.
    press({5, 5}, 1);
    tap({0, 0});
    EXPECT_EQ(felt("top"), "") << "a second finger presses no collider";
    EXPECT_EQ(clicks, 2);
}

TEST_F(Touching, AClickedButtonIsTheSelectedObjectWhileItsHandlersRun) {
    std::string selected;
    build([&](Stage& stage) {
        const Node canvas = stage.canvas("canvas");
        canvas.button("first", "common/next").at(-400, 0).onClick([&] { selected = selectedObject()->name; });
        canvas.button("second", "common/next").at(400, 0);
    });
    tick();
    // A second finger presses another button before the first lets go.
    press(object("first").position(), 0);
    press(object("second").position(), 1);
    release(0);
    EXPECT_EQ(selected, "first");
    EXPECT_EQ(selectedObject(), Ref(object("first")));
}

TEST_F(Touching, AFlickWithinOneFrameReachesItsTargetBeforeItIsReleased) {
    struct Carried : Feeler {
        void onDrag() override { object().setPosition(input().pointerWorld()); }
    };
    build([](Stage& stage) {
        stage.root("spoon").at(-5, 0).box3D({200, 200}).with<Carried>();
        stage.root("bowl").dropZone({200, 200});
    });
    press({-5, 0});
    // Move and up arrive in one frame, yet the spoon must be carried to the bowl and touch it
    // before it is let go.
    engine().post({Kind::PointerMove, 0, worldToView({0, 0})});
    engine().post({Kind::PointerUp, 0, worldToView({0, 0})});
    tick(3);
    EXPECT_EQ(felt("spoon"), "press bowl release ");
}

TEST_F(Touching, APressThatIsCutOffIsReleasedButNeverClicks) {
    struct Advert : Overlay {
        bool shown = false;
        int events = 0;
        void step(float) override {}
        void draw(Painter&) const override {}
        bool isModal() const override { return shown; }
        void handle(const InputEvent&) override { ++events; }
    } advert;
    engine().addOverlay(advert);
    build([&](Stage& stage) { countingButton(stage.canvas("canvas"), "button").box2D().with<Feeler>(); });

    press({0, 0});
    send(Kind::FocusLost);
    EXPECT_EQ(felt("button"), "press release ");

    press({0, 0});
    engine().post({Kind::Pause});
    send(Kind::Resume);
    tick();
    EXPECT_EQ(felt("button"), "press release pause resume ");

    press({0, 0});
    advert.shown = true;
    tick();
    // While the modal overlay shows, game time stands still and the tap's down and up go to the
    // overlay, the two events counted below. Behaviours are told pause when it appears and resume
    // when it goes.
    const double frozenAt = gameClock().time;
    tap({0, 0});
    EXPECT_EQ(gameClock().time, frozenAt);
    advert.shown = false;
    tick();
    EXPECT_EQ(felt("button"), "press release pause resume ");
    EXPECT_EQ(advert.events, 2);
    EXPECT_EQ(releases, 3);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Touching, EachOfTheSwitchesKeepsAButtonFromClicking) {
    const std::pair<const char*, std::function<void(Node, Node)>> cases[] = {
        {"disabled", [](Node, Node button) { button.off<Button>(); }},
        {"not interactable", [](Node, Node button) { button.get<Button>().interactable = false; }},
        {"raycaster off", [](Node canvas, Node) { canvas.get<Canvas>().raycaster = false; }},
        {"group", [](Node canvas, Node) { canvas.add<CanvasGroup>().blocksRaycasts = false; }},
        {"covered", [](Node canvas, Node) { canvas.colorRect("shade", kScreenCover, {}); }},
        {"clipped",
         [](Node canvas, Node) {
             canvas.size({10, 10}).clipped();
         }},
        {"flat", [](Node, Node button) { button.scale(1, 0); }},
    };
    for (const auto& [name, spoil] : cases) {
        relaunch();
        build([&, &change = spoil](Stage& stage) {
            const Node canvas = stage.canvas("canvas");
            // The button exists before the change runs, so shade is added later and lies over it.
            change(canvas, countingButton(canvas, "button"));
        });
        // Off centre, the tap misses the clip of 10 pixels, which reaches 0.05 units each way; at
        // height 0 it lies on the line that the flat button has shrunk to.
        tap({0.3f, 0});
        EXPECT_EQ(clicks, 0) << name;
    }
}

TEST_F(Touching, SlidingAScrollViewMovesItToItsEndAndDoesNotClick) {
    build([&](Stage& stage) {
        const Node view = stage.canvas("canvas").scrollView("view", {600, 300}, {1000, 300});
        countingButton(*view.get<ScrollView>().content, "button");
    });
    // The content is 400 wider than the view and starts at its left end, so its middle lies 200
    // pixels, or 2 units, right of the view's.
    EXPECT_FLOAT_EQ(object("button").position().x, 2);
    // Seven units of pull are held to the 4 there are to scroll, which takes the button from 2 to
    // -2.
    drag({2, 0}, {-5, 0});
    EXPECT_FLOAT_EQ(object("view").get<ScrollView>()->normalizedPosition().x, 1);
    EXPECT_FLOAT_EQ(object("button").position().x, -2);
    drag({-2, 0}, {-1, 0});
    EXPECT_EQ(clicks, 0);
    tap(object("button"));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace pipkin

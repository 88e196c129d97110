/*
 * Tests the drag component and its trigger rule on a small table with an egg, a bowl and a closed
 * grid. Drag moves the egg and sends it to the bowl when it is let go; TriggerScript decides
 * whether the contact counts and carries out the reactions, after which the scene is told through
 * itemPlaced(). launch() lays the table anew, so rules and tags have to be set after it.
 */
#include "core/scene_kit.h"
#include "modes/icecream_donut/kit/drag.h"
#include "modes/icecream_donut/kit/drag_scene.h"
#include "modes/icecream_donut/kit/trigger_script.h"
#include "support/game_test.h"

namespace pipkin {
namespace {

using testing::ElementsAre;

const Vec2 kHome{-5, 0}, kBowl{5, 0};

struct CountingScene : DragScene {
    int placements = 0;
    void itemPlaced(Object&) override { ++placements; }
};

/// An egg, a bowl to drop it in, and a grid that is closed.
class DragKitTest : public GameTest {
protected:
    DragKitTest() {
        options.scenes = {{0, "Elsewhere", [](Stage&) {}}, {1, "Table", [this](Stage& stage) { layTable(stage); }}};
        launch("Table");
    }

    // Fills the references again at every launch, so a test may launch repeatedly and go on using
    // egg, item and rule.
    void layTable(Stage& stage) {
        const Node world = sceneFrame(stage).world;
        scene = world.add<CountingScene>();
        // The two words form the front of the event names, as in "Mode/Scene/egg_start".
        scene->modeWord = "Mode";
        scene->sceneWord = "Scene";
        // Name and tag differ on purpose, so a test can tell which of them a trigger mode
        // compares.
        const Node bowl = world.child("bowl").at(kBowl).tag("dish").dropZone({200, 200}).animate(Clip{1});
        egg = world.sprite("egg", "icecream/mixture/egg").at(kHome).order(3).box3D();
        item = egg->add<Drag>();
        item->destinationPoint = bowl;
        item->gridObject = world.child("grid").inactive();
        item->listofSortingOrder = {egg->get<SpriteRenderer>()};
        rule = egg->add<TriggerScript>();
        rule->parent_name = "egg";
        rule->child_name = "bowl";
        rule->listofanimator_true = {bowl};
        world.text("till", "40", 40);
    }

    // Keeps the finger down; the flight to the bowl starts with the caller's release().
    void carryTo(Vec2 world) {
        press(egg->position());
        moveTo(world);
        run(1);
    }

    Ref<CountingScene> scene;
    Ref<Object> egg;
    Ref<Drag> item;
    Ref<TriggerScript> rule;
};

TEST_F(DragKitTest, AnItemLetGoAnywhereFliesToItsTargetAndReacts) {
    rule->machine_txt = object("till");
    rule->money_val = 5;
    rule->preference_bool = rule->move_next = true;
    rule->preference_name = "eggDone";
    rule->scene_name = "Elsewhere";

    carryTo({-3, 2});
    // The egg rides 0.8 above the finger and moves to the front layer while it is held.
    EXPECT_LT(distance(egg->position(), {-3, 2.8f}), 0.01f);
    EXPECT_EQ(egg->sortingLayer(), Layer::Layer1);
    release();
    run(0.3f);

    EXPECT_EQ(egg->position(), kBowl);
    EXPECT_EQ(scene->placements, 1);
    // The rule adds its money_val to the number in the text: 40 and 5 make 45.
    EXPECT_EQ(object("till").get<Text>()->text, "45");
    EXPECT_EQ(saved.getInt("eggDone"), 1);
    EXPECT_THAT(customEvents(), ElementsAre("Mode/Scene/egg_start", "Mode/Scene/egg_complete"));
    EXPECT_TRUE(runUntilScene("Elsewhere", 2.1f));
}

TEST_F(DragKitTest, EachModeMatchesItsOwnNamesAndTags) {
    // ptp compares names on both sides, ptt the egg's name with the bowl's tag, and ttt both tags.
    // "egg" on "dish" therefore counts under ptt but not under ptp or ttt.
    const struct {
        TriggerMode mode;
        const char *own, *other;
        int placements;
    } cases[] = {{TriggerMode::ptp, "egg", "dish", 0},
                 {TriggerMode::ptt, "egg", "dish", 1},
                 {TriggerMode::ptt, "egg", "bowl", 0},
                 {TriggerMode::ttt, "food", "dish", 1},
                 {TriggerMode::ttt, "egg", "dish", 0}};
    for (const auto& c : cases) {
        launch("Table");
        egg->tag = "food";
        rule->triggermode = c.mode;
        rule->parent_name = c.own;
        rule->child_name = c.other;
        // A mere tap is enough, since the egg flies to the bowl on release from wherever it is.
        tap(kHome);
        run(0.3f);
        EXPECT_EQ(scene->placements, c.placements) << c.own << " on " << c.other;
    }
}

TEST_F(DragKitTest, OnePlacementGivesOneReaction) {
    rule->child_placePosition = rule->placePosition = {5, 3};
    rule->isCartItem = true;
    rule->count = 1;
    const Ref<Collider> bowl = object("bowl").get<Collider>();

    press(kHome);
    moveTo(kBowl);
    // The first contact switches the bowl's collider off, which marks the moment when the reaction
    // has begun.
    ASSERT_TRUE(runUntil([&] { return !bowl->enabled(); }));
    tick();
    // A second contact while the egg glides into place, with the finger still down.
    bowl->setEnabled(true);
    run(1);
    release();
    run(1);

    EXPECT_EQ(scene->placements, 1);
    // With count set to 1, one reaction leaves the static total at 1.
    EXPECT_EQ(*TriggerScript::val, 1);
    EXPECT_EQ(egg->position(), Vec2(5, 3));
}

TEST_F(DragKitTest, AnItemReleasedUnderADialogOrAGridGoesHomeAndCanBeDraggedAgain) {
    for (const bool isGrid : {true, false}) {
        launch("Table");
        carryTo({0, 2});
        // Blocks the release in one of two ways, by an open grid or by the dialog that the back
        // key brings up.
        isGrid ? item->gridObject->setActive(true) : pressBackKey();
        release();
        run(0.9f);
        EXPECT_EQ(egg->position(), kHome);
        EXPECT_EQ(egg->sortingLayer(), Layer::Default);
        // Layer and order must return along with the place, or the egg would keep being drawn as
        // if held.
        EXPECT_EQ(egg->order, 3);

        isGrid ? item->gridObject->setActive(false) : tap(object("No"));
        // Clearing the obstacle must not set off a late placement; it takes a new tap to send the
        // egg to the bowl.
        run(1.5f);
        EXPECT_EQ(scene->placements, 0);
        tap(kHome);
        run(0.3f);
        EXPECT_EQ(scene->placements, 1);
    }
}

TEST_F(DragKitTest, ThePenKeepsInsideItsBoxAndStaysWhereItIsLetGo) {
    item->isSignPen = item->isPenDragging = true;
    // Keeps the rule out of it, so nothing but the drag decides where the pen ends up.
    rule->setEnabled(false);
    carryTo({-8, 4});
    release();
    run(1);
    // The finger at (-8, 4) is outside the pen's box, so the pen stops at the limit (0.73, -0.1),
    // with up_value added to the height. It stays there after release instead of flying to the
    // bowl.
    EXPECT_LT(distance(egg->position(), {0.73f, -0.1f + item->up_value}), 0.01f);
}

}  // namespace
}  // namespace pipkin

/*
 * Builds a scene with one item, the bun, and one drop spot, then checks the shared drag, drop,
 * hint and event parts on it. A test calls open() with a function that dresses the step, moves the
 * bun or calls a component directly, lets time run and looks at the result. The scene's back order
 * leads to itself, so a reload builds it again through the same function. The drop counter is
 * static, which is why several tests look at what it holds after a new build.
 */
#include "core/dialogs/static_ref.h"
#include "core/props/props.h"
#include "modes/burger/kit/steps.h"
#include "support/game_test.h"

namespace pipkin::Grelvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Not;

// The second string is the middle part of reported events, as in Burger_Mode/Kit_Scene/Start.
constexpr ChainLink kLink{"Kit", "Kit_Scene", "KitDone"};
/// Back opens the scene afresh.
constexpr OrderedScene kKitOrder[] = {{"Kit", "Kit"}};
// kNowhere is about 3.6 units from home and 5.7 from the spot, so a bun that ends at either one
// was moved there after the release.
constexpr Vec2 kHome{-4, -2}, kSpot{3, 0}, kNowhere{-1, -4};

struct KitScene : DragSceneController {
    KitScene() : DragSceneController(kLink) {}
};

/// One item, "bun", that belongs on one spot. A test adds what it needs to the step.
class BurgerKit : public GameTest {
protected:
    // The dress function is captured by value because the builder runs again when the scene
    // reloads, long after the argument of this call is gone. It runs last, once the step and the
    // hint loop exist, so it can override what they set.
    void open(const std::function<void(const Step&, Node world)>& dress = [](const Step&, Node) {}) {
        options.adFacade = false;
        addSceneOrder({"kit", kKitOrder});
        options.scenes = {{0, "Kit", [this, dress](Stage& stage) {
                               const SceneFrame frame = sceneFrame(stage);
                               scene = stage.root("Kit").add<KitScene>();
                               scene->wire(frame);
                               const Node spot = dropSpot(frame.world, "spot").at(kSpot);
                               bun = frame.world.sprite("bun", "burger/food/ball").at(kHome);
                               scene->hints = addHintLoop(frame.world, {bun}, spot);
                               dress(dragStep(*bun, spot).ready(), frame.world);
                           }}};
        launch("Kit");
        tick();
    }

    // Lets go far from the spot on purpose. The 0.7 seconds cover the move that follows, either to
    // the spot or back home.
    void dropBun() {
        drag(bun->position(), kNowhere);
        run(0.7f);
    }
    bool isHome() const { return distance(bun->position(), kHome) < 0.01f; }

    // The builder refills both refs on a reload. A copy taken earlier turns false once its object
    // is destroyed, and the timing test at the end relies on that.
    Ref<KitScene> scene;
    Ref<Object> bun;
};

TEST_F(BurgerKit, AnItemLetGoAnywhereSettlesOnItsSpotAndMovesTheHintOn) {
    open([](const Step& step, Node) { step.settlesAt({2, 1}, 0.5f).plays(Clip{1}); });
    dropBun();

    EXPECT_EQ(bun->localPosition(), Vec2(2, 1));
    EXPECT_EQ(bun->scale(), Vec2(0.5f));
    EXPECT_FALSE(bun->get<Drag>());
    // The bun was the sole entry, so finishing its step empties the list. The clip played by this
    // step makes the difference: without one, the next test still finds 1 entry.
    EXPECT_TRUE(scene->hints->indicatorItems.empty());
    EXPECT_THAT(customEvents(), ElementsAre("Burger_Mode/Kit_Scene/Start", "Burger_Mode/Kit_Scene/bun_drag_Start",
                                            "Burger_Mode/Kit_Scene/bun_drag_Complete"));
}

TEST_F(BurgerKit, ADropWithNoAnimatorLeavesTheHintListAlone) {
    open();
    dropBun();
    EXPECT_FALSE(bun->get<Drag>());
    EXPECT_EQ(scene->hints->indicatorItems.size(), 1);
    EXPECT_FALSE(object("spot").get<Collider>()->enabled()) << "the spot is on for a moment only";
}

TEST_F(BurgerKit, SpoonsAndItemsWithNoDestinationGoHomeAndRestartTheHint) {
    // Either change alone must send the bun home, so each gets a scene of its own.
    const std::function<void(Drag&)> cases[] = {[](Drag& drag) { drag.isMeatSpoon = true; },
                                                [](Drag& drag) { drag.destinationPoint = nullptr; }};
    for (const auto& change : cases) {
        open([change](const Step& step, Node) { change(step.drag); });
        dropBun();
        EXPECT_TRUE(isHome());
        EXPECT_EQ(bun->sortingLayer(), Layer::Default);
        EXPECT_TRUE(scene->hints->running());
    }
}

TEST_F(BurgerKit, AnItemLetGoUnderTheExitDialogGoesBackAndCanBeUsedAgain) {
    open();
    press(kHome);
    moveTo(kNowhere);
    run(0.5f);
    pressBackKey();
    // With no dialog open, the release below would be an ordinary drop and the test would prove
    // nothing.
    ASSERT_TRUE(StaticRef::isExitPanelOpen());
    release();
    StaticRef::instnace->ExitNo();
    run(2);
    EXPECT_TRUE(isHome());

    // A second drag shows that the cancelled one left the bun usable: this time it reaches the
    // spot.
    dropBun();
    EXPECT_EQ(bun->position(), kSpot);
}

TEST_F(BurgerKit, AnItemLetGoUnderAGridThatOpenedMeanwhileGoesBack) {
    // The grid starts inactive so that the drag can begin; it is switched on below while the bun
    // is in the air.
    open([](const Step& step, Node world) { step.drag.gridObject = world.child("grid").inactive(); });
    press(kHome);
    moveTo(kNowhere);
    run(0.5f);
    object("grid").setActive(true);
    release();
    // Just a tenth of a second is given, so the bun has to be back almost at once.
    run(0.1f);
    EXPECT_TRUE(isHome());
}

TEST_F(BurgerKit, OnlyTheFirstFingerDrags) {
    open();
    // Finger 0 stays down on empty ground throughout, so finger 1 is the second finger even though
    // it is the one that touches the bun.
    press(kNowhere, 0);
    press(kHome, 1);
    moveTo(kSpot, 1);
    release(1);
    run(0.7f);
    EXPECT_TRUE(isHome());
}

TEST_F(BurgerKit, NothingIsDraggedUnderAGridOrAfterTheEnd) {
    open([](const Step& step, Node world) { step.drag.gridObject = world.child("grid"); });
    dropBun();
    EXPECT_TRUE(isHome());

    // With the grid gone, the ended scene is the one thing left that can stop the second drag.
    object("grid").setActive(false);
    scene->completeScene();
    dropBun();
    EXPECT_TRUE(isHome());
    EXPECT_THAT(customEvents(), Not(Contains(EndsWith("_drag_Start"))));
}

// As the rows show, ptp compares both names, ptt the item's name with the target's tag, and ttt
// both tags. For example, "place" is the spot's tag and not its name, so it counts under ptt and
// gives 0 under ptp.
TEST_F(BurgerKit, RulesMatchByNameOrTagAsTheirModeSays) {
    const struct {
        TriggerMode mode;
        const char *own, *other;
        int drops;
    } cases[] = {{TriggerMode::ptp, "bun", "spot", 1},   {TriggerMode::ptp, "bun", "place", 0},
                 {TriggerMode::ptt, "bun", "place", 1},  {TriggerMode::ptt, "food", "place", 0},
                 {TriggerMode::ttt, "food", "place", 1}, {TriggerMode::ttt, "food", "spot", 0}};
    for (const auto& row : cases) {
        open([row](const Step& step, Node) {
            step.item.tag("food");
            step.drag.destinationPoint->tag = "place";
            step.drop.triggermode = row.mode;
            step.drop.parent_name = row.own;
            step.drop.child_name = row.other;
            step.drop.count = 1;
        });
        dropBun();
        // The counter is static, yet a row that ends at 1 is followed by one that expects 0, so
        // this also relies on open() starting the count again.
        EXPECT_EQ(*TriggerScript::val, row.drops) << row.own << " on " << row.other;
    }
}

TEST_F(BurgerKit, TheDropCountStartsAfreshAfterBack) {
    open([](const Step& step, Node world) {
        step.drop.count = 1;
        step.events.trigger_flag = true;
        step.events.trigger_val = 1;
        step.unlocks(dropSpot(world, "later").at(0, 4));
        step.plays(Clip{0.1f}.event(0.1f, step.events, &EventFun::trigger_Count));
    });
    // Stands for drops made before going back. If the 2 survived the reload, the drop below would
    // count on from it, miss trigger_val 1 and leave "later" locked.
    TriggerScript::val = 2;
    scene->goToBackScene();
    tick(2);
    EXPECT_THAT(customEvents(), Not(Contains(EndsWith("_drag_Complete")))) << "unloading is not a finished drag";

    dropBun();
    EXPECT_TRUE(object("later").get<Collider>()->enabled());
}

TEST_F(BurgerKit, ListsThatRunOutAreSkipped) {
    open([](const Step& step, Node world) {
        // Starts hidden with its animator off, so finding both on at the end shows that the valid
        // entries were still handled.
        const Node piece = world.sprite("piece", "burger/food/ball").hidden().animate("a", Clip{1}).off<Animator>();
        step.events.listofsp_count = {piece};
        step.drop.listofRebind_anime2 = {piece, piece};
        step.drop.listofanime_name2 = {"a"};
        step.drop.listofdrag_false.push_back(nullptr);
    });
    dropBun();
    // The list has one entry and is asked for two; the second call must pass quietly. The same
    // goes for the second animator, which has no clip name, and for the null drag entry.
    bun->get<EventFun>()->count_fun();
    bun->get<EventFun>()->count_fun();
    EXPECT_TRUE(object("piece").get<Animator>()->enabled());
    EXPECT_TRUE(object("piece").get<SpriteRenderer>()->enabled());
}

TEST_F(BurgerKit, ADropPaysAndGlidesThingsInAndOut) {
    open([](const Step& step, Node world) {
        step.drop.machine_txt = world.text("till", "40", 30);
        step.drop.money_val = 2;
        step.drop.obj_true = {world.child("comer").at(0, 3).inactive()};
        step.drop.isSmoothSetActiveTrue = true;
        step.drop.obj_false = {world.child("leaver")};
        step.drop.isSmoothMoveBeforeSetActiveFalse = true;
        step.drop.objToSetPos_pos = {5, 1};
    });
    // Called directly, so the bun is still at home when the drop takes effect. That is why the
    // comer first appears at kHome and then glides to its own place at (0, 3).
    bun->get<TriggerScript>()->trigger_fun({}, {});
    EXPECT_EQ(object("till").get<Text>()->text, "42");
    EXPECT_EQ(object("comer").position(), kHome);
    // The leaver must stay active while it glides to (5, 1); switching it off at once would hide
    // the movement.
    EXPECT_TRUE(object("leaver").isActive());
    run(0.35f);
    EXPECT_EQ(object("comer").position(), Vec2(0, 3));
    EXPECT_EQ(object("leaver").position(), Vec2(5, 1));
    EXPECT_FALSE(object("leaver").isActive());
}

TEST_F(BurgerKit, TimedEventsMoveLateAndFadeOnePictureAfterAnother) {
    open([](const Step& step, Node world) {
        step.events.listofmove_obj = world.child("mover");
        step.events.move_time = 1;
        step.events.move_distance = {2, 2};
        for (const char* name : {"first", "second"}) {
            step.events.listofalpha_inc.push_back(world.sprite(name, "burger/food/ball").alpha(0));
        }
    });
    const auto alphaOf = [&](const char* name) { return object(name).get<SpriteRenderer>()->color.a; };
    // Both start on the same clock. The mover is still at 0 after 0.9 seconds and has arrived by
    // 2. The first picture is opaque by 2, while the second is still clear at 15 and opaque at 19.
    bun->get<EventFun>()->move_fun();
    bun->get<EventFun>()->fade_fun();
    run(0.9f);
    EXPECT_EQ(object("mover").position(), Vec2(0));
    run(1.1f);
    EXPECT_EQ(object("mover").position(), Vec2(2, 2));
    EXPECT_EQ(alphaOf("first"), 1);
    run(13);
    EXPECT_EQ(alphaOf("second"), 0);
    run(4);
    EXPECT_EQ(alphaOf("second"), 1);
}

TEST_F(BurgerKit, DirectLoadsWaitTheirTime) {
    const std::pair<std::function<void(Object&)>, float> cases[] = {
        {[](Object& item) { item.get<EventFun>()->nxt_fun(); }, 3.5f},
        {[](Object& item) { item.get<EventFun>()->nxt_scenefun(); }, 1.5f},
        {[](Object& item) { item.get<EventFun>()->oven_flag(1); }, 2},
        {[](Object& item) { item.get<TriggerScript>()->trigger_fun({}, {}); }, 2}};
    for (const auto& [leave, delay] : cases) {
        open([](const Step& step, Node) {
            // All the destinations name this same scene, so a load shows up as the old bun being
            // destroyed, not as a change of scene name.
            step.events.scene_name = step.events.nxt_scene = step.drop.scene_name = "Kit";
            step.drop.move_next = true;
        });
        const Ref<Object> first = bun;
        leave(*bun);
        // Looks 0.1 seconds before and after the delay: for 3.5 the old bun must exist at 3.4 and
        // be gone at 3.6.
        run(delay - 0.1f);
        EXPECT_TRUE(first) << delay;
        run(0.2f);
        EXPECT_FALSE(first) << delay;
    }
}

}  // namespace
}  // namespace pipkin::Grelvane

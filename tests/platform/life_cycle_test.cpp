/*
 * Records the calls the engine makes on behaviours and compares their exact order as objects wake,
 * update, change scene and are destroyed. Witnesses append to one list owned by the fixture, and
 * heard hands over that list and empties it, so each check sees only what happened since the last
 * one. Calls to heard with the result unused are there to drop the lines of the setup.
 */
#include "support/engine_test.h"

namespace pipkin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

/// Writes down what the engine calls on it.
struct Witness : Behaviour {
    Lines* lines = nullptr;
    bool throwsInUpdate = false;

    void note(const char* what) { lines->push_back(name() + " " + what); }
    void onCreated() override { note("created"); }
    void onEnabled() override { note("enabled"); }
    void onStarted() override { note("started"); }
    void onDisabled() override { note("disabled"); }
    void onDestroyed() override { note("destroyed"); }
    void onUpdate() override {
        // Following an empty reference throws, and it does so before the note, so a broken witness
        // leaves no "updated" line.
        if (throwsInUpdate) Ref<Object>()->setActive(false);
        note("updated");
    }
};

struct LifeCycle : EngineTest {
    // Witnesses hold a bare pointer to lines. Relaunching in the destructor's body, before the
    // members go, lets their last calls still write into a live list.
    ~LifeCycle() override { relaunch(); }

    Witness& watch(Node node) {
        Witness& witness = node.add<Witness>();
        // Set only after add returns, which works because onCreated waits until the builder has
        // finished; an earlier call would follow a null pointer.
        witness.lines = &lines;
        return witness;
    }
    Lines heard() { return std::exchange(lines, {}); }

    Lines lines;
};

TEST_F(LifeCycle, WakesAfterTheBuilderAndOnlyWhenActive) {
    build([&](Stage& stage) {
        watch(stage.root("a"));
        watch(stage.root("shelf").inactive().child("b"));
        watch(stage.root("c")).setEnabled(false);
        EXPECT_THAT(lines, IsEmpty());
    });
    EXPECT_THAT(heard(), ElementsAre("a created", "a enabled", "c created"));
    EXPECT_FALSE(findObject("b"));
    tick();
    EXPECT_THAT(heard(), ElementsAre("a started", "a updated"));

    object("a").setActive(false);
    object("shelf").setActive(true);
    object("c").get<Witness>()->setEnabled(true);
    EXPECT_THAT(heard(), ElementsAre("a disabled", "b created", "b enabled", "c enabled"));
    tick();
    // c starts before b although b was enabled first: c was created during the build, b only when
    // its shelf became active.
    EXPECT_THAT(heard(), ElementsAre("c started", "b started", "c updated", "b updated"));
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferences) {
    Ref<Witness> child;
    build([&](Stage& stage) { child = watch(stage.root("parent").child("child")); });
    tick();
    heard();

    // The child is doomed twice, by itself and through its parent, yet must hear one disable and
    // one destroy, after a last update.
    child->destroy();
    object("parent").destroy();
    EXPECT_TRUE(child);
    tick();
    EXPECT_THAT(heard(), ElementsAre("child updated", "child disabled", "child destroyed"));

    // New objects may take over the freed slots, and the old reference must stay empty instead of
    // pointing at them.
    build([&](Stage& stage) { watch(stage.root("takes").child("the freed slots")); });
    EXPECT_FALSE(child);
    EXPECT_THROW(child->name(), std::logic_error);
}

TEST_F(LifeCycle, CallbacksOfADestructionCannotReviveWhatIsGoingOrSlipInPastIt) {
    struct Meddler : Behaviour {
        Action meddle;
        void onDestroyed() override { meddle(); }
    };
    build([&](Stage& stage) {
        const Node going = stage.root("going");
        const Ref<Witness> first = watch(going);
        const Ref<Object> late = watch(stage.root("late")).object();
        // Captured by value, since this runs long after the builder's locals are gone. Enabling or
        // reactivating must add no second "enabled" line, and late, moved under the dying object,
        // has to be destroyed along with it.
        going.add<Meddler>().meddle = [=] {
            first->setEnabled(true);
            going->setActive(false);
            going->setActive(true);
            late->setParent(going);
        };
    });
    object("going").destroy();
    heard();
    tick();
    std::erase_if(lines,
                  [](const std::string& line) { return line.ends_with("started") || line.ends_with("updated"); });
    EXPECT_THAT(heard(), ElementsAre("going disabled", "going destroyed", "late disabled", "late destroyed"));
}

TEST_F(LifeCycle, ASceneLoadEndsTheOldSceneFirstAndKeepsPersistentObjects) {
    const auto first = [&](Stage& stage) {
        watch(stage.root("old"));
        stage.root("holder").child("kept")->keepAcrossScenes();
    };
    relaunch({.scenes = {{0, "First", first}, {7, "Second", [&](Stage& stage) { watch(stage.root("new")); }}}});
    loadScene(0);
    tick();
    heard();

    loadScene("Third");
    tick();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Third")));
    // An unknown name logs an error and leaves the running scene updating as before.
    EXPECT_THAT(heard(), ElementsAre("old updated"));

    loadScene(findScene(7)->path());
    // A load only takes effect in the next tick, where the old scene ends without another update
    // and the new one is already updated.
    EXPECT_EQ(activeScene().name, "First");
    tick();
    EXPECT_THAT(heard(), ElementsAre("old disabled", "old destroyed", "new created", "new enabled", "new started",
                                     "new updated"));
    EXPECT_TRUE(findObject("kept"));
    EXPECT_FALSE(findObject("holder"));
}

TEST_F(LifeCycle, AnErrorInOneBehaviourIsLoggedAndTheOthersGoOn) {
    build([&](Stage& stage) {
        watch(stage.root("broken")).throwsInUpdate = true;
        watch(stage.root("sound"));
    });
    tick();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("broken")));
    EXPECT_EQ(heard().back(), "sound updated");
}

TEST_F(LifeCycle, ANewLaunchResetsRunWideStatics) {
    static PerRun<int> count{3};
    // The static is initialised once per process, so getting 3 back depends on the relaunch.
    count = 8;
    relaunch();
    EXPECT_EQ(*count, 3);
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPoseEvenThroughAFlattenedParent) {
    build([](Stage& stage) {
        stage.canvas("canvas").child("arm").at(100, 50).angle(90).scale(2).child("hand").at(30, 0).angle(10);
        stage.root("mirror").at(-2, 1).angle(-30).scale(-0.5f, 0.5f);
        stage.root("flat").scale(0);
    });
    Object& hand = object("hand");
    const Affine before = hand.toWorld();
    // The hand's 30 is doubled and turned by 90 degrees to (0, 60), then added to (100, 50): (100,
    // 110) on the canvas, at 100 units to one in the world.
    EXPECT_NEAR(distance(before.origin, {1, 1.1f}), 0, 1e-5);

    hand.setParent(object("mirror"));
    const Affine after = hand.toWorld();
    EXPECT_NEAR(distance(before.origin, after.origin) + distance(before.x, after.x) + distance(before.y, after.y), 0,
                1e-5);

    hand.setParent(object("flat"));
    // A scale of zero cannot be inverted, so only finite numbers are asked for here, not the same
    // pose.
    EXPECT_TRUE(std::isfinite(length(hand.localPosition()) + length(hand.scale())));
}

}  // namespace
}  // namespace pipkin

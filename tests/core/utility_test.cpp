/*
 * Tests which collider a tap belongs to, which collider an overlap search finds, and how
 * duplicates of a behaviour are removed. A tap test answers for a single frame, so a small
 * behaviour asks in each update and adds up the answers. The instance tests load two scenes that
 * both make duplicates, then look at which ones survive.
 */
#include "core/kit/utility.h"

#include "core/kit/single_instance.h"
#include "platform/scene.h"

#include "support/engine_test.h"

namespace pipkin {
namespace {

/// Counts the frames in which each tap test answers for its object.
struct TapCounter : Behaviour {
    int taps = 0, tapsOnItsLayer = 0;

    void onUpdate() override {
        taps += Utility::isClicked_2D(*this);
        // The mask holds just the object's own layer, so a collider on a higher layer does not get
        // in the way here.
        tapsOnItsLayer += Utility::isClicked_2Dlayer(*object().get<BoxCollider2D>(), maskOf(object().sortingLayer()));
    }
};

/// A small box lying on the middle of a large one, a layer higher.
class UtilityTest : public EngineTest {
protected:
    UtilityTest() {
        build([this](Stage& stage) {
            below = stage.root("below").box2D({600, 600}).add<TapCounter>();
            above = stage.root("above").layer(Layer::Layer1).box2D({200, 200}).add<TapCounter>();
        });
        tick();
    }

    Ref<TapCounter> below, above;
};

TEST_F(UtilityTest, ATapCountsOnceForTheTopmostColliderAndOnlyWithOneFinger) {
    // The point lies inside both boxes. Half a second of holding must not add further taps, and
    // neither must a second finger beside the first.
    press({0, 0});
    run(0.5f);
    press({2, 2}, 1);
    EXPECT_EQ(above->taps, 1);
    EXPECT_EQ(below->taps, 0);
    EXPECT_EQ(below->tapsOnItsLayer, 1);
}

TEST_F(UtilityTest, AnOverlapIsLookedForOnTheGivenLayersAndNeverFindsTheColliderItself) {
    const BoxCollider2D& box = *below->object().get<BoxCollider2D>();
    EXPECT_EQ(Utility::getCollider2DFromOverlapArea(box, maskOf(Layer::Layer1)), above->object().get<BoxCollider2D>());
    // On the default layer there is no collider but the box itself, so the search comes back
    // empty.
    EXPECT_FALSE(Utility::getCollider2DFromOverlapArea(box, maskOf(Layer::Default)));
}

/// Claims its slot as a mode's controllers do: for its scene, or for the run.
template <bool kForTheRun>
struct Claimant : Behaviour {
    // Each instantiation of the template has its own slot, so the two kinds never compete for one.
    static inline Ref<Claimant> instance;

    void onCreated() override {
        if constexpr (kForTheRun) {
            becomeSingleInstance(instance, *this);
        } else {
            becomeSceneInstance(instance, *this);
        }
    }
};

/// Two scenes, each of which makes two of each kind.
class SingleInstance : public EngineTest {
protected:
    SingleInstance() {
        const auto twoOfEach = [](Stage& stage) {
            // The order matters: the object named first claims the slot, and the later one is the
            // copy that goes.
            for (const char* name : {"first", "second"}) {
                stage.root(name).add<Claimant<false>>();
                stage.root(name).add<Claimant<true>>();
            }
        };
        relaunch({.scenes = {{0, "One", twoOfEach}, {1, "Two", twoOfEach}}});
        loadScene("One");
        tick();
    }
};

TEST_F(SingleInstance, TheFirstOfAKindIsKeptForItsSceneOrForTheRunAndEveryLaterCopyGoes) {
    ASSERT_EQ(findAll<Claimant<false>>().size(), 1u);
    ASSERT_EQ(findAll<Claimant<true>>().size(), 1u);
    const Ref<Claimant<false>> forTheScene = Claimant<false>::instance;
    const Ref<Claimant<true>> forTheRun = Claimant<true>::instance;
    EXPECT_EQ(forTheScene->object().name, "first");

    loadScene("Two");
    tick(2);
    // The old claimant went with its scene and left its slot free for the first one made in the
    // new scene.
    EXPECT_FALSE(forTheScene);
    EXPECT_EQ(Claimant<false>::instance->object().name, "first");
    EXPECT_EQ(findAll<Claimant<false>>().size(), 1u);
    // The run's claimant outlives the change of scene, so both copies made by the second scene are
    // turned away.
    EXPECT_EQ(Claimant<true>::instance, forTheRun);
    EXPECT_EQ(findAll<Claimant<true>>().size(), 1u);
}

}  // namespace
}  // namespace pipkin

#include "core/kit/utility.h"

#include "support/engine_test.h"

namespace pipkin {
namespace {

/// Counts the frames in which each tap test answers for its object.
struct TapCounter : Behaviour {
    int taps = 0, tapsOnItsLayer = 0;

    void onUpdate() override {
        taps += Utility::isClicked_2D(*this);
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
    EXPECT_FALSE(Utility::getCollider2DFromOverlapArea(box, maskOf(Layer::Default)));
}

}  // namespace
}  // namespace pipkin

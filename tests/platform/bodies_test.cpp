#include "platform/random.h"
#include "platform/rigid_body.h"
#include "support/engine_test.h"

namespace pipkin {
namespace {

/// A floor across the world at y 0, and balls dropped onto it.
struct Bodies : EngineTest {
    Bodies() { addFloor(); }

    void addFloor() {
        build([](Stage& stage) {
            auto& floor = stage.root("world").child("floor").at(0, -0.5f).add<RigidBody2D>();
            floor.motion = RigidBody2D::Motion::Static;
            floor.shape = RigidBody2D::Shape::Box;
            floor.size = {40, 1};
        });
    }

    RigidBody2D& ball(Vec2 at, float radius = 0.5f, int layer = 0) {
        RigidBody2D* made = nullptr;
        build([&](Stage& stage) {
            made = &stage.root("balls").child("ball").at(at).add<RigidBody2D>();
            made->radius = radius;
            made->layer = layer;
        });
        return *made;
    }
};

TEST_F(Bodies, FallUnderGravityAtFiftyStepsASecondAndComeToRestOnWhatTheyMeet) {
    RigidBody2D& falling = ball({0, 30});
    run(1);
    // Fifty steps of a fiftieth of a second each.
    EXPECT_NEAR(falling.velocity().y, -9.81f, 0.01f);
    run(4);
    EXPECT_NEAR(falling.object().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(falling.velocity().y, 0, 0.05f);
}

TEST_F(Bodies, MeetOnlyTheLayersTheirLayerMeets) {
    physics2D().setLayersMeet(0, 3, false);
    EXPECT_FALSE(physics2D().layersMeet(3, 0));
    RigidBody2D& through = ball({-2, 3}, 0.5f, 3);
    RigidBody2D& onTop = ball({2, 3}, 0.5f, 4);
    run(3);
    EXPECT_LT(through.object().position().y, -10);
    EXPECT_NEAR(onTop.object().position().y, 0.5f, 0.05f);
    // Meeting again, a body is stopped from then on.
    physics2D().setLayersMeet(0, 3, true);
    RigidBody2D& stopped = ball({-4, 3}, 0.5f, 3);
    run(3);
    EXPECT_NEAR(stopped.object().position().y, 0.5f, 0.05f);
    // The next scene starts with every layer meeting every other, under the usual gravity.
    relaunch({.scenes = {{0, "first", [](Stage&) {}}, {1, "second", [](Stage&) {}}}});
    loadScene("first");
    tick();
    physics2D().setLayersMeet(2, 5, false);
    physics2D().gravity = {0, 0};
    loadScene("second");
    tick();
    EXPECT_TRUE(physics2D().layersMeet(2, 5));
    EXPECT_EQ(physics2D().gravity, (Vec2{0, -9.81f}));
}

TEST_F(Bodies, AnImpulseChangesTheVelocityByItOverTheMass) {
    physics2D().gravity = {0, 0};
    RigidBody2D& pushed = ball({0, 5}, 1);
    tick();
    pushed.applyImpulse({std::numbers::pi_v<float> * 2, 0});
    tick();
    // A disc of radius 1 and density 1 weighs pi.
    EXPECT_NEAR(pushed.velocity().x, 2, 0.01f);
}

TEST_F(Bodies, AreAddedAndRemovedAsTheyComeAndGoAndFollowWhereCodeMovesThem) {
    RigidBody2D& kept = ball({0, 2});
    RigidBody2D& gone = ball({3, 2});
    run(0.2f);
    gone.object().destroy();
    run(0.2f);
    EXPECT_LT(kept.object().position().y, 2);
    // Switched off, a body stays where it is; switched on, it falls on from there.
    kept.setEnabled(false);
    EXPECT_FALSE(kept.simulated());
    const float stoppedAt = kept.object().position().y;
    run(0.5f);
    EXPECT_EQ(kept.object().position().y, stoppedAt);
    kept.object().setPosition({6, 8});
    kept.setEnabled(true);
    run(0.1f);
    EXPECT_TRUE(kept.simulated());
    EXPECT_NEAR(kept.object().position().x, 6, 0.01f);
    EXPECT_LT(kept.object().position().y, 8);
    // A body that code moves carries on from its new place.
    kept.object().setPosition({-6, 5});
    run(0.05f);
    EXPECT_NEAR(kept.object().position().x, -6, 0.01f);
    EXPECT_LT(kept.object().position().y, 5);
}

TEST_F(Bodies, ReplayTheSameForTheSameSeed) {
    // Eleven balls dropped at random over one spot, and where they come to rest.
    const auto pileOfBalls = [this] {
        std::vector<RigidBody2D*> balls;
        for (int i = 0; i < 11; ++i) {
            balls.push_back(&ball({rng().between(-1, 1), 3 + float(i) * 1.2f}, rng().between(0.3f, 0.5f)));
        }
        run(6);
        std::vector<Vec2> rest;
        for (RigidBody2D* ball : balls) rest.push_back(ball->object().position());
        return rest;
    };
    const std::vector<Vec2> first = pileOfBalls();
    relaunch({.seed = 1});
    addFloor();
    EXPECT_EQ(pileOfBalls(), first);
    // They did not all fall in one column.
    EXPECT_GT(std::ranges::count_if(first, [](Vec2 at) { return at.y < 1; }), 2);
}

}  // namespace
}  // namespace pipkin

#include "modes/icecream_donut/kit/event_fun.h"

#include "support/engine_test.h"

namespace pipkin {
namespace {

class EventFunTest : public EngineTest {
protected:
    EventFunTest() {
        relaunch({.scenes = {{0, "Elsewhere", [](Stage&) {}}}});
        build([this](Stage& stage) {
            const Node root = stage.root("events");
            events = root.add<EventFun>();
            first = root.sprite("first", "common/tick").hidden().box2D().off<BoxCollider2D>();
            second = root.sprite("second", "common/tick").hidden().box2D().off<BoxCollider2D>();
        });
    }

    static Ref<BoxCollider2D> boxOf(Target thing) { return thing->get<BoxCollider2D>(); }

    Ref<EventFun> events;
    Ref<SpriteRenderer> first, second;
};

TEST_F(EventFunTest, CountingRevealsOnePictureAtATimeAndStopsAtTheEnd) {
    events->listofsp_count = {first, second};
    events->count_fun();
    EXPECT_TRUE(first->enabled());
    EXPECT_FALSE(second->enabled());
    for (int i = 0; i < 3; ++i) events->count_fun();
    EXPECT_TRUE(second->enabled());
    EXPECT_EQ(*EventFun::count, 2);
}

TEST_F(EventFunTest, ARideTakesASecondByDefaultAndThenArmsOneColliderOfTheQueue) {
    events->listofmove_obj = first->object();
    events->move_distance = {4, 0};
    events->listof2Dbc_true = {boxOf(first), boxOf(second)};
    events->move_fun();
    run(0.5f);
    EXPECT_NEAR(first->object().localPosition().x, 2, 0.1f);
    EXPECT_FALSE(boxOf(first)->enabled());
    run(0.6f);
    EXPECT_TRUE(boxOf(first)->enabled());
    EXPECT_FALSE(boxOf(second)->enabled());

    events->TD_BCtrue_fun();
    events->TD_BCtrue_fun();
    EXPECT_TRUE(boxOf(second)->enabled());
}

TEST_F(EventFunTest, PicturesFadeInOneAfterAnother) {
    first->color.a = second->color.a = 0;
    events->listofalpha_inc = {first, second};
    events->fade_fun();
    run(15);
    EXPECT_EQ(first->color.a, 1);
    EXPECT_EQ(second->color.a, 0);
    run(5);
    EXPECT_EQ(second->color.a, 1);
}

TEST_F(EventFunTest, ASceneWithNoWayOfItsOwnIsLeftDirectlyAfterItsClosing) {
    events->scene_name = "Elsewhere";
    events->nxt_fun();
    EXPECT_FALSE(runUntilScene("Elsewhere", 4.4f));
    EXPECT_TRUE(runUntilScene("Elsewhere", 0.3f));
}

}  // namespace
}  // namespace pipkin

#include "modes/pasta_pancake/kit/normalize_position.h"
#include "modes/pasta_pancake/kit/sprite_set.h"
#include "support/engine_test.h"

namespace pipkin::Harlune_Developer {
namespace {

/// A strip of choices, as wide as `content` pixels, in a window 600 wide.
struct Strip : EngineTest {
    NormalizePosition& place(float content, NormalizePosition::State state) {
        NormalizePosition* hint = nullptr;
        build([&](Stage& stage) {
            const Node view = stage.canvas("canvas").scrollView("strip", {600, 200}, {content, 200});
            hint = &view.add<NormalizePosition>();
            hint->MoveState = state;
            hint->Speed = 0.02f;
        });
        return *hint;
    }
    ScrollView& view() { return *object("strip").get<ScrollView>(); }
};

TEST_F(Strip, ASpriteSetGivesNothingForAChoiceItLacks) {
    // Drawings are named while a scene is built.
    build([](Stage&) {
        const SpriteSet set{{"common/tick", "common/next"}};
        EXPECT_EQ(set.Getitem(1), Art("common/next"));
        for (const int id : {-1, 2, 9}) EXPECT_EQ(set.Getitem(id), Art()) << id;
    });
}

TEST_F(Strip, RunsOnceFromOneEndToTheOther) {
    NormalizePosition& hint = place(1800, NormalizePosition::State::right);
    tick();
    EXPECT_TRUE(hint.scrolling());
    EXPECT_FLOAT_EQ(view().normalizedPosition().x, 0);
    run(1.5f);
    EXPECT_GT(view().normalizedPosition().x, 0.3f);
    EXPECT_LT(view().normalizedPosition().x, 0.9f);
    // A hundred steps, each waiting at least a frame.
    run(3);
    EXPECT_FLOAT_EQ(view().normalizedPosition().x, 1);
    EXPECT_FALSE(hint.scrolling());
}

TEST_F(Strip, EndsUnderAStripThatCannotScroll) {
    // The strip fits its window, so it stays where it is; the run still ends.
    NormalizePosition& hint = place(400, NormalizePosition::State::right);
    run(4);
    EXPECT_FALSE(hint.scrolling());
}

}  // namespace
}  // namespace pipkin::Harlune_Developer

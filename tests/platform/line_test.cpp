#include "platform/graphics.h"
#include "support/engine_test.h"

namespace pipkin {
namespace {

struct Lines : EngineTest {
    Lines() {
        build([this](Stage& stage) {
            line = &stage.root("world").pixelSpace("stroke").add<LineRenderer>();
            line->color = rgb(0xFF5468);
            line->width = 20;
        });
    }

    std::vector<DrawItem> drawn() {
        std::vector<DrawItem> items;
        for (const DrawItem& item : engine().draw().items) {
            if (item.object == &line->object()) items.push_back(item);
        }
        return items;
    }

    LineRenderer* line = nullptr;
};

bool near(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
}

TEST_F(Lines, ASegmentAQuadEachMeetingTheNextWithAMitredCorner) {
    line->points = {{0, 0}, {100, 0}, {100, 100}};
    tick();
    const std::vector<DrawItem> items = drawn();
    ASSERT_EQ(items.size(), 2U);
    const Quad& first = items[0].quad;
    const Quad& second = items[1].quad;
    // No gap at the corner: the second quad starts on the first one's far edge.
    EXPECT_TRUE(near(first.corners[1], second.corners[0]));
    EXPECT_TRUE(near(first.corners[2], second.corners[3]));
    // A right angle: across the corner the stroke is wider than across its ends by the square root of two.
    const auto across = [](const Quad& quad, int a, int b) { return length(quad.corners[a] - quad.corners[b]); };
    EXPECT_NEAR(across(first, 1, 2) / across(first, 0, 3), std::sqrt(2.0f), 0.001f);
    EXPECT_NEAR(across(second, 1, 2), across(first, 0, 3), 0.01f);
    // A drawing is stretched over the whole stroke: the corner is halfway along it.
    EXPECT_FLOAT_EQ(first.uvs[1].x, 0.5f);
    EXPECT_FLOAT_EQ(second.uvs[1].x, 1);
    EXPECT_EQ(items[0].color, rgb(0xFF5468));
}

TEST_F(Lines, FewerThanTwoPointsOrNoLengthDrawNothing) {
    for (const std::vector<Vec2>& points : {std::vector<Vec2>{}, {{5, 5}}, {{5, 5}, {5, 5}}}) {
        line->points = points;
        tick();
        EXPECT_TRUE(drawn().empty()) << points.size();
    }
    line->points = {{0, 0}, {50, 0}, {0, 0}};
    tick();
    // A stroke that turns right back keeps its width.
    const std::vector<DrawItem> items = drawn();
    ASSERT_EQ(items.size(), 2U);
    const Quad& back = items[1].quad;
    EXPECT_GT(std::abs(back.corners[0].y - back.corners[3].y), 0.01f);
}

}  // namespace
}  // namespace pipkin

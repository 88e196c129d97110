/*
 * Checks that things waiting on the kitchen's worktop or sill have a shadow under them, that it
 * vanishes while they are lifted and that it returns with them. One test runs for each pair of
 * scene and thing in a table. It plays the scene by following the hint hands until the thing
 * waits, rises and comes home.
 */
#include <cctype>
#include <cmath>
#include <ostream>

#include "core/props/counter_shadow.h"
#include "core/props/hint.h"
#include "modes/cake/cake_fixture.h"
#include "platform/graphics.h"

namespace pipkin {
namespace {

/// The kitchen's worktop top and its window sill, in world units.
constexpr float kWorktopBack = -2.8f, kWorktopFront = -8.2f, kSill = 4.68f;

/// A scene and a thing in it that waits to be picked up and poured.
struct Waiting {
    std::string_view scene, thing;
};

// GoogleTest finds this by its name and argument type and uses it to print the parameter in
// failure messages.
void PrintTo(const Waiting& waiting, std::ostream* out) {
    *out << waiting.scene << ": " << waiting.thing;
}

constexpr Waiting kWaiting[] = {
    {"CakeCutting2", "filling jug"},
    {"CholateToFontain", "jug"},
    {"PineAppleLvl5", "jug"},
    {"CholateMelting", "plate of pieces"},
    {"CholateMelting", "water bottle"},
    {"CholateMelting", "pan of mixture"},
    {"StrawberryJuicer", "milk bottle"},
    {"StrawberryJuicer", "sugar jar"},
    {"Flour", "flour bag"},
    {"Flour", "sugar cup"},
    {"FundateCakeSugar", "sugar cup"},
};

class WaitingThings : public CakeTest, public testing::WithParamInterface<Waiting> {
protected:
    /// Whether a hand is shown on the thing or its parts, so that it waits for its tap.
    static bool handOn(const Object& thing) {
        // The search goes down through active children and skips a hidden child with all that is
        // under it. A hint on the thing itself is not looked at.
        for (const Ref<Object>& child : thing.children()) {
            if (child->isActiveInTree() && (child->get<Hint>() || handOn(*child))) return true;
        }
        return false;
    }

    /// The shadow of the active thing of that name.
    static Ref<CounterShadow> shadowOf(std::string_view thing) {
        for (const Ref<CounterShadow>& shadow : findAll<CounterShadow>()) {
            // A shadow may have no thing, so that is tested before the name is read.
            if (shadow->thing && shadow->thing->isActiveInTree() && shadow->thing->name == thing) return shadow;
        }
        return {};
    }

    static float alpha(const CounterShadow& shadow) { return shadow.object().get<SpriteRenderer>()->color.a; }
};

TEST_P(WaitingThings, StandWithTheirShadowWhereTheyWaitAndLeaveItThereWhileLifted) {
    const Waiting waiting = GetParam();
    launch(waiting.scene);
    Ref<CounterShadow> shadow;
    followHandsUntil([&] {
        // The lookup is repeated at each check, since the thing may not be active yet, and its
        // last result is kept for the rest of the test.
        shadow = shadowOf(waiting.thing);
        return shadow && handOn(*shadow->thing);
    });
    Object& thing = *shadow->thing;
    // Both places are copied while the thing stands still, as the later checks compare against
    // them after it has moved.
    const Vec2 home = thing.position(), ground = shadow->object().position();
    EXPECT_NEAR(alpha(*shadow), 1, 0.01f) << "standing where it waits";
    EXPECT_NEAR(ground.x, home.x, 0.01f);
    EXPECT_LT(ground.y, home.y) << "under it";
    // A shadow at -5 is on the worktop and one at 4.5 is on the sill, while one at 0 is on neither
    // and fails.
    const bool onWorktop = ground.y < kWorktopBack && ground.y > kWorktopFront;
    EXPECT_TRUE(onWorktop || std::abs(ground.y - kSill) < 0.3f) << "at " << ground.y;

    followHandsUntil([&] { return std::abs(thing.position().y - home.y) > 0.5f; });
    EXPECT_FLOAT_EQ(alpha(*shadow), 0) << "lifted";
    EXPECT_FLOAT_EQ(shadow->object().position().y, ground.y) << "the shadow stays on the worktop";

    // The tight tolerance waits for the thing to be down; with a loose one the shadow could be
    // checked before it is full again.
    followHandsUntil([&] { return thing.isActiveInTree() && std::abs(thing.position().y - home.y) < 0.001f; });
    EXPECT_NEAR(alpha(*shadow), 1, 0.01f) << "home again";
}

INSTANTIATE_TEST_SUITE_P(Scenes, WaitingThings, testing::ValuesIn(kWaiting),
                         [](const testing::TestParamInfo<Waiting>& row) {
                             std::string name = std::string(row.param.scene) + "_" + std::string(row.param.thing);
                             // GoogleTest does not take spaces in test names. The underscore goes
                             // too, so the first row becomes CakeCutting2fillingjug. The cast is
                             // needed because isalnum is undefined for negative values.
                             std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                             return name;
                         });

}  // namespace
}  // namespace pipkin

/*
 * Launches each listed scene on three screen shapes and follows the hint hands until the scene
 * changes, checking their fingertips against the dressing. The rectangles of the dressing are read
 * once per launch, after the screen shape is set, and both the edge check and the hand check use
 * them.
 */
#include "modes/cake/cake_fixture.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "playtest/sight.h"

namespace pipkin {
namespace {

/// The scenes whose worktop has dressing of its own.
constexpr std::string_view kDressedScenes[] = {"FundateCakePart1",
                                               "FundateCakeSugar",
                                               "FundateCakeMachineMaxing",
                                               "FundateCakeDoughPrePare",
                                               "FundateCakeDoughOnCake",
                                               "FundateCakeDecortionPart",
                                               "DoughPrePareLvl4",
                                               "Flour",
                                               "CakeCuttingLvl4",
                                               "DecoreLvl4",
                                               "CholateMelting",
                                               "CholateToFontain",
                                               "Oven2",
                                               "CakeCutting2",
                                               "Coating",
                                               "Decorating",
                                               "StickDip",
                                               "DecoratingStickon",
                                               "strawberryCutting2",
                                               "StrawberryJuicer",
                                               "PineAppleLvl5",
                                               "DecorationLvl5"};

// The parameter is a scene name, so each entry of the list runs as a test of its own.
class KitchenDressing : public CakeTest, public testing::WithParamInterface<std::string_view> {
protected:
    /// Where each thing of the dressing is drawn, in world units.
    std::vector<Rect> dressing() {
        // Only direct children of the dressing object are read, and each needs a SpriteRenderer of
        // its own, as the result is used without a test.
        std::vector<Rect> drawn;
        for (const Ref<Object>& thing : object("dressing").children()) {
            drawn.push_back(thing->get<SpriteRenderer>()->worldBounds());
        }
        return drawn;
    }
};

// Dressing is scenery: no hand ever points where it is drawn, and no screen shows only a part of it at its edge.
TEST_P(KitchenDressing, StaysClearOfTheWorkAndWhole) {
    for (const Vec2 shape : {Vec2{9, 16}, Vec2{3, 4}, Vec2{9, 21}}) {
        SCOPED_TRACE(fmt::format("{} at {}:{}", GetParam(), shape.x, shape.y));
        launch(GetParam());
        engine().setScreen(shape);
        tick();
        const std::vector<Rect> things = dressing();
        // With no dressing at all, the loops below would pass without checking anything.
        ASSERT_FALSE(things.empty());
        // The view's size is divided by the pixels per unit, so that it can be compared with world
        // bounds.
        const Rect view = Rect::around(viewOffset(), viewSize() / kPixelsPerUnit);
        for (const Rect& thing : things) {
            // A thing may be wholly in view or wholly out of it. In a view from -4.5 to 4.5
            // across, one from 4 to 5 overlaps without being contained and fails, while one from 5
            // to 6 passes.
            const bool inside = view.contains(thing.min) && view.contains(thing.max);
            EXPECT_TRUE(inside || !view.overlaps(thing))
                << "cut off at the edge: " << thing.min.x << ".." << thing.max.x;
        }

        playtest::HandWatcher watcher;
        int pointed = 0;
        followHandsUntil([&] {
            watcher.look(engine());
            for (const playtest::SeenHand& hand : watcher.hands()) {
                // Hidden hands point at nothing for the player, so they neither count nor get
                // checked.
                if (!hand.shown) continue;
                ++pointed;
                for (const Rect& thing : things) {
                    EXPECT_FALSE(thing.contains(hand.fingertip))
                        << hand.hint->object().name << " at " << hand.fingertip.x << ", " << hand.fingertip.y;
                }
            }
            return activeScene().name != GetParam();
        });
        // A scene in which no hand was ever shown would otherwise pass with its fingertips
        // unchecked.
        EXPECT_GT(pointed, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, KitchenDressing, testing::ValuesIn(kDressedScenes));

}  // namespace
}  // namespace pipkin

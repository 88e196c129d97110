/*
 * Checks when a frame has to be drawn again, first on the comparison alone and then through a
 * whole desktop. The ShownFrames tests pass hand-built draw lists to a ShownFrame, whose
 * changesWith tells whether the list or the window size differs from the one it took last. The
 * Presenting test alters a scene under a Desktop and reads the same kind of answer from present().
 * An answer of true also sets what the next call is compared with, so the order of the
 * expectations matters.
 */
#include "host/shown_frame.h"

#include "host/desktop.h"
#include "host/sdl.h"
#include "support/engine_test.h"

namespace pipkin::host {
namespace {

constexpr PixelSize kSize{640, 360};

// Builds two items and one mask, so that the cases below have something to alter: item 0 is a
// quad, item 1 a text, and the mask belongs to group 1.
DrawList sampleFrame(std::string_view text) {
    DrawList list;
    list.items.push_back({.quad = {Art("common/next"), {{{10, 10}, {90, 10}, {90, 90}, {10, 90}}}}});
    list.items.push_back({.text = {.text = text, .size = 40}, .color = rgb(0x203040)});
    list.masks.push_back({.quad = {Art("common/tick"), {{{0, 0}, {50, 0}, {50, 50}, {0, 50}}}}, .group = 1});
    return list;
}

/// Drawings are named once the assets are found, so that the scenes' tests find them the same.
struct ShownFrames : testing::Test {
    static void SetUpTestSuite() { setAssetFolder(builtAssetFolder()); }
};

TEST_F(ShownFrames, AFrameLikeTheOneShownIsNotDrawnAgainWhateverBuffersHoldIt) {
    std::string letters = "Yum";
    ShownFrame shown;
    EXPECT_TRUE(shown.changesWith(sampleFrame(letters), kSize));
    EXPECT_FALSE(shown.changesWith(sampleFrame(letters), kSize));
    // The same letters elsewhere, and the drawing of another object: a renderer sees no difference.
    const std::string copy = letters;
    DrawList same = sampleFrame(copy);
    const Object* someone = reinterpret_cast<const Object*>(&copy);
    // The address merely serves as a pointer that differs from the earlier one; no Object lives
    // there, so the comparison must not follow it.
    same.items[0].object = someone;
    EXPECT_FALSE(shown.changesWith(same, kSize));
    // Letters changed in place, behind the same pointer.
    letters[0] = 'M';
    // This holds only if the shown frame keeps its own copy of the letters: with just the pointer
    // kept, both sides would read "Mum" and compare equal.
    EXPECT_TRUE(shown.changesWith(sampleFrame(letters), kSize));
}

TEST_F(ShownFrames, EveryChangeThatARendererWouldShowIsDrawn) {
    const std::string letters = "Yum";
    const struct {
        const char* what;
        // A plain function pointer is enough, as the lambdas capture nothing.
        void (*change)(DrawList&);
    } cases[] = {
        {"a corner moves", [](DrawList& l) { l.items[0].quad.corners[2].x += 0.5f; }},
        {"the drawing is cropped", [](DrawList& l) { l.items[0].quad.uvs[1].x = 0.5f; }},
        {"another drawing", [](DrawList& l) { l.items[0].quad.art = Art("common/tick"); }},
        {"a colour fades", [](DrawList& l) { l.items[0].color.a = 0.99f; }},
        {"a clip",
         [](DrawList& l) {
             l.items[0].clip = {{0, 0}, {50, 50}};
         }},
        {"a mask rule",
         [](DrawList& l) {
             l.items[0].mask = {Masking::Inside, 1};
         }},
        {"a mask moves", [](DrawList& l) { l.masks[0].quad.corners[0].y = 1; }},
        {"a mask's group", [](DrawList& l) { l.masks[0].group = 2; }},
        {"a text turns",
         [](DrawList& l) {
             l.items[1].text.transform.x = {0.9f, 0.1f};
         }},
        {"a text grows", [](DrawList& l) { l.items[1].text.size = 41; }},
        {"a text's alignment", [](DrawList& l) { l.items[1].text.align = TextAlign::Left; }},
        {"a text being typed", [](DrawList& l) { l.items[1].text.layout = "Yummy"; }},
        {"one item more", [](DrawList& l) { l.items.push_back(l.items[0]); }},
        {"the items swap", [](DrawList& l) { std::swap(l.items[0], l.items[1]); }},
        {"the margin", [](DrawList& l) { l.margin = rgb(0x102030); }},
        {"the view's shape",
         [](DrawList& l) {
             l.viewSize = {1440, 1080};
         }},
    };
    for (const auto& [what, change] : cases) {
        // A new ShownFrame for each case first takes the unaltered sample, so the second answer
        // can come from this case's edit alone.
        ShownFrame shown;
        ASSERT_TRUE(shown.changesWith(sampleFrame(letters), kSize));
        DrawList changed = sampleFrame(letters);
        change(changed);
        EXPECT_TRUE(shown.changesWith(changed, kSize)) << what;
    }

    ShownFrame shown;
    EXPECT_TRUE(shown.changesWith(sampleFrame(letters), kSize));
    EXPECT_TRUE(shown.changesWith(sampleFrame(letters), {640, 480})) << "the window's size";
    // Forgetting drops the record, so the same list at the same size counts as a change once more.
    shown.forget();
    EXPECT_TRUE(shown.changesWith(sampleFrame(letters), {640, 480})) << "the window's pixels were lost";
}

/// A desktop on a display that shows nothing, over a scene with one sprite.
struct Presenting : EngineTest {
    Presenting() {
        // SDL reads the driver hints when it starts its video and audio, so they are set before a
        // test makes its Desktop. The override priority puts them above environment variables.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        build([&](Stage& stage) { thing = stage.canvas("canvas").sprite("thing", "common/next"); });
    }

    Ref<Object> thing;
};

TEST_F(Presenting, AFrameIsDrawnOnceThenNotAgainUntilSomethingChanges) {
    Desktop desktop(engine(), {.width = kSize.width, .height = kSize.height});
    tick();
    EXPECT_TRUE(desktop.present());
    EXPECT_FALSE(desktop.present());
    tick(30);
    EXPECT_FALSE(desktop.present()) << "nothing moved";

    thing->setLocalPosition({5, 0});
    tick();
    EXPECT_TRUE(desktop.present());
    EXPECT_FALSE(desktop.present());

    // New drawings are ready: the window is drawn anew, though the frame is the same.
    build([](Stage& stage) { stage.root("nothing to see"); });
    tick();
    EXPECT_TRUE(desktop.present());
    EXPECT_FALSE(desktop.present());
    // The three pictures are the first frame, the moved sprite and the rebuilt drawings; calls
    // that answered false are not counted.
    EXPECT_EQ(desktop.pictures(), 3);
}

}  // namespace
}  // namespace pipkin::host

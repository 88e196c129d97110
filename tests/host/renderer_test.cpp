/*
 * Renders hand-made draw lists on both Snapshotter backends and reads the pixels back, to pin
 * painting order, masks, smoothing, margins, texture use and text layout. A test's drawings are
 * SVG files written to a temporary folder and named relative to the art folder. A test builds a
 * DrawList, passes it to render, which fills picture, and then probes points or measures ink.
 * Lists use view units, of which two make one picture pixel unless the camera is resized, and the
 * helpers convert between them on that footing.
 */
#include <filesystem>
#include <fstream>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "host/folders.h"
#include "host/snapshotter.h"
#include "temporary_folder.h"

namespace pipkin {
namespace {

// Colours are written as 0xRRGGBB, the form in which the picture is read back.
constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;
const Rect kWholeView{{0, 0}, kLandscapeFrame};

Quad quad(const Rect& r, Art art = {}) {
    // Corners go round the rectangle from its min, by way of the top right, to its max and the
    // bottom left.
    return {art, {r.min, Vec2{r.max.x, r.min.y}, r.max, Vec2{r.min.x, r.max.y}}};
}

DrawItem block(const Rect& rect, Color color, MaskRule mask = {}) {
    return {.quad = quad(rect), .color = color, .mask = mask};
}

/// The largest difference in any channel.
int difference(std::uint32_t a, std::uint32_t b) {
    // The shift binds before the mask, so this picks out one byte of each colour.
    const auto at = [&](int shift) { return std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)); };
    // For 0x800080 and 0x7F0082 the channels differ by 1, 0 and 2, and the result is 2. Taking the
    // largest keeps small errors in several channels from adding up.
    return std::max({at(0), at(8), at(16)});
}

/// Draws hand-made frames at half size, so view pixels and picture pixels differ.
class Rendering : public testing::TestWithParam<Snapshotter::Backend> {
protected:
    // Before the camera is made, which looks for the font.
    static void SetUpTestSuite() { setAssetFolder(findAssetFolder().value()); }

    /// A drawing of the test's own.
    Art drawing(const std::string& name, PixelSize size, std::string_view body, std::string_view rootPaint = "") {
        const auto path = folder_.path() / name;
        // The file gets the .svg ending, while the Art returned below is named without it.
        std::ofstream(path.string() + ".svg")
            << fmt::format(R"(<svg width="{0}" height="{1}" viewBox="0 0 {0} {1}" {2}>{3}</svg>)", size.width,
                           size.height, rootPaint, body);
        // The folder lies outside the assets, so the path has to climb out of the art folder to
        // reach it.
        return Art(std::filesystem::relative(path, assetFolder() + "/art").string());
    }

    // White, so that a tint shows as its own colour. The radius of 90 in a box of 200 leaves the
    // corners clear, and the fill stands on the root so the circle has to inherit it.
    Art disc() { return drawing("disc", {200, 200}, R"(<circle cx="100" cy="100" r="90"/>)", R"(fill="#FFFFFF")"); }

    void render(const DrawList& list) {
        camera.render(list);
        picture = camera.image();
    }

    struct Probe {
        const char* what;
        Vec2 at;
        std::uint32_t color;
    };

    void expect(std::initializer_list<Probe> probes) const {
        for (const auto& [what, at, color] : probes) {
            // Halves view units into picture pixels. A probe point therefore has to keep at least
            // one whole pixel away from an edge.
            const std::uint32_t found = picture.rgbAt(int(at.x / 2), int(at.y / 2));
            EXPECT_LE(difference(found, color), 3) << fmt::format("{}: {:06X}, not {:06X}", what, found, color);
        }
    }

    /// Where white text at the middle of the view leaves its ink, in view pixels.
    Rect inkOf(std::string_view text, TextAlign align, std::string_view layout = "") {
        render({.items = {{.text = {text, 100, align, {.origin = {960, 540}}, layout}}}});
        // Starts inside out, so the first bright pixel sets both ends. With no ink at all it stays
        // that way.
        Rect ink{kLandscapeFrame, {0, 0}};
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                // The text is white, so the red byte, highest in the number, can stand for all
                // three: at least half bright counts as ink.
                if (picture.rgbAt(x, y) < 0x800000) continue;
                ink.min = {std::min(ink.min.x, 2.0f * x), std::min(ink.min.y, 2.0f * y)};
                // The extra 2 reaches the far side of the pixel, which is two view units wide.
                ink.max = {std::max(ink.max.x, 2.0f * x + 2), std::max(ink.max.y, 2.0f * y + 2)};
            }
        }
        return ink;
    }

    Snapshotter camera{{960, 540}, GetParam()};
    Bitmap picture;

private:
    TemporaryFolder folder_;
};

TEST_P(Rendering, PaintsBackToFrontWithTintAlphaAndClipping) {
    const Art round = disc();
    // The first green lies wholly under the blue and must not show. Red at half strength over blue
    // gives 0x800080. The last block covers the whole view with an alpha of 0 and must change
    // nothing.
    render({.items = {block(kWholeView, rgb(kGreen)),
                      block(kWholeView, rgb(kBlue)),
                      {.quad = quad({{0, 0}, {200, 200}}, round), .color = rgb(kRed)},
                      block({{100, 0}, {300, 200}}, rgb(kGreen)),
                      {.quad = quad({{400, 0}, {600, 200}}, round), .color = rgb(kRed, 0.5f)},
                      {.quad = quad({{0, 400}, {400, 800}}), .clip = {{100, 500}, {200, 600}}},
                      block({{0, 900}, {100, 1000}}, rgb(kRed)),
                      block(kWholeView, rgb(kWhite, 0))}});
    // The clip's left edge at 100 falls between picture pixels 49 and 51, which the probes at 98
    // and 102 read. The item after the clipped one shows that the clip does not carry over.
    expect({{"the tinted disc", {60, 100}, kRed},
            {"its clear corner", {6, 6}, kBlue},
            {"the later block", {140, 100}, kGreen},
            {"the faded disc", {500, 100}, 0x800080},
            {"inside the clip", {102, 598}, kWhite},
            {"left of the clip", {98, 550}, kBlue},
            {"below the clip", {150, 602}, kBlue},
            {"after the clip", {50, 950}, kRed}});
}

TEST_P(Rendering, MasksCutOnlyTheirOwnGroup) {
    const Art round = disc();
    // Masks of one group join: an item set to Inside shows where any disc of its group lies, and
    // one set to Outside shows where none does. Group 3 has no mask, so its Inside block vanishes
    // and its Outside block is drawn whole.
    render({.items = {block(kWholeView, rgb(kBlue)), block({{0, 0}, {800, 200}}, rgb(kRed), {Masking::Inside, 1}),
                      block({{260, 0}, {340, 200}}, rgb(kGreen, 0.5f), {Masking::Inside, 1}),
                      block({{0, 400}, {800, 600}}, rgb(kRed, 0.5f), {Masking::Outside, 2}),
                      block({{0, 800}, {200, 1000}}, rgb(kRed), {Masking::Inside, 3}),
                      block({{400, 800}, {600, 1000}}, rgb(kRed), {Masking::Outside, 3}),
                      block({{80, 20}, {120, 60}}, rgb(kWhite))},
            .masks = {{quad({{0, 0}, {200, 200}}, round), 1},
                      {quad({{200, 0}, {400, 200}}, round), 1},
                      {quad({{600, 0}, {800, 200}}, round), 2},
                      {quad({{0, 400}, {200, 600}}, round), 2},
                      {quad({{600, 400}, {800, 600}}, round), 1}}});
    // Half green over red gives 0x808000 and half red over blue gives 0x800080, so each blend also
    // tells which layers lie beneath.
    expect({{"inside a mask", {100, 100}, kRed},
            {"two things inside its fellow", {300, 100}, 0x808000},
            {"a mask's clear corner", {6, 6}, kBlue},
            {"inside another group's mask", {700, 100}, kBlue},
            {"a hole", {100, 500}, kBlue},
            {"the hole's clear corner", {6, 406}, 0x800080},
            {"no hole from another group", {700, 500}, 0x800080},
            {"inside no mask at all", {100, 900}, kBlue},
            {"outside no mask at all", {500, 900}, kRed},
            {"a later, unmasked thing", {100, 40}, kWhite}});
}

TEST_P(Rendering, WhiteOnWhiteLeavesNoFringeAtAnySize) {
    const Art round = disc();
    DrawList list{.items = {block(kWholeView, {})}};
    // The 200-unit drawing is both shrunk and enlarged, and set at fractional places, so its soft
    // edges fall across pixels in different ways.
    for (const float side : {23.0f, 71.0f, 200.0f, 777.0f}) {
        list.items.push_back({.quad = quad(Rect::around({2 * side - 0.7f, 500.3f}, Vec2{side}), round)});
    }
    // A mask's edge is blended too, so one cuts through a disc here.
    list.items.push_back({.quad = quad({{0, 0}, {333, 333}}, round), .mask = {Masking::Outside, 1}});
    list.masks = {{quad({{90, 90}, {391, 391}}, round), 1}};
    render(list);
    int darkest = 0;
    // Everything drawn is white, so any darker pixel comes from an edge that took in some other
    // colour.
    for (const std::uint32_t pixel : picture.pixels) darkest = std::max(darkest, difference(pixel, kWhite));
    // The software renderer's blending loses a little to rounding.
    EXPECT_LE(darkest, GetParam() == Snapshotter::Backend::Software ? 6 : 1);
}

TEST_P(Rendering, FineStripesDrawnSmallTurnGreyInsteadOfShimmering) {
    std::string stripes = R"(<rect width="400" height="400"/>)";
    // White stripes 4 wide on black, one every 8 units, cover exactly half of the drawing.
    for (int x = 0; x < 400; x += 8) stripes += fmt::format(R"(<rect x="{}" width="4" height="400" fill="#FFF"/>)", x);
    // 46 view units are 23 pixels for 400 units of drawing, about 17 to a pixel. Each pixel spans
    // two whole stripes and more, so a proper average is near 0x808080, where a single sample
    // would be black or white.
    render({.items = {{.quad = quad({{0, 0}, {46, 46}}, drawing("stripes", {400, 400}, stripes))}}});
    // Leaves out the first and last pixels, whose edges may be blended with the background.
    for (int x = 1; x < 22; ++x) EXPECT_LE(difference(picture.rgbAt(x, 10), 0x808080), 8) << x;
}

TEST_P(Rendering, ABackdropHasNoSeamsAndTheMarginsShowTheScenesColour) {
    const Art backdrop = drawing("backdrop", {1920, 1080}, R"svg(
        <linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%">
        <stop offset="0" stop-color="#0000FF"/><stop offset="1" stop-color="#FF00FF"/></linearGradient>
        <rect width="1920" height="1080" fill="url(#g)"/>)svg");
    // A picture of 4:3, so the wide view leaves margins above and below.
    camera.resize({1100, 825});
    camera.prepare(std::array{ArtUse{backdrop}});
    // The green blocks reach far beyond the view on purpose: the margins have to stay red all the
    // same.
    render({.margin = rgb(kRed),
            .items = {block({{-500, -500}, {3000, 3000}}, rgb(kGreen)),
                      {.quad = quad(kWholeView, backdrop)},
                      block({{0, -500}, {10, 3000}}, rgb(kGreen))}});

    // The view is 1100 x 9 / 16 = 618.75 high, which takes 619 rows, and (825 - 619) / 2 = 103
    // rows of margin lie above it.
    constexpr int kTop = 103, kRows = 619;
    // Reads the last column, where a gap at the right edge would show too. Red rises with the row:
    // at row 309 it is 309 x 255 / 619 = 127, so 0x7F00FF is expected.
    for (int row = 0; row < kRows; ++row) {
        ASSERT_LE(difference(picture.rgbAt(1099, kTop + row), std::uint32_t(row * 255 / kRows) << 16 | kBlue), 3)
            << row;
    }
    // Rows 102 and 722 are the margin rows that touch the view.
    EXPECT_EQ(picture.rgbAt(2, kTop - 1), kRed);
    EXPECT_EQ(picture.rgbAt(2, kTop + kRows), kRed);
    // The opaque backdrop hides the first green block, which leaves the backdrop and the strip to
    // draw.
    EXPECT_EQ(camera.stats().drawCalls, 2) << "what the backdrop covers is left out";
}

TEST_P(Rendering, ArtGoesWithItsSceneAndLateArtIsCounted) {
    const Art round = disc();
    const Art square = drawing("square", {100, 100}, R"(<rect width="100" height="100" fill="#FF0000"/>)");
    // Prepares the disc alone, so the square is met for the first time during render.
    camera.prepare(std::array{ArtUse{round}});
    const RenderStats first = camera.stats();

    DrawList list{.items = std::vector(50, DrawItem{.quad = quad({{0, 0}, {200, 200}}, round)})};
    list.items.push_back({.quad = quad({{400, 0}, {500, 100}}, square)});
    render(list);
    expect({{"the late drawing", {450, 50}, kRed}});
    // Late art is still drawn, as the probe shows, but it is reported by name.
    EXPECT_EQ(camera.stats().lateArt, std::vector{square});
    // Fifty items that share one drawing go out in a single call, and the square takes the other.
    EXPECT_EQ(camera.stats().drawCalls, 2);

    camera.prepare(std::array{ArtUse{round}});
    // Preparing again without the square lets its texture go, so the count returns to what it was.
    EXPECT_EQ(camera.stats().liveTextures, first.liveTextures);
    camera.prepare(std::array{ArtUse{round, 2}});
    // A use at scale 2 doubles both sides, hence four times the bytes.
    EXPECT_NEAR(double(camera.stats().textureBytes) / double(first.textureBytes), 4, 0.1);
}

TEST_P(Rendering, TextIsAlignedOnItsOrigin) {
    // The allowance covers the small gap a font leaves beside a letter.
    EXPECT_NEAR(inkOf("HOH", TextAlign::Left).min.x, 960, 12);
    EXPECT_NEAR(inkOf("HOH", TextAlign::Right).max.x, 960, 12);
    const Rect twoLines = inkOf("HOH\nHÖÖH", TextAlign::Centre);
    EXPECT_LT(distance(twoLines.centre(), {960, 540}), 5);
    EXPECT_NEAR(twoLines.size().y, 200, 15);
    // The second line is four letters but six bytes in UTF-8. Measured by bytes, it would come out
    // wider than HOOH.
    EXPECT_NEAR(twoLines.size().x, inkOf("HOOH", TextAlign::Centre).size().x, 2) << "a letter of two bytes is one";
}

TEST_P(Rendering, TextBeingTypedHasItsLettersWhereTheWholeTextPutsThem) {
    constexpr std::string_view kWhole = "HOH\nH\u00D6\u00D6H";
    const Rect whole = inkOf(kWhole, TextAlign::Centre);
    // The first line's start, and then the second, wider line's: each lies where it will lie when all is typed.
    const Rect begun = inkOf("HO", TextAlign::Centre, kWhole);
    EXPECT_NEAR(begun.min.y, whole.min.y, 2);
    // The leftmost ink of the whole text belongs to the second line. The first has one letter
    // fewer, so it starts further right by half a letter's width.
    EXPECT_GT(begun.min.x, whole.min.x + 20) << "the first line is the narrower, and centred";
    // With one letter of the second line typed, the ink already reaches the left and bottom ends
    // of the finished text.
    const Rect twoLines = inkOf("HOH\nH", TextAlign::Centre, kWhole);
    EXPECT_NEAR(twoLines.min.x, whole.min.x, 2);
    EXPECT_NEAR(twoLines.min.y, whole.min.y, 2);
    EXPECT_NEAR(twoLines.max.y, whole.max.y, 2);
    // Adding the third letter leaves the start where it was, whereas centring the typed part alone
    // would shift it left.
    EXPECT_NEAR(begun.min.x, inkOf("HOH", TextAlign::Centre, kWhole).min.x, 2) << "nor does it shift as it grows";
    // A layout that the text does not begin is no layout.
    EXPECT_NEAR(inkOf("HO", TextAlign::Centre, "OH").centre().x, 960, 5);
}

// The names go by position, so the two backends must stay in this order for the labels to be true.
INSTANTIATE_TEST_SUITE_P(, Rendering, testing::Values(Snapshotter::Backend::OpenGl, Snapshotter::Backend::Software),
                         [](const auto& test) { return test.index == 0 ? "OpenGl" : "Software"; });

}  // namespace
}  // namespace pipkin

#include "host/render/text_painter.h"

#include <bit>
#include <utility>

namespace pipkin::host {
namespace {

constexpr int kSheetSide = 1024;
/// The em sizes that glyphs are made at. Few, so that text which grows does not fill the sheet.
constexpr std::array kGlyphSizes{12, 16, 20, 26, 34, 44, 60, 84, 120, 170, 240};
/// Advances are measured at one large size, so that a line's width does not jump between glyph sizes.
constexpr int kMeasuringSize = 1000;
/// In ems. The font's own line height leaves room for stacked accents, and looks too loose.
constexpr float kLinePitch = 1.25f;
constexpr float kCapitalHeight = 0.71f;
/// Clear pixels around a glyph, which keep its neighbours from bleeding in.
constexpr int kMargin = 1;

/// Takes one letter off the front of UTF-8 text.
char32_t takeLetter(std::string_view& text) {
    const auto takeByte = [&] {
        const auto byte = static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
        return byte;
    };
    const unsigned char lead = takeByte();
    const int length = std::countl_one(lead);
    char32_t letter = lead & 0x7F >> length;
    for (int i = 1; i < length && !text.empty(); ++i) letter = letter << 6 | (takeByte() & 0x3F);
    return letter;
}

int glyphSizeFor(float pixels) {
    return *std::lower_bound(kGlyphSizes.begin(), kGlyphSizes.end() - 1, pixels);
}

float startOfLine(TextAlign align, float width) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Centre ? -width / 2 : -width;
}

std::uint32_t alphaAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x] >> 24;
}

SDL_Rect inkOf(const SDL_Surface& surface) {
    SDL_Point min{surface.w, surface.h};
    SDL_Point max{};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(surface, x, y) == 0) continue;
            min = {std::min(min.x, x), std::min(min.y, y)};
            max = {std::max(max.x, x + 1), std::max(max.y, y + 1)};
        }
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

/// The ink in white, with a margin.
Bitmap cutOut(const SDL_Surface& surface, const SDL_Rect& ink) {
    constexpr std::uint32_t kClearWhite = 0x00FFFFFF;
    Bitmap image({ink.w + 2 * kMargin, ink.h + 2 * kMargin}, kClearWhite);
    for (int y = 0; y < ink.h; ++y) {
        for (int x = 0; x < ink.w; ++x) {
            image.at(x + kMargin, y + kMargin) |= alphaAt(surface, ink.x + x, ink.y + y) << 24;
        }
    }
    return image;
}

}  // namespace

TextPainter::TextPainter(QuadBatch& batch)
    : batch_(batch), font_(kMeasuringSize), sheet_(batch.createTexture({kSheetSide, kSheetSide})) {}

void TextPainter::paint(const TextRun& run, Color color, const Letterbox& view, const Rect& clip) {
    if (!run.transform.invertible() || !font_) return;
    const float stretch = std::max(length(run.transform.x), length(run.transform.y));
    const int pixels = glyphSizeFor(run.size * stretch * view.scale().y);

    // A text being typed is laid out whole, and drawn as far as it has come.
    const std::string_view laidOut = run.layout.starts_with(run.text) ? run.layout : run.text;
    const char* const end = laidOut.data() + run.text.size();
    const auto breaks = float(std::ranges::count(laidOut, '\n'));
    Vec2 pen{0, (kCapitalHeight - breaks * kLinePitch) / 2};
    for (std::string_view rest = laidOut; !rest.empty(); pen.y += kLinePitch) {
        std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        pen.x = startOfLine(run.align, widthOf(line));
        while (!line.empty()) {
            if (line.data() >= end) return;
            const char32_t letter = takeLetter(line);
            const Glyph& glyph = glyphOf(letter, pixels);
            Corners corners = cornersOf(glyph.shape);
            for (Vec2& corner : corners) corner = view.toWindow(run.transform * ((pen + corner) * run.size));
            if (glyph.shape != Rect{}) {
                batch_.paint({sheet_.get(), Blend::Over, clip}, corners, cornersOf(glyph.uvs), color);
            }
            pen.x += advanceOf(letter);
        }
    }
}

float TextPainter::advanceOf(char32_t letter) {
    const auto [place, isNew] = advances_.try_emplace(letter);
    if (isNew) {
        int advance = 0;
        TTF_SetFontSize(font_.get(), kMeasuringSize);
        TTF_GlyphMetrics32(font_.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
        place->second = float(advance) / kMeasuringSize;
    }
    return place->second;
}

float TextPainter::widthOf(std::string_view line) {
    float width = 0;
    while (!line.empty()) width += advanceOf(takeLetter(line));
    return width;
}

const TextPainter::Glyph& TextPainter::glyphOf(char32_t letter, int pixels) {
    const std::pair key{letter, pixels};
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    const Glyph glyph = addToSheet(letter, pixels);
    return glyphs_[key] = glyph;
}

TextPainter::Glyph TextPainter::addToSheet(char32_t letter, int pixels) {
    TTF_Font* font = font_.get();
    TTF_SetFontSize(font, pixels);
    const sdl::Surface surface{TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255})};
    const SDL_Rect ink = surface ? inkOf(*surface) : SDL_Rect{};
    if (SDL_RectEmpty(&ink)) return {};

    Bitmap image = cutOut(*surface, ink);
    if (batch_.premultiplies()) image.premultiply();
    const SDL_Rect room = findRoom({image.width, image.height});
    SDL_UpdateTexture(sheet_.get(), &room, image.pixels.data(), image.pitch());

    // The surface starts at the pen, or further left for a glyph that overhangs it.
    int overhang = 0;
    TTF_GlyphMetrics32(font, letter, &overhang, nullptr, nullptr, nullptr, nullptr);
    const Vec2 corner{ink.x + std::min(overhang, 0) - kMargin, ink.y - TTF_FontAscent(font) - kMargin};
    const Vec2 size{room.w, room.h};
    const Vec2 place{room.x, room.y};
    return {{corner / float(pixels), (corner + size) / float(pixels)},
            {place / float(kSheetSide), (place + size) / float(kSheetSide)}};
}

SDL_Rect TextPainter::findRoom(PixelSize size) {
    if (cursor_.x + size.width > kSheetSide) cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0)};
    if (cursor_.y + size.height > kSheetSide) {
        // Full: start again, once the quads that wait for the old glyphs are on their way.
        batch_.flush();
        glyphs_.clear();
        cursor_ = {};
        rowHeight_ = 0;
    }
    rowHeight_ = std::max(rowHeight_, size.height);
    return {std::exchange(cursor_.x, cursor_.x + size.width), cursor_.y, size.width, size.height};
}

}  // namespace pipkin::host

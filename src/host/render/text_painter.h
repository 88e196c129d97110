#pragma once

#include <map>

#include "host/font.h"
#include "host/letterbox.h"
#include "host/render/quad_batch.h"
#include "platform/draw_list.h"

namespace pipkin::host {

/// Paints text from one sheet of glyphs, which fills as new letters and sizes turn up.
class TextPainter {
public:
    /// Opens the font now: that takes most of a frame, which the first dialog should not have to pay for.
    explicit TextPainter(QuadBatch& batch);

    /// `clip` is in window pixels.
    void paint(const TextRun& run, Color color, const Letterbox& view, const Rect& clip);

    int liveTextures() const { return sheet_ ? 1 : 0; }

private:
    struct Glyph {
        /// In ems from the pen on the baseline, y down.
        Rect shape;
        Rect uvs;
    };

    /// In ems.
    float advanceOf(char32_t letter);
    float widthOf(std::string_view line);
    const Glyph& glyphOf(char32_t letter, int pixels);
    Glyph addToSheet(char32_t letter, int pixels);
    SDL_Rect findRoom(PixelSize size);

    QuadBatch& batch_;
    Font font_;
    sdl::Texture sheet_;
    /// The free end of the sheet's last row, and that row's height.
    SDL_Point cursor_{};
    int rowHeight_ = 0;
    std::map<char32_t, float> advances_;
    std::map<std::pair<char32_t, int>, Glyph> glyphs_;
};

}  // namespace pipkin::host

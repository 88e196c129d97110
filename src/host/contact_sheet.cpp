/*
 * Shrinks each frame as it arrives and lays the copies out in a grid when asked for the page.
 * Drawing goes through SDL surfaces made over the bitmaps, so it lands in their own pixels. Cells
 * share one size, set by the frame width and the tallest copy.
 */
#include "host/contact_sheet.h"

#include <algorithm>

#include "host/font.h"
#include "host/surface.h"

namespace pipkin {
namespace {

constexpr int kGap = 6;
constexpr int kCaptionSize = 15;
constexpr int kCaptionHeight = 24;
constexpr std::uint32_t kPaper = 0xFF2B2530;
constexpr SDL_Color kInk{255, 248, 238, 255};

Bitmap shrunk(const Bitmap& frame, int width) {
    // Halving averages every pixel, which a single large linear stretch would not. From 1920 to
    // 480 it halves twice, and the stretch has nothing left to shrink.
    if (frame.width >= 2 * width) return shrunk(frame.halved(), width);
    Bitmap small({width, std::max(1, frame.height * width / frame.width)});
    SDL_SoftStretchLinear(sdl::surfaceOver(frame).get(), nullptr, sdl::surfaceOver(small).get(), nullptr);
    return small;
}

/// Copies as much of `source` as fits in `area`.
void paste(const sdl::Surface& source, const sdl::Surface& page, SDL_Rect area) {
    // SDL ignores the width and height of a blit's destination, so the limit has to be set on the
    // source.
    const SDL_Rect part{0, 0, area.w, area.h};
    if (source) SDL_BlitSurface(source.get(), &part, page.get(), &area);
}

}  // namespace

void ContactSheet::add(const Bitmap& frame, std::string caption) {
    cells_.push_back({shrunk(frame, frameWidth_), std::move(caption)});
}

Bitmap ContactSheet::compose() const {
    const int count = int(cells_.size());
    int frameHeight = 0;
    for (const Cell& cell : cells_) frameHeight = std::max(frameHeight, cell.frame.height);
    const PixelSize pitch{frameWidth_ + kGap, frameHeight + kCaptionHeight + kGap};
    // Rounded up: 5 frames in 4 columns need (5 + 3) / 4 = 2 rows.
    const int rows = (count + columns_ - 1) / columns_;

    // The added gap closes the right and bottom edges. With no frames the page is just 6 by 6
    // pixels.
    Bitmap sheet({std::min(count, columns_) * pitch.width + kGap, rows * pitch.height + kGap}, kPaper);
    const sdl::Surface page = sdl::surfaceOver(sheet);
    const host::Font font(kCaptionSize);
    for (int i = 0; i < count; ++i) {
        const int left = kGap + i % columns_ * pitch.width;
        const int top = kGap + i / columns_ * pitch.height;
        paste(sdl::surfaceOver(cells_[i].frame), page, {left, top, frameWidth_, frameHeight});
        if (!font) continue;
        const sdl::Surface caption{TTF_RenderUTF8_Blended(font.get(), cells_[i].caption.c_str(), kInk)};
        paste(caption, page, {left, top + frameHeight, frameWidth_, kCaptionHeight});
    }
    return sheet;
}

}  // namespace pipkin

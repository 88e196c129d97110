#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pipkin {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

/// A picture in memory: rows from the top, each pixel 0xAARRGGBB.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    explicit Bitmap(PixelSize size, std::uint32_t fill = 0)
        : width(size.width), height(size.height), pixels(std::size_t(width) * height, fill) {}

    std::uint32_t& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    /// 0xRRGGBB
    std::uint32_t rgbAt(int x, int y) const { return at(x, y) & 0xFFFFFF; }
    /// Bytes in a row.
    int pitch() const { return width * int(sizeof(std::uint32_t)); }

    bool opaque() const;
    /// Multiplies each colour by its alpha, after which pixels can be averaged without dark fringes.
    void premultiply();
    void unpremultiply();
    /// The cure for dark fringes where pixels cannot be premultiplied: clear ones take a neighbour's colour.
    void spreadEdgeColors();
    /// Half as wide and high, rounded up. For opaque or premultiplied pixels.
    Bitmap halved() const;

    [[nodiscard]] bool savePng(const std::string& path) const;
};

/// All four channels times `factor` / 255.
constexpr std::uint32_t scalePixel(std::uint32_t pixel, std::uint32_t factor) {
    const auto scalePair = [factor](std::uint32_t pair) {
        const std::uint32_t product = (pair & 0x00FF00FF) * factor + 0x00800080;
        return (product + (product >> 8 & 0x00FF00FF)) >> 8 & 0x00FF00FF;
    };
    return scalePair(pixel) | scalePair(pixel >> 8) << 8;
}

}  // namespace pipkin

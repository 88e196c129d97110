#include "host/render/svg_band.h"

#include <algorithm>
#include <sstream>

#include <SDL_image.h>
#include <fmt/core.h>

#include "host/sdl.h"

namespace pipkin::host {
namespace {

struct ViewBox {
    double x = 0, y = 0, width = 0, height = 0;
};

/// The root's own view box, whose origin may lie left of or above 0 in a backdrop that reaches past the frame.
ViewBox viewBox(std::string_view rootAttributes, Vec2 artSize) {
    const ViewBox whole{0, 0, artSize.x, artSize.y};
    const std::size_t name = rootAttributes.find("viewBox=");
    if (name == std::string_view::npos || name + 9 >= rootAttributes.size()) return whole;
    const char quote = rootAttributes[name + 8];
    const std::size_t start = name + 9, end = rootAttributes.find(quote, start);
    if (end == std::string_view::npos) return whole;
    std::string numbers(rootAttributes.substr(start, end - start));
    std::replace(numbers.begin(), numbers.end(), ',', ' ');
    ViewBox box;
    std::istringstream in(numbers);
    if (!(in >> box.x >> box.y >> box.width >> box.height) || box.width <= 0 || box.height <= 0) return whole;
    return box;
}

/// The drawing under a new root element that shows just the band, at one unit to a pixel.
std::string reframed(const SvgBand& band) {
    const std::size_t rootEnd = band.svg.find('>', band.svg.find("<svg"));
    const std::size_t bodyEnd = band.svg.rfind("</svg>");
    if (rootEnd == std::string_view::npos) return {};
    const auto body = bodyEnd == std::string_view::npos ? "" : band.svg.substr(rootEnd + 1, bodyEnd - rootEnd - 1);

    // The old root becomes a group, so that the paint it hands down to its children is kept.
    const std::size_t attributesStart = band.svg.find("<svg") + 4;
    auto attributes = band.svg.substr(attributesStart, rootEnd - attributesStart);
    if (attributes.ends_with('/')) attributes.remove_suffix(1);

    const ViewBox box = viewBox(attributes, band.artSize);
    const double unitsPerRow = box.height / band.size.height;
    return fmt::format(
        R"(<svg width="{}" height="{}" viewBox="{:.5f} {:.5f} {:.5f} {:.5f}" preserveAspectRatio="none"><g{}>{}</g></svg>)",
        band.size.width, band.rows, box.x, box.y + band.top * unitsPerRow, box.width, band.rows * unitsPerRow,
        attributes, body);
}

}  // namespace

std::optional<Bitmap> rasterise(const SvgBand& band) {
    const std::string svg = reframed(band);
    if (svg.empty()) return std::nullopt;
    const sdl::Owned<SDL_RWops, SDL_RWclose> source{SDL_RWFromConstMem(svg.data(), int(svg.size()))};
    const sdl::Surface surface{IMG_LoadSVG_RW(source.get())};
    if (!surface || surface->w < band.size.width || surface->h < band.rows) return std::nullopt;

    Bitmap image({band.size.width, band.rows});
    SDL_ConvertPixels(image.width, image.height, surface->format->format, surface->pixels, surface->pitch,
                      sdl::kPixelFormat, image.pixels.data(), image.pitch());
    return image;
}

}  // namespace pipkin::host

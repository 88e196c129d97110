#include "host/render/svg_band.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <cstdio>

#include "host/sdl.h"

namespace pipkin::host {
namespace {

/// The part of the drawing's coordinates that its picture shows.
struct ViewBox {
    double x = 0, y = 0, width = 0, height = 0;
};

/// A backdrop that reaches past the picture it grew from keeps that picture's coordinates, so its view box may start
/// left of or above zero.
ViewBox viewBoxOf(std::string_view root, Vec2 artSize) {
    ViewBox box{0, 0, artSize.x, artSize.y};
    const std::size_t at = root.find(" viewBox=\"");
    if (at == std::string_view::npos) return box;
    const std::string numbers(root.substr(at + 10, root.find('"', at + 10) - at - 10));
    ViewBox read;
    if (std::sscanf(numbers.c_str(), "%lf%*[ ,]%lf%*[ ,]%lf%*[ ,]%lf", &read.x, &read.y, &read.width, &read.height) ==
            4 &&
        read.width > 0 && read.height > 0) {
        box = read;
    }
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

    const ViewBox box = viewBoxOf(attributes, band.artSize);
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

#include "host/render/svg_band.h"

#include <cstdlib>
#include <string>

#include <SDL_image.h>
#include <fmt/core.h>

#include "host/sdl.h"

namespace pipkin::host {
namespace {

/// Where the root's view box begins. A backdrop reaches past the picture it grew from, and keeps that picture's
/// coordinates by starting its view box left of and above 0.
Vec2 viewOrigin(std::string_view rootAttributes) {
    constexpr std::string_view kKey = " viewBox=\"";
    const std::size_t start = rootAttributes.find(kKey);
    if (start == std::string_view::npos) return {};
    const std::string numbers(rootAttributes.substr(start + kKey.size(), 64));
    char* end = nullptr;
    const float x = std::strtof(numbers.c_str(), &end);
    // The numbers may be parted by a comma as well as by spaces.
    while (*end == ',' || *end == ' ') ++end;
    return {x, std::strtof(end, nullptr)};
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

    const double unitsPerRow = double(band.artSize.y) / band.size.height;
    const Vec2 origin = viewOrigin(attributes);
    return fmt::format(
        R"(<svg width="{}" height="{}" viewBox="{} {:.5f} {} {:.5f}" preserveAspectRatio="none"><g{}>{}</g></svg>)",
        band.size.width, band.rows, origin.x, origin.y + band.top * unitsPerRow, band.artSize.x,
        band.rows * unitsPerRow, attributes, body);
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

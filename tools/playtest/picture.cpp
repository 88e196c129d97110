#include "playtest/picture.h"

#include <optional>

#include <fmt/core.h>

#include "core/props/hint.h"
#include "host/render/svg_band.h"
#include "platform/graphics.h"
#include "platform/particles.h"

namespace pipkin::playtest {
namespace {

/// Seen at least this well, a drawing can be made out; things that let less than this through hide what is below.
constexpr float kSeen = 0.5f;
/// A mask's drawing counts where it is at least this opaque.
constexpr float kMaskEdge = 0.5f;
constexpr float kResolution = 0.25f;
constexpr int kLargestSide = 512;

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Where in the drawing a view point falls, or nothing when it is outside the quad.
std::optional<Vec2> uvAt(const Quad& quad, Vec2 view) {
    constexpr std::size_t kTriangles[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (const auto& [i, j, k] : kTriangles) {
        const Vec2 a = quad.corners[i], along = quad.corners[j] - a, across = quad.corners[k] - a, to = view - a;
        const float area = cross(along, across);
        if (std::abs(area) < 1e-6f) continue;
        const float s = cross(to, across) / area, t = cross(along, to) / area;
        constexpr float kEdge = -1e-4f;
        if (s < kEdge || t < kEdge || s + t > 1 - kEdge) continue;
        return quad.uvs[i] + (quad.uvs[j] - quad.uvs[i]) * s + (quad.uvs[k] - quad.uvs[i]) * t;
    }
    return std::nullopt;
}

float quadAlpha(const Quad& quad, Vec2 view) {
    const std::optional<Vec2> uv = uvAt(quad, view);
    if (!uv) return 0;
    return quad.art ? artAlpha().at(quad.art, *uv) : 1;
}

bool masked(const DrawList& list, const MaskRule& rule, Vec2 view) {
    if (rule.mode == Masking::None) return false;
    const bool inside = std::ranges::any_of(list.masks, [&](const MaskShape& mask) {
        return mask.group == rule.group && quadAlpha(mask.quad, view) >= kMaskEdge;
    });
    return inside != (rule.mode == Masking::Inside);
}

std::string nameOf(const DrawItem& item) {
    return item.object ? item.object->name : std::string("an overlay");
}

}  // namespace

void ArtAlpha::expect(std::span<const ArtUse> uses) {
    for (const ArtUse& use : uses) {
        Map& map = entry(use.art);
        if (!map.ready) map.zoom = std::max(map.zoom, use.zoom);
    }
}

ArtAlpha::Map& ArtAlpha::entry(Art art) {
    if (art.id() >= maps_.size()) maps_.resize(art.id() + 1);
    return maps_[art.id()];
}

float ArtAlpha::at(Art art, Vec2 uv) {
    Map& map = entry(art);
    if (!map.ready) {
        map.ready = true;
        const Vec2 size = art.size() * map.zoom * kResolution;
        const PixelSize pixels{std::clamp(int(std::ceil(size.x)), 1, kLargestSide),
                               std::clamp(int(std::ceil(size.y)), 1, kLargestSide)};
        const std::string svg = art.svg();
        if (const std::optional<Bitmap> image = host::rasterise({svg, art.size(), pixels, 0, pixels.height})) {
            map.width = image->width;
            map.height = image->height;
            map.alpha.reserve(image->pixels.size());
            for (const std::uint32_t pixel : image->pixels) map.alpha.push_back(std::uint8_t(pixel >> 24));
        }
    }
    // A drawing that cannot be read is drawn as nothing.
    if (map.alpha.empty()) return 0;
    const int x = std::clamp(int(uv.x * float(map.width)), 0, map.width - 1);
    const int y = std::clamp(int(uv.y * float(map.height)), 0, map.height - 1);
    return float(map.alpha[std::size_t(y) * map.width + x]) / 255;
}

ArtAlpha& artAlpha() {
    static ArtAlpha store;
    return store;
}

float alphaAt(const DrawList& list, const DrawItem& item, Vec2 view) {
    // Glyphs are too thin to hide anything, or to be aimed at.
    if (item.isText() || !item.clip.contains(view) || masked(list, item.mask, view)) return 0;
    return quadAlpha(item.quad, view) * item.color.a;
}

bool owns(const Object& object, const Object* owner) {
    for (; owner; owner = owner->parent()) {
        if (owner == &object) return true;
    }
    return false;
}

/// Whether the object, or one below it, has a picture of its own, shown or not. Hands and particles are not its.
bool hasPicture(const Object& object) {
    if (object.get<Hint>() || object.get<ParticleSystem>()) return false;
    const auto isPicture = [](const Drawable* drawable) { return dynamic_cast<const Graphic*>(drawable) != nullptr; };
    if (std::ranges::any_of(object.drawables(), isPicture)) return true;
    for (int i = 0; i < object.childCount(); ++i) {
        if (hasPicture(object.child(i))) return true;
    }
    return false;
}

/// The object whose picture a touch on `object` is aimed at: its own, or for a bare collider, which has no picture,
/// that of the nearest parent that has one, on which it marks a spot.
const Object& pictureOf(const Object& object) {
    for (const Object* candidate = &object; candidate; candidate = candidate->parent()) {
        if (hasPicture(*candidate)) return *candidate;
    }
    return object;
}

std::string whyUnseen(const DrawList& list, const Object& touched, Vec2 view, const SeeThrough& seeThrough) {
    const Object& object = pictureOf(touched);
    bool drawn = false;
    float faint = 0, through = 1;
    const DrawItem* over = nullptr;
    const DrawItem* cover = nullptr;
    for (auto item = list.items.rbegin(); item != list.items.rend(); ++item) {
        if (seeThrough(item->object)) continue;
        const bool own = owns(object, item->object);
        drawn |= own;
        const float alpha = alphaAt(list, *item, view);
        if (alpha <= 0) continue;
        if (!own) {
            through *= 1 - alpha;
            if (!over || alpha > alphaAt(list, *over, view)) over = &*item;
            continue;
        }
        if (alpha * through >= kSeen) return "";
        faint = std::max(faint, alpha);
        if (alpha >= kSeen && !cover) cover = over;
    }
    if (cover) return fmt::format("which is covered there by '{}'", nameOf(*cover));
    if (faint > 0) return "which is almost transparent there";
    return drawn ? "which is not drawn there" : "which is not drawn at all";
}

}  // namespace pipkin::playtest

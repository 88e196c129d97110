/*
 * Draws a list of items by splitting it into runs that share a mask rule, in list order, and
 * painting each run directly or through the mask layers. `draw` first sets the view and window
 * size that the other methods rely on, and skips items hidden behind an opaque one that fills the
 * view. Items keep their view coordinates until they are drawn, when corners and clips are turned
 * into window pixels. Textures come from the art cache, which may have to rasterise a drawing in
 * the middle of a frame.
 */
#include "host/render/renderer.h"

#include <limits>

namespace pipkin::host {
namespace {

/// Smooth scaling reads two texels each way, so beyond about this many to a pixel it skips some, and shimmers.
constexpr float kMostTexelsPerPixel = 1.9f;
constexpr float kFar = std::numeric_limits<float>::max();
/// Overlaps nothing, and adds nothing to a union.
const Rect kNowhere{Vec2{kFar}, Vec2{-kFar}};

bool isEmpty(const Rect& rect) {
    // Put as a negation so that a rectangle with a NaN edge counts as empty too.
    return !(rect.min.x < rect.max.x && rect.min.y < rect.max.y);
}

Rect boundsOf(const Corners& corners) {
    Rect bounds = kNowhere;
    for (const Vec2 corner : corners) bounds = bounds.including({corner, corner});
    return bounds;
}

Rect boundsOf(const DrawItem& item) {
    // A text's own extent is not worked out here, so its clip stands in for it.
    const Rect bounds = item.isText() ? item.clip : boundsOf(item.quad.corners).intersection(item.clip);
    return isEmpty(bounds) ? kNowhere : bounds;
}

Rect roundedOut(const Rect& rect) {
    return {{std::floor(rect.min.x), std::floor(rect.min.y)}, {std::ceil(rect.max.x), std::ceil(rect.max.y)}};
}

bool isUpright(const Corners& c) {
    return c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x;
}

bool fillsView(const DrawItem& item, Vec2 viewSize) {
    constexpr float kRounding = 0.01f;
    if (item.isText() || item.mask.mode != Masking::None || !isUpright(item.quad.corners)) return false;
    const Rect bounds = boundsOf(item);
    // Tests two opposite corners, each drawn in by 0.01, so that a quad whose edge is off by a
    // rounding error still counts as filling the view.
    return bounds.contains(Vec2{kRounding}) && bounds.contains(viewSize - kRounding);
}

/// The level that suits the direction in which the drawing is shrunk least.
const ArtTextures::Level& levelFor(const ArtTextures& textures, const Corners& corners, const Corners& uvs) {
    const Vec2 texels{textures.size.width, textures.size.height};
    float texelsPerPixel = kFar;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const float pixels = distance(corners[0], corners[i]);
        // Measures from corner 0 along both sides and the diagonal, skipping those of no length.
        // If all corners coincide, the ratio stays huge and the smallest level is taken.
        if (pixels > 0) texelsPerPixel = std::min(texelsPerPixel, length((uvs[i] - uvs[0]) * texels) / pixels);
    }
    std::size_t level = 0;
    // 400 texels over 100 pixels make 4 to a pixel; halving gives 2, still too many, then 1, so
    // level 2 is used.
    for (; level + 1 < textures.levels.size() && texelsPerPixel > kMostTexelsPerPixel; ++level) texelsPerPixel /= 2;
    return textures.levels[level];
}

}  // namespace

void Renderer::prepare(std::span<const ArtUse> art, Vec2 viewSize, PixelSize size) {
    // Frees the layers before new textures are made, so that both need not fit in memory at once.
    layers_.release();
    art_.prepare(art, Letterbox(viewSize, size).scale());
}

void Renderer::draw(const DrawList& list, PixelSize size) {
    size_ = size;
    view_ = {list.viewSize, size};
    // Only a screen of a shape that no view takes shows this, around the view.
    batch_.clear(list.margin);
    for (std::span items = withoutCovered(list); !items.empty();) {
        const MaskRule rule = items.front().mask;
        const std::span run{items.begin(),
                            std::ranges::find_if(items, [&](const DrawItem& item) { return item.mask != rule; })};
        if (rule.mode == Masking::None) {
            drawItems(run, view_.area());
        } else {
            drawMasked(run, list.masks);
        }
        items = items.subspan(run.size());
    }
    // The last run is still waiting in the batch.
    batch_.flush();
}

/// The items from the last one that hides all before it.
std::span<const DrawItem> Renderer::withoutCovered(const DrawList& list) {
    // Stops before index 0: if only the first item could hide the others, the whole list is the
    // answer anyway.
    for (std::size_t i = list.items.size(); i-- > 1;) {
        const DrawItem& item = list.items[i];
        if (fillsView(item, list.viewSize) && isOpaque(item.quad, item.color)) return std::span{list.items}.subspan(i);
    }
    return list.items;
}

bool Renderer::isOpaque(const Quad& quad, Color color) {
    // The alpha is tested first, so a see-through quad does not cause its drawing to be loaded
    // here. An unreadable drawing counts as not opaque.
    return color.a >= 1 && (!quad.art || art_.texturesOf(quad.art).opaque);
}

/// Draws items that share one mask rule.
void Renderer::drawMasked(std::span<const DrawItem> items, std::span<const MaskShape> masks) {
    const auto [mode, group] = items.front().mask;
    Rect content = kNowhere;
    for (const DrawItem& item : items) content = content.including(boundsOf(item));
    const auto applies = [&, group = group](const MaskShape& mask) {
        // Masks of the group that do not touch the content are left out, which keeps the box
        // small.
        return mask.group == group && boundsOf(mask.quad.corners).overlaps(content);
    };
    Rect reach = kNowhere;
    for (const MaskShape& mask : masks) {
        if (applies(mask)) reach = reach.including(boundsOf(mask.quad.corners));
    }
    if (isEmpty(reach)) {
        // With no mask in reach, everything lies outside and can be drawn without layers; for the
        // inside, nothing is left to show.
        if (mode == Masking::Outside) drawItems(items, view_.area());
        return;
    }

    // Inside, nothing shows beyond the masks. Outside, the content shows wherever it is not
    // covered, so all of it is needed.
    const Rect shown = mode == Masking::Inside ? content.intersection(reach) : content;
    // The layers are cleared and read back in whole pixels, so the edges go outwards: 10.3 to 20.1
    // becomes 10 to 21.
    const Rect box = roundedOut(view_.toWindow(shown)).intersection(view_.area());
    if (isEmpty(box)) return;
    layers_.beginMasks(size_, box);
    for (const MaskShape& mask : masks) {
        if (applies(mask)) drawQuad(mask.quad, {}, box);
    }
    layers_.beginContent();
    drawItems(items, box);
    layers_.finish(mode);
}

void Renderer::drawItems(std::span<const DrawItem> items, const Rect& limit) {
    for (const DrawItem& item : items) {
        const Rect clip = view_.toWindow(item.clip).intersection(limit);
        if (item.color.a <= 0 || isEmpty(clip)) continue;
        if (item.isText()) {
            text_.paint(item.text, item.color, view_, clip);
        } else {
            drawQuad(item.quad, item.color, clip);
        }
    }
}

void Renderer::drawQuad(const Quad& quad, Color color, const Rect& clip) {
    Corners corners = quad.corners;
    for (Vec2& corner : corners) corner = view_.toWindow(corner);
    // Comes before the art is looked up, so that a quad out of sight does not have its drawing
    // rasterised here.
    if (!boundsOf(corners).overlaps(clip)) return;

    // An opaque quad hides what is under it, so it can be copied without blending.
    Brush brush{nullptr, isOpaque(quad, color) ? Blend::Replace : Blend::Over, clip};
    Corners uvs = quad.uvs;
    if (quad.art) {
        const ArtTextures& textures = art_.texturesOf(quad.art);
        // The drawing could not be read, and `levelFor` has nothing to choose from.
        if (textures.levels.empty()) return;
        const ArtTextures::Level& level = levelFor(textures, corners, uvs);
        brush.texture = level.texture.get();
        // A level made from an odd size has a strip at its far edge that the drawing does not
        // fill; this keeps the uvs off it.
        for (Vec2& uv : uvs) uv *= level.extent;
    }
    batch_.paint(brush, corners, uvs, color);
}

}  // namespace pipkin::host

/*
 * Turns sprites, strokes, text, masks and trails into draw list entries. A component works out
 * corners in its object's space, where art pixels are multiplied by `object().pixel`, sends them
 * through the brush's `toView`, and hands quads with its own colour to `Brush::add`, which tints
 * them and drops what cannot be seen. Text and masks go to the list directly. Trails differ:
 * `advance` records view points as time passes, and `draw` uses them without `toView`.
 */
#include "platform/graphics.h"

#include "platform/clock.h"
#include "platform/input.h"
#include "platform/internal/walk.h"

namespace pipkin {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};

/// The part of a picture between two fractions of it, counted from its bottom left.
struct Cutter {
    const Brush& brush;
    const SpriteRenderer& sprite;
    Rect area;

    Vec2 corner(Vec2 fraction) const { return brush.toView * (area.min + area.size() * fraction); }
    // Fractions count up from the bottom but v counts down from the top, so the unflipped top left
    // corner (0, 1) reads uv (0, 0). A flip changes only what is read here; `bounds` moves the
    // pivot to match.
    Vec2 uv(Vec2 fraction) const {
        return {sprite.flipX ? 1 - fraction.x : fraction.x, sprite.flipY ? fraction.y : 1 - fraction.y};
    }

    /// `shift` moves the piece over the drawing.
    void add(const std::array<Vec2, 4>& fractions, Vec2 shift = Vec2(0)) const {
        Quad quad{sprite.sprite};
        for (std::size_t i = 0; i < 4; ++i) {
            quad.corners[i] = corner(fractions[i]);
            quad.uvs[i] = uv(fractions[i] + shift);
        }
        brush.add(quad, sprite.color);
    }
    void add(const Rect& part, Vec2 shift = Vec2(0)) const {
        if (part.size().x <= 0 || part.size().y <= 0) return;
        add({{{part.min.x, part.max.y}, part.max, {part.max.x, part.min.y}, part.min}}, shift);
    }

    /// Like a clock's hand from twelve, one triangle for each eighth.
    void addSweep(float amount) const {
        // Dividing by the longer coordinate pushes the ray out to the edge of the square: an
        // eighth of a turn gives (1, 1), a quarter gives (1, 0.5).
        const auto rim = [](float turn) {
            const Vec2 ray = heading(90 - 360 * turn);
            return Vec2(0.5f) + ray * 0.5f / std::max(std::abs(ray.x), std::abs(ray.y));
        };
        // Steps of an eighth end at the square's corners and the middles of its sides, so no
        // triangle cuts a corner off. An amount of 0.3 makes three, the last ending at 0.3 instead
        // of 0.375.
        for (int eighth = 0; float(eighth) < amount * 8; ++eighth) {
            const Vec2 end = rim(std::min(amount, float(eighth + 1) / 8));
            add({{Vec2(0.5f), rim(float(eighth) / 8), end, end}});
        }
    }

    /// A scrolled drawing wraps round, so it takes up to four pieces.
    void addScrolled(Vec2 offset) const {
        const Vec2 shift{wrap(offset.x, 1), wrap(offset.y, 1)};
        for (const Vec2 lap : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
            // With an offset of (0.25, 0), lap (0, 0) covers x from 0 to 0.75 and reads 0.25 to 1,
            // and lap (1, 0) covers 0.75 to 1 and reads 0 to 0.25. The other two have no height
            // and are dropped.
            add(Rect{lap - shift, lap - shift + 1.0f}.intersection(kWhole), shift - lap);
        }
    }
};

Rect filledPart(Fill fill, float amount) {
    switch (fill) {
        case Fill::FromRight: return {{1 - amount, 0}, {1, 1}};
        case Fill::FromBottom: return {{0, 0}, {1, amount}};
        case Fill::FromTop: return {{0, 1 - amount}, {1, 1}};
        default: return {{0, 0}, {amount, 1}};
    }
}

}  // namespace

void Brush::add(const Quad& quad, Color color) const {
    Rect box{quad.corners[0], quad.corners[0]};
    for (const Vec2 corner : quad.corners) box = box.including({corner, corner});
    // Callers pass the component's own colour; one tinted beforehand would be tinted twice.
    color = tinted(color);
    if (color.a <= 0 || box.size().x <= 0 || box.size().y <= 0 || !box.overlaps(clip)) return;
    color.a = std::min(color.a, 1.0f);
    list->items.push_back({.quad = quad, .color = color, .mask = mask, .clip = clip, .object = object});
}

Quad Brush::quad(Art art, const Rect& area, const Rect& uv) const {
    return {art,
            {toView * Vec2{area.min.x, area.max.y}, toView * area.max, toView * Vec2{area.max.x, area.min.y},
             toView * area.min},
            {uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}}};
}

void Brush::addSliced(Art art, const Rect& area, float border, float inset, Color color) const {
    // Capped at half the area, so that opposite borders meet and do not cross: a width of 40 with
    // an inset of 30 gets edges of 20 and an empty middle column.
    const Vec2 edge{std::min(inset, area.size().x / 2), std::min(inset, area.size().y / 2)};
    const Vec2 cuts[] = {area.min, area.min + edge, area.max - edge, area.max};
    const Vec2 uvs[] = {Vec2(0), border / art.size(), 1.0f - border / art.size(), Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect piece{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
            // Rows rise from the bottom while v runs down from the top, hence the swap. With 20 of
            // 100 art pixels as border, row 0 reads v from 0.8 to 1.
            const Rect uv{{uvs[column].x, 1 - uvs[row + 1].y}, {uvs[column + 1].x, 1 - uvs[row].y}};
            add(quad(art, piece, uv), color);
        }
    }
}

Rect SpriteRenderer::bounds() const {
    const Vec2 natural = sprite.size();
    Vec2 shown = size == Vec2(0) ? natural : size;
    // The tighter side decides: a 200 by 100 drawing in a size of 100 by 100 is scaled by 0.5, to
    // 100 by 50.
    if (keepsProportions && natural.x > 0 && natural.y > 0)
        shown = natural * std::min(shown.x / natural.x, shown.y / natural.y);
    shown *= artScale * object().pixel;
    // Mirrored with the picture, so the same spot of the drawing stays on the origin: a pivot x of
    // 0.2 becomes 0.8 when flipped.
    const Vec2 origin{flipX ? 1 - pivot.x : pivot.x, flipY ? 1 - pivot.y : pivot.y};
    return {-origin * shown, (1.0f - origin) * shown};
}

void SpriteRenderer::draw(const Brush& brush) const {
    if (sprite) paint(brush);
}

void SpriteRenderer::paint(const Brush& brush) const {
    // The order of these tests decides which options count: a sliced picture ignores scrolling and
    // fill, and a scrolled one ignores fill.
    if (border > 0 && sprite)
        return brush.addSliced(sprite, bounds(), border, border * artScale * object().pixel, color);
    const Cutter cutter{brush, *this, bounds()};
    if (textureOffset != Vec2(0)) return cutter.addScrolled(textureOffset);
    if (fill == Fill::Clockwise && fillAmount < 1) return cutter.addSweep(fillAmount);
    cutter.add(filledPart(fill, std::clamp(fillAmount, 0.0f, 1.0f)));
}

void SpriteRenderer::listArt(std::vector<ArtUse>& uses, float zoom) const {
    if (sprite.size().x <= 0 || sprite.size().y <= 0) return;
    // A drawing that is stretched one way only is a stripe or a glow, and gains nothing from more pixels.
    const Vec2 stretch = bounds().size() / object().pixel / sprite.size();
    uses.push_back({sprite, zoom * (border > 0 ? artScale : std::min(stretch.x, stretch.y))});
}

namespace {

Vec2 unit(Vec2 v) {
    const float length = std::hypot(v.x, v.y);
    return length > 0 ? v / length : Vec2{0};
}

Vec2 leftOf(Vec2 direction) {
    return unit({-direction.y, direction.x});
}

/// Half the stroke's width across point `i`, mitred between the segments on either side of it. The corner of a
/// sharp turn is cut at three half widths, and a stroke that turns right back keeps its width.
Vec2 sideAt(const std::vector<Vec2>& points, std::size_t i, float half) {
    const Vec2 before = i > 0 ? leftOf(points[i] - points[i - 1]) : Vec2{0};
    const Vec2 after = i + 1 < points.size() ? leftOf(points[i + 1] - points[i]) : Vec2{0};
    const Vec2 side = after == Vec2{0} ? before : after;
    const Vec2 miter = unit(before + after);
    if (miter == Vec2{0}) return side * half;
    constexpr float kLongestMiter = 3;
    // The product is the cosine of half the turn, so dividing by it keeps both edges half a width
    // from their segments. At a right angle with a half width of 10, that is 10 / 0.707, about
    // 14.1.
    return miter * (half / std::max(miter.x * side.x + miter.y * side.y, 1 / kLongestMiter));
}

}  // namespace

Rect LineRenderer::bounds() const {
    if (points.empty()) return {};
    const float pixel = object().pixel;
    Rect box{points.front() * pixel, points.front() * pixel};
    for (const Vec2 point : points) box = box.including({point * pixel, point * pixel});
    const float half = width * pixel / 2;
    return {box.min - Vec2{half}, box.max + Vec2{half}};
}

void LineRenderer::draw(const Brush& brush) const {
    if (points.size() < 2 || width <= 0) return;
    const float pixel = object().pixel;
    const auto lengthOf = [this](std::size_t i) {
        return std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    };
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += lengthOf(i);
    if (total <= 0) return;
    float along = 0;
    Vec2 side = sideAt(points, 0, width / 2);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1], to = points[i];
        const float length = lengthOf(i);
        const Vec2 next = sideAt(points, i, width / 2);
        const float u0 = along / total, u1 = (along + length) / total;
        brush.add({art,
                   {brush.toView * ((from + side) * pixel), brush.toView * ((to + next) * pixel),
                    brush.toView * ((to - next) * pixel), brush.toView * ((from - side) * pixel)},
                   {{{u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}}}},
                  color);
        along += length;
        // Both quads at a joint share these corners, which leaves no gap between them.
        side = next;
    }
}

void LineRenderer::listArt(std::vector<ArtUse>& uses, float zoom) const {
    if (art.size().y > 0) uses.push_back({art, zoom * width / art.size().y});
}

void Text::draw(const Brush& brush) const {
    const Color shown = brush.tinted(color);
    if (text.empty() || shown.a <= 0 || !brush.toView.invertible()) return;
    const Affine fromText{{object().pixel, 0}, {0, -object().pixel}};
    // Passed on only while letters are still to come: "Hel" of "Hello" carries the whole, and the
    // finished text carries none.
    const std::string_view whole =
        layout.size() > text.size() && layout.starts_with(text) ? std::string_view(layout) : std::string_view();
    brush.list->items.push_back({.text = {text, size, align, brush.toView * fromText, whole},
                                 .color = shown,
                                 .mask = brush.mask,
                                 .clip = brush.clip,
                                 .object = brush.object});
}

void SpriteMask::draw(const Brush& brush) const {
    if (!sprite || !brush.toView.invertible()) return;
    const Rect area = Rect::around(centre * object().pixel, sprite.size() * object().pixel);
    brush.list->masks.push_back({brush.quad(sprite, area), group});
}

void SpriteMask::listArt(std::vector<ArtUse>& uses, float zoom) const {
    // A mask blown up further than this is there to cover everything, and its edge is never seen.
    constexpr float kSharpestZoom = 3;
    uses.push_back({sprite, std::min(zoom, kSharpestZoom)});
}

void TrailRenderer::advance() {
    constexpr float kMinStep = 3;
    const double now = gameClock().time;
    std::erase_if(points_, [&](const Point& point) { return now - point.born > time; });
    const Vec2 here = detail::viewPointOf(object());
    // Measured from the last kept point, not the last tick, so slow movement adds up: at 1 pixel a
    // tick, every third tick leaves a point. An object at rest adds none until its last point
    // expires.
    if (points_.empty() || distance(points_.back().view, here) >= kMinStep) points_.push_back({here, now});
}

void TrailRenderer::draw(const Brush& brush) const {
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const Vec2 a = points_[i - 1].view, b = points_[i].view;
        // The distance is not zero: `advance` keeps neighbours at least `kMinStep` apart, and
        // points expire from the oldest end while game time runs forward.
        const Vec2 along = (b - a) * (width / 2 / distance(a, b));
        const Vec2 across{-along.y, along.x};
        brush.add({{}, {a + across, b + across, b - across, a - across}}, color);
        // A blunt cap at each end rounds the line off and fills the gaps at its bends.
        for (const auto& [end, out] : {std::pair{a, -along}, std::pair{b, along}}) {
            const Vec2 tip = end + out * 0.87f;
            brush.add({{}, {end + across, tip + across / 2.0f, tip - across / 2.0f, end - across}}, color);
        }
    }
}

}  // namespace pipkin

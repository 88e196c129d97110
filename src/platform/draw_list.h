#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/assets.h"
#include "platform/view.h"

namespace pipkin {

class Object;

/// Clips nothing.
inline constexpr Rect kNoClip{Vec2{-1e6f}, Vec2{1e6f}};

/// Where a drawing shows, with respect to the sprite masks of its group.
enum class Masking : std::uint8_t { None, Inside, Outside };

/// How a drawing is cut by sprite masks. Only masks of the same group count.
struct MaskRule {
    Masking mode = Masking::None;
    int group = 0;
    bool operator==(const MaskRule&) const = default;
};

enum class TextAlign : std::uint8_t { Left, Centre, Right };

/// Four corners in view pixels (from the top left, y down), drawn as the triangles 0-1-2 and 0-2-3.
struct Quad {
    /// None for a plain colour.
    Art art;
    std::array<Vec2, 4> corners;
    /// From 0 to 1, from the drawing's top left.
    std::array<Vec2, 4> uvs{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
};

/// Lines of text, separated by '\n' and centred vertically on the origin; `align` says where the origin lies along
/// them.
struct TextRun {
    /// UTF-8, valid until the next tick.
    std::string_view text;
    /// The font's em size before `transform`.
    float size = 0;
    TextAlign align = TextAlign::Centre;
    /// From text space (y down) to view pixels.
    Affine transform;
    /// When `text` is the start of a longer text, that whole text: the lines are placed as it would place them, so
    /// that the letters of a text being typed stay where they will be when it is all there.
    std::string_view layout;
};

/// One thing to draw: the text when it has any, otherwise the quad.
struct DrawItem {
    Quad quad;
    TextRun text;
    Color color;
    MaskRule mask;
    /// In view pixels.
    Rect clip = kNoClip;
    /// Whose drawing it is, for tools that judge the picture; valid until the next tick. Renderers ignore it.
    const Object* object = nullptr;

    bool isText() const { return !text.text.empty(); }
};

/// The shape of a sprite mask: wherever its drawing is opaque.
struct MaskShape {
    Quad quad;
    int group = 0;
};

/// One frame, back to front. This is all that a renderer knows of the game.
struct DrawList {
    Vec2 viewSize = kLandscapeFrame;
    /// What a screen shows beyond the view, where it is wider or narrower than a view may be.
    Color margin{0, 0, 0, 1};
    std::vector<DrawItem> items;
    std::vector<MaskShape> masks;
};

}  // namespace pipkin

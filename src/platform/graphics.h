#pragma once

#include "platform/object.h"

namespace pipkin {

/// What a drawable inherits from its place in the tree, and the list it draws into.
struct Brush {
    DrawList* list = nullptr;
    /// From the object's space to view pixels.
    Affine toView;
    Color tint;
    MaskRule mask;
    Rect clip = kNoClip;
    bool raycaster = true;
    bool blocksRaycasts = true;
    /// The object being drawn, which each item is marked with.
    const Object* object = nullptr;

    /// `color` under the inherited tint.
    Color tinted(Color color) const { return color * tint; }

    /// Adds a quad that is already in view pixels, unless it could not be seen.
    void add(const Quad& quad, Color color) const;
    /// The part `uv` of a drawing over `area` of the object's space.
    Quad quad(Art art, const Rect& area, const Rect& uv = {{0, 0}, {1, 1}}) const;
    /// Stretches a drawing over `area`, keeping `border` art pixels (`inset` lengths) of each side as drawn.
    void addSliced(Art art, const Rect& area, float border, float inset, Color color) const;
};

/// A component that shapes the frame while it is enabled.
class Drawable : public Component {
public:
    /// Changes what this object and those below it are drawn and touched with.
    virtual void prepare(Brush&) const {}
    virtual void draw(const Brush&) const {}
    /// Lists its drawings, for an object whose art pixel covers `zoom` view pixels.
    virtual void listArt(std::vector<ArtUse>& /*uses*/, float /*zoom*/) const {}

protected:
    using Component::Component;
};

/// A coloured rectangle of its object: the common part of sprites, images and text.
class Graphic : public Drawable {
public:
    Color color;
    /// The point that lies on the object's origin; (0, 0) is the bottom left.
    Vec2 pivot{0.5f};
    /// Whether it catches touches meant for UI.
    bool catchesTouches = false;

    /// In the object's space.
    virtual Rect bounds() const = 0;
    Rect worldBounds() const { return object().toWorld().bounds(bounds()); }
};

/// The side from which a partly filled picture grows.
enum class Fill : std::uint8_t { FromLeft, FromRight, FromBottom, FromTop, Clockwise };

/// Shows a drawing, in the world or on a canvas.
class SpriteRenderer : public Graphic {
public:
    Art sprite;
    /// In art pixels. Zero takes the drawing's own size.
    Vec2 size{0};
    /// Scales the picture but not the object, for things whose scale a behaviour fixes.
    float artScale = 1;
    /// Shrinks the drawing to fit inside `size` in place of stretching it.
    bool keepsProportions = false;
    /// That many pixels of each side keep their size when the drawing is stretched.
    float border = 0;
    bool flipX = false;
    bool flipY = false;
    Fill fill = Fill::FromLeft;
    float fillAmount = 1;
    /// Scrolls the drawing round inside its rectangle, in whole widths and heights.
    Vec2 textureOffset{0};

    Rect bounds() const override;
    void draw(const Brush& brush) const override;
    void listArt(std::vector<ArtUse>& uses, float zoom) const override;

protected:
    void paint(const Brush& brush) const;
};

/// A stroke through points of its object's space, in art pixels, such as a stream of icing: a plain colour, or a
/// drawing stretched along the whole stroke, its top edge on the stroke's left. Corners are mitred.
class LineRenderer : public Graphic {
public:
    std::vector<Vec2> points;
    /// In art pixels.
    float width = 20;
    Art art;

    Rect bounds() const override;
    void draw(const Brush& brush) const override;
    void listArt(std::vector<ArtUse>& uses, float zoom) const override;
};

/// A sprite of the UI. It catches touches, and with no drawing it is a plain colour.
class Image : public SpriteRenderer {
public:
    Image() { catchesTouches = true; }

    void draw(const Brush& brush) const override { paint(brush); }
};

/// A line or lines of text, centred vertically on its object.
class Text : public Graphic {
public:
    std::string text;
    /// In art pixels.
    float size = 48;
    TextAlign align = TextAlign::Centre;
    /// The whole text that `text` grows into while it is typed, or empty. While `text` begins it, the letters are
    /// drawn where they lie in it.
    std::string layout;

    Text() { color = rgb(0x4A2C2A); }

    Rect bounds() const override { return {}; }
    void draw(const Brush& brush) const override;
};

/// An unseen shape that cuts the objects whose `mask` rule names its group.
class SpriteMask : public Drawable {
public:
    Art sprite;
    int group = 0;
    /// Where the middle of the drawing lies, in art pixels from the origin.
    Vec2 centre{0};

    void draw(const Brush& brush) const override;
    void listArt(std::vector<ArtUse>& uses, float zoom) const override;
};

/// Leaves a line behind its object, in the world, so ink stays where it was drawn.
class TrailRenderer : public Drawable {
public:
    Color color = rgb(0x2F7FC1);
    /// In canvas pixels.
    float width = 8;
    /// How long each point lasts, in seconds.
    float time = 1;

    TrailRenderer() : Drawable(detail::Phase::Trails) {}

    void clear() { points_.clear(); }
    int pointCount() const { return int(points_.size()); }
    void draw(const Brush& brush) const override;

    /// Called by the engine.
    void advance();

private:
    struct Point {
        Vec2 view;
        double born;
    };

    std::vector<Point> points_;
};

}  // namespace pipkin

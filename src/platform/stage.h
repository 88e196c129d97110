#pragma once

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/particles.h"
#include "platform/ui.h"

namespace pipkin {

/// Points of a rectangle, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// A builder's grip on an object. Calls that take a name make a child and return it; the others change this object
/// and return it again, so a thing is one chain:
///
///     Node milk = table.sprite("milk", "icecream/milk").at(-4, -2).order(10).box3D();
///     scene.items = {milk, flour};   // a Node converts to a Ref of its object or of any of its components
///
/// Positions are in the parent's lengths: units in the world, pixels on a canvas. Sizes are always art pixels, and
/// a drawing at scale 1 shows at its own size in either.
class Node {
public:
    Node(Target target) : object_(*target) {}
    Node(Object& object) : object_(object) {}

    Object* operator->() const { return &*object_; }
    Object& operator*() const { return *object_; }
    operator Target() const { return *object_; }
    /// Throws when the object has no such component.
    template <class T>
    operator Ref<T>() const {
        if constexpr (std::same_as<T, Object>) {
            return object_;
        } else {
            return get<T>();
        }
    }

    template <class T>
    T& get() const {
        const Ref<T> component = object_->get<T>();
        if (!component) throwMissing(typeid(T).name());
        return *component;
    }
    /// Returns the new component, for its fields to be set.
    template <class T, class... Args>
    T& add(Args&&... args) const {
        return object_->add<T>(std::forward<Args>(args)...);
    }
    /// Adds a component that needs no fields set.
    template <class T>
    Node with() const {
        add<T>();
        return *this;
    }
    /// Starts a component off disabled.
    template <class T>
    Node off() const {
        get<T>().setEnabled(false);
        return *this;
    }

    // Children.
    Node child(std::string_view name) const;
    /// A group placed in this object's lengths whose children are placed in world units, or in canvas pixels.
    /// That is its scale (100 or 0.01), so move or scale a plain child of it instead.
    Node unitSpace(std::string_view name) const;
    Node pixelSpace(std::string_view name) const;
    Node sprite(std::string_view name, Art art) const;
    /// A sprite that catches touches. Its object's rectangle is the drawing's.
    Node image(std::string_view name, Art art) const;
    /// A plain rectangle that catches touches, such as the shade behind a dialog.
    Node colorRect(std::string_view name, Vec2 size, Color color) const;
    /// An image stretched to `size`, with `border` pixels of each side kept as drawn.
    Node panel(std::string_view name, Art art, Vec2 size, float border) const;
    Node button(std::string_view name, Art art) const;
    Node text(std::string_view name, std::string_view text, float size, Color color = rgb(0x4A2C2A)) const;
    Node spriteMask(std::string_view name, Art art, int group = 0) const;
    Node particles(std::string_view name, ParticleStyle style) const;
    /// A child, named after the sound, with an audio source.
    Node sound(Sound clip, float volume = 1) const;
    Node loopingSound(Sound clip, float volume = 1) const;
    /// A clipped window of `size` onto a child "content" of `contentSize`, scrolled to its left and top.
    Node scrollView(std::string_view name, Vec2 size, Vec2 contentSize) const;

    // Pose. `at` counts from the anchor, which is the middle of the parent unless set.
    Node at(float x, float y) const { return at({x, y}); }
    Node at(Vec2 position) const;
    Node atWorld(Vec2 world) const;
    Node anchor(Vec2 point) const;
    Node scale(float factor) const { return scale(factor, factor); }
    Node scale(float x, float y) const;
    Node angle(float degrees) const;
    Node depth(float z) const;

    // Look.
    Node order(int order) const;
    Node layer(Layer layer) const;
    Node masked(Masking mode, int group = 0) const;
    /// Sets the object's rectangle, and stretches its picture if it has one.
    Node size(Vec2 pixels) const;
    /// Makes the rectangle, and the picture, the size of the parent's, and keeps them so when the window changes
    /// shape: for shades and panels that cover the whole screen.
    Node stretch() const;
    /// Shrinks or grows the picture, and any that replaces it, to fit a box.
    Node fit(Vec2 pixels) const;
    Node artScale(float factor) const;
    Node pivot(Vec2 point) const;
    /// The pivot as a point of the drawing, in the coordinates of its SVG.
    Node pivotAt(float x, float y) const;
    Node tint(Color color) const;
    Node alpha(float alpha) const;
    Node flipX() const;
    Node filled(Fill from, float amount) const;
    /// Clips what is below it to its rectangle.
    Node clipped() const { return with<RectClip>(); }

    // State.
    Node tag(std::string_view tag) const;
    Node inactive() const;
    /// Active, but with its picture switched off.
    Node hidden() const { return off<Graphic>(); }

    // Colliders. With no size they fit the picture, grown to a size that small fingers can hit.
    Node box2D(Vec2 pixels = {}, Vec2 centre = {}) const;
    Node box3D(Vec2 pixels = {}, Vec2 centre = {}) const;
    /// A 3D box that makes contacts but takes no press.
    Node dropZone(Vec2 pixels = {}, Vec2 centre = {}) const;

    /// Puts an audio source on this object itself.
    Node audio(Sound clip, float volume = 1) const;

    /// Adds a state to the object's animator, adding that too if need be. The first state plays at once unless the
    /// animator is switched `off`.
    Node animate(std::string_view state, Clip clip) const;
    Node animate(Clip clip) const { return animate("default", std::move(clip)); }

    // Button handlers: an action, or a behaviour with a method and its arguments.
    template <class... Handler>
    Node onClick(Handler&&... handler) const {
        return connect(&Button::onClick, std::forward<Handler>(handler)...);
    }
    template <class... Handler>
    Node onPress(Handler&&... handler) const {
        return connect(&Button::onPress, std::forward<Handler>(handler)...);
    }
    template <class... Handler>
    Node onRelease(Handler&&... handler) const {
        return connect(&Button::onRelease, std::forward<Handler>(handler)...);
    }

private:
    Node connect(Signal<> Button::*signal, Action action) const;
    template <class Receiver, class Method, class... Args>
    Node connect(Signal<> Button::*signal, Receiver&& receiver, Method method, Args... args) const {
        return connect(signal, call(receiver, method, args...));
    }
    Node shape(Collider& collider, Vec2 pixels, Vec2 centre) const;
    [[noreturn]] void throwMissing(const char* type) const;

    Ref<Object> object_;
};

/// Nothing that a child must touch is smaller than this many canvas pixels either way.
inline constexpr float kMinTouchSize = 120;

/// Where a scene builder puts its objects.
class Stage {
public:
    /// A root object at the middle of the view, whose children are placed in world units (100 pixels, y up). Its
    /// rectangle is the view's, so its children can anchor to the window's edges.
    Node root(std::string_view name);
    /// A root canvas as large as the view, whose children are placed in pixels and can anchor to its edges, which are
    /// the window's.
    Node canvas(std::string_view name);
    /// A drawing behind everything, centred. A landscape one is `kBackdropSize`, so that it fills every view.
    Node backdrop(Art art);
    /// What the screen shows where it is wider or narrower than a view may be: the backdrop's colour at its edges.
    void marginColour(Color colour);
};

}  // namespace pipkin
